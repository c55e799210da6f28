/*
 * Offers a fixed amount of coins for a rewarded ad. OnFree asks for the ad; its callback credits
 * the coins and dispatches GetSpaceShipCoinReward, and the listener OnReward then plays the fly-in
 * and shrinks the panel away. The leaving flag is cleared at each showing and set once that exit
 * begins, which blocks further presses and a second shrink.
 */
#include "rewards/UISpaceShipCoin.h"

#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "platform/log/Log.h"
#include "rewards/ShipFlyIn.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UISpaceShipCoin::Awake() {
  Part<tt::Button>("BG/BtnClose");
  Part<tt::Button>("BG/BtnFree");
  txtCoin = Part<tt::Text>("BG/BgCoin/txtCoin");
  txtTip = Part<tt::Text>("BG/txtTip")->element();
}

void UISpaceShipCoin::OnEnable() {
  leaving = false;
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenSpaceShipCoin, "1");
  coinReward = amount;
  GrowIn();
}

void UISpaceShipCoin::Start() {
  txtCoin->SetText(std::to_string(amount));
  txtTip->SetActive(!DataManager::Instance().playerData.isOrganic);
  Listen(EventName::GetSpaceShipCoinReward, [this] { OnReward(); });
  OnClick(
      "BG/BtnFree", [this] { OnFree(); }, ClickSound::AdGate);
  OnClick("BG/BtnClose", [this] { CloseWithInterstitial(CustomEventName::InterstitialSpaceCoin); });
}

void UISpaceShipCoin::OnFree() {
  if (leaving) return;
  // The reward is paid by value: an ad that pays after the panel has gone still credits
  // its 150 coins, once.
  AdGates::RewardedAd(*this, {.ready = [this] { Hide(); },
                              .pay =
                                  [coins = coinReward] {
                                    QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickSpaceShipCoin, "1");
                                    BalanceChange change(BalanceReason::SpaceShipCoinsAd);
                                    PlayerData& player = DataManager::Instance().playerData;
                                    player.coin += static_cast<float>(coins);
                                    player.spaceShipCoinAdViews += 1;
                                    player.AdViewsCoin += 1;
                                    EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
                                    EventManager::MainThreadDispatchEvent(EventName::GetSpaceShipCoinReward);
                                    // Called from the callback rather than from OnReward, so it
                                    // does not depend on the panel still listening.
                                    ClearShipFlag();
                                  }});
}

// The fly-in plays for each reward event, even when the panel is already hidden; only the shrink
// needs the panel to be shown and not yet leaving.
void UISpaceShipCoin::OnReward() {
  PlayShipRewardFlyIn(1);
  if (!element()->activeSelf() || leaving) return;
  leaving = true;
  ShrinkOut();
}
