/*
 * Rolls a cash reward at each showing and credits that same amount when the free button is
 * pressed. The balance event and the hide wait until the shrink has finished.
 */
#include "rewards/UISpaceShipPaypal.h"

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "platform/log/Log.h"
#include "rewards/ShipFlyIn.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UISpaceShipPaypal::Awake() {
  Part<tt::Button>("BG/BtnClose");
  Part<tt::Button>("BG/BtnFree");
  txtCash = Part<tt::Text>("BG/BgCash/txtCash");
}

void UISpaceShipPaypal::OnEnable() {
  leaving = false;
  // Cleared at each showing, so OpenedByBubbleAd has to be called after the panel is enabled; an
  // earlier call would be wiped here.
  byBubbleAd = false;
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenSpaceShipPaypal, "1");
  GrowIn();
  RollCashReward(cash);
  txtCash->SetText("$" + money::N2(cash.cashReward));
}

void UISpaceShipPaypal::Start() {
  OnClick("BG/BtnFree", [this] { OnFree(); });
  OnClick("BG/BtnClose", [this] { CloseWithInterstitial(CustomEventName::InterstitialSpacePaypal); });
}

void UISpaceShipPaypal::OnFree() {
  if (leaving) return;
  // Set before the payment, so that a second press while the panel shrinks returns above and pays
  // nothing.
  leaving = true;
  tt::log::Debug("space ship cash claimed: {}", cash.cashReward);
  BalanceChange change(byBubbleAd ? BalanceReason::SpaceShipCashBubbleAd : BalanceReason::SpaceShipCash);
  PlayerData& player = DataManager::Instance().playerData;
  player.paypal += cash.cashReward;
  player.spaceShipPaypalAdViews += 1;
  player.AdViewsPaypal += 1;
  ClearShipFlag();
  PlayShipRewardFlyIn(2);
  ShrinkOut([this] {
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    Hide();
  });
}
