#include "sdk/AdGates.h"

#include <map>
#include <memory>
#include <utility>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "frame/AudioSourceType.h"
#include "frame/UIManager.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "sdk/QuorvaApp.h"

using namespace QuorvaSDK;

namespace {

AdGateServices& Services() {
  static AdGateServices services = AdGateServices::Game();
  return services;
}

// The interstitial callbacks are the same every time: one listener per event, reused.
std::shared_ptr<OnIntersListener> ClosedListener(std::string_view closedEvent) {
  static std::map<std::string, std::shared_ptr<OnIntersListener>, std::less<>> listeners;
  auto found = listeners.find(closedEvent);
  if (found != listeners.end()) return found->second;
  OnIntersListener::ResultDelegate sends;
  if (!closedEvent.empty())
    sends = [name = std::string(closedEvent)] { QuorvaApp::CustomEvent(name, "1"); };
  auto listener = std::make_shared<OnIntersListener>(std::move(sends));
  listeners.emplace(std::string(closedEvent), listener);
  return listener;
}

}  // namespace

AdGateServices AdGateServices::Game() {
  AdGateServices s;
  s.playButtonSound = [] {
    UIManager* manager = UIManager::TryInstance();
    if (manager && manager->audioController)
      manager->audioController->SetPlaySource(AudioSourceType::UniversalButtonSound);
  };
  s.showTips = [](const std::string& text) {
    if (UIManager* manager = UIManager::TryInstance())
      manager->ShowTips(text);
    else
      tt::log::Warn("tip \"{}\" not shown: no panel manager", text);
  };
  s.player = []() -> const PlayerData& { return DataManager::Instance().playerData; };
  s.randomRange = [](int lo, int hiExclusive) { return tt::Random::Global().Range(lo, hiExclusive); };
  return s;
}

void AdGates::Use(AdGateServices services) { Services() = std::move(services); }

void AdGates::RewardedAd(std::function<void()> readyStep, std::function<void()> rewardStep,
                         RewardedAdOptions options) {
  AdGateServices& s = Services();
  if (options.buttonSound && s.playButtonSound) s.playButtonSound();
  if (QuorvaApp::RewardAdIsReady()) {
    if (readyStep) readyStep();
  } else if (s.showTips) {
    s.showTips("No Ads");
  }
  // Asked for even with no ad ready: the SDK may still find one.
  QuorvaApp::ShowRewardVideoAd(std::make_shared<OnRewardListener>(std::move(rewardStep)));
}

bool AdGates::Interstitial(std::string_view closedEvent, InterstitialOptions options) {
  AdGateServices& s = Services();
  const PlayerData& player = s.player();
  if (options.levelCondition && player.level <= interstitialAboveLevel) return false;
  // Organic players never see an interstitial.
  if (player.isOrganic) return false;
  if (options.halfChance && s.randomRange(0, 2) != 0) return false;
  if (!QuorvaApp::InterstitialIsReady()) return false;
  QuorvaApp::ShowInterstitialAd(ClosedListener(closedEvent));
  return true;
}
