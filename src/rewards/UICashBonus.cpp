#include "rewards/UICashBonus.h"

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "platform/log/Log.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UICashBonus::Awake() {
  BonusPanel::Awake();
  txtCash = Part<tt::Text>("BG/txtCash");
}

std::string_view UICashBonus::OpenEvent() const { return CustomEventName::OpenCashBonus; }
std::string_view UICashBonus::CollectInterstitialEvent() const { return CustomEventName::InterstitialCashBonus; }

void UICashBonus::ShowAmount() {
  RollCashReward(*cash);
  txtCash->SetText("$" + money::N2(cash->cashReward) + " USD");
}

void UICashBonus::AskRewardedAd() {
  AdGates::RewardedAd(*this, {.ready = [this] { Hide(); }, .pay = [state = cash] { PayCashBonus(state->cashReward); }});
  tt::log::Debug("看广告，获得钱币。");
}

void UICashBonus::PayCashBonus(float cashReward) {
  BalanceChange change(BalanceReason::CashBonusAd);
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickCashBonus, "1");
  PlayerData& player = DataManager::Instance().playerData;
  player.paypal += cashReward;
  player.paypalCardAdViews += 1;
  player.AdViewsPaypal += 1;
  EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
}
