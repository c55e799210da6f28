#include "sdk/SdkStartup.h"

#include <limits>
#include <memory>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "platform/log/Log.h"
#include "sdk/OfferCredit.h"
#include "sdk/QuorvaApp.h"

using namespace QuorvaSDK;

namespace UIManagerSdk {

SdkStartupState GameState() {
  DataManager& data = DataManager::Instance();
  // offerCoinTotal belongs to the panel manager; a credit that comes while there is none
  // (a test, or the last frames of a run) still pays the player and counts here.
  static int32_t withoutManager = 0;
  UIManager* manager = UIManager::TryInstance();
  return SdkStartupState{data.playerData, manager ? manager->offerCoinTotal : withoutManager, data.listCashOutData};
}

void Init(const QuorvaConfig& config) { QuorvaApp::Init(config, std::make_shared<SDKCallbackListener>(&Result)); }

void Result(const std::string&, bool isOrganic, const std::string&, const std::string&) {
  ResultOn(&GameState, isOrganic, &OnIronSourceCredited, &OnTapjoyCredited);
}

void OnIronSourceCredited(int32_t amount) { OnOfferWallCredited(GameState(), amount); }

void OnTapjoyCredited(int32_t amount) { OnOfferWallCredited(GameState(), amount); }

void ResultOn(const SdkStateSource& source, bool isOrganic, std::function<void(int32_t)> ironSourceCredited,
              std::function<void(int32_t)> tapjoyCredited) {
  source().playerData.isOrganic = isOrganic;
  tt::log::Debug("Result");
  EventManager::MainThreadDispatchEvent(EventName::IsOrganic);
  // A list that does not parse never reaches this callback, so the previous list stays.
  QuorvaApp::GetGoldCashOut(std::make_shared<GetGoldCashOutListener>(
      [source](std::vector<CashOutData> list) { source().listCashOutData = std::move(list); }));
  QuorvaApp::GetOfferwall(OfferWallType::Ironsource,
                          std::make_shared<OnGetOfferwallListener>(std::move(ironSourceCredited)));
  QuorvaApp::GetOfferwall(OfferWallType::Tapjoy, std::make_shared<OnGetOfferwallListener>(std::move(tapjoyCredited)));
}

void OnOfferWallCredited(const SdkStartupState& state, int32_t amount) {
  if (!ApplyOfferWallCredit(state.playerData, amount)) return;
  // The run's total only grows; it stops at the most 32 bits hold rather than wrap.
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  state.offerCoinTotal = state.offerCoinTotal > most - amount ? most : state.offerCoinTotal + amount;
  EventManager::MainThreadDispatchEvent(EventName::OpenOffersReward);
  EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
}

}  // namespace UIManagerSdk
