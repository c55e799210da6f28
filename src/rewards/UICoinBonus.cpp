#include "rewards/UICoinBonus.h"

#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UICoinBonus::Awake() {
  BonusPanel::Awake();
  body = Find("BG");
  bodyRestPosition = body->LocalPosition();
  Find("trsStartPos");
  Part<tt::Button>("BG/btnClose");
  txtCoin = Part<tt::Text>("BG/txtCoin");
  txtTip = Part<tt::Text>("BG/txtTip")->element();
}

void UICoinBonus::OnEnable() {
  // The close button flies the body down to the tray; it comes back in place.
  body->SetLocalPosition(bodyRestPosition);
  BonusPanel::OnEnable();
  if (shownBefore) return;
  shownBefore = true;
  txtTip->SetActive(!DataManager::Instance().playerData.isOrganic);
}

void UICoinBonus::Start() {
  BonusPanel::Start();
  OnClick("BG/btnClose", [this] { OnCloseButton(); });
}

std::string_view UICoinBonus::OpenEvent() const { return CustomEventName::OpenCoinBonus; }
std::string_view UICoinBonus::CollectInterstitialEvent() const { return CustomEventName::InterstitialCoinBonus; }

void UICoinBonus::ShowAmount() { txtCoin->SetText(std::to_string(coinReward)); }

void UICoinBonus::AskRewardedAd() {
  AdGates::RewardedAd(*this, {.ready = [this] { Hide(); }, .pay = [] { PayCoinBonus(); }});
}

void UICoinBonus::PayCoinBonus() {
  BalanceChange change(BalanceReason::CoinBonusAd);
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickCoinBonus, "1");
  PlayerData& player = DataManager::Instance().playerData;
  player.coin += static_cast<float>(coinReward);
  player.coinCardAdViews += 1;
  player.AdViewsCoin += 1;
  EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
}

void UICoinBonus::OnCollectPressed() {
  if (InterstitialWanted()) tt::log::Debug("1111");
}

void UICoinBonus::OnCloseButton() {
  if (leaving()) return;
  AdGates::Interstitial("");
  flyingOut = true;
  const float seconds = UIManager::Instance().animatorTime;
  PanelTweens tweens = Tweens();
  tweens.Kill(body, false);
  tweens.MoveLocal(body, Find("trsStartPos")->LocalPosition(), seconds);
  tweens.Scale(body, {0, 0}, seconds).OnComplete([this] { Hide(); });
}
