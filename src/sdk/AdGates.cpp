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
#include "platform/ui/Component.h"
#include "sdk/QuorvaApp.h"

using namespace QuorvaSDK;

namespace {

AdGateServices& Services() {
  static AdGateServices services = AdGateServices::Game();
  return services;
}

// The interstitial callbacks are the same every time: one listener per event, reused.
// Each time it is handed to the SDK is a request of its own, answered by one close.
std::shared_ptr<OnIntersListener> ClosedListener(std::string_view closedEvent) {
  static std::map<std::string, std::shared_ptr<OnIntersListener>, std::less<>> listeners;
  auto found = listeners.find(closedEvent);
  if (found != listeners.end()) return found->second;
  OnIntersListener::ResultDelegate sends;
  if (!closedEvent.empty()) sends = [name = std::string(closedEvent)] { QuorvaApp::CustomEvent(name, "1"); };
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

void AdGates::RewardedAd(const tt::Component& owner, RewardSteps steps, RewardedAdOptions options) {
  AdGateServices& s = Services();
  if (options.buttonSound && s.playButtonSound) s.playButtonSound();
  if (QuorvaApp::RewardAdIsReady()) {
    if (steps.ready) steps.ready();
  } else if (s.showTips) {
    s.showTips("No Ads");
  }
  // The reward arrives frames later: the panel's part is keyed by the panel's life.
  auto onReward = [pay = std::move(steps.pay), show = std::move(steps.show), life = owner.LifeToken(),
                   name = std::string(owner.TypeName())] {
    if (pay) pay();
    if (!show) return;
    if (life.expired()) {
      tt::log::Info("{} is gone: its reward was paid, its display is skipped", name);
      return;
    }
    show();
  };
  // Asked for even with no ad ready: the SDK may still find one.
  QuorvaApp::ShowRewardVideoAd(std::make_shared<OnRewardListener>(std::move(onReward)));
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
