/*
 * Offers one prop for coins, money or a rewarded ad and has it used straight away. SetData chooses
 * the prop and its prices; the two purchases check, pay and meet in TakeBought, while the ad adds
 * the prop's id to a shared queue that the UsePropTips listener empties. On each path the player's
 * count goes up before UseProp is sent, because the play screen takes one off again when the prop
 * is used.
 */
#include "play/UIPropTips.h"

#include <deque>
#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "platform/log/Log.h"
#include "play/PropPurchase.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"

namespace {

// The props the panel's ads paid for, oldest first, each used by its UsePropTips. The prop
// used is the one paid for, not the one the panel shows when the event comes: the player
// may have opened the panel for another prop while the reward was on its way.
std::deque<int32_t>& EarnedProps() {
  static std::deque<int32_t> earned;
  return earned;
}

}  // namespace

void UIPropTips::Awake() {
  imgIcon = Part<tt::Image>("BG/imgIconBg/imgIcon");
  txtTips = Part<tt::Text>("BG/txtTips");
  txtCoin = Part<tt::Text>("BG/BtnGrid/btnSpendByCoin/txtCoin");
  txtPaypal = Part<tt::Text>("BG/BtnGrid/btnSpendByPaypal/txtPaypal");
  btnSpendByPaypal = Part<tt::Button>("BG/BtnGrid/btnSpendByPaypal")->element();
  btnSpendByCoin = Part<tt::Button>("BG/BtnGrid/btnSpendByCoin")->element();
  for (const char* path : {"BG/btnClose", "BG/BtnGrid/btnPlay"}) Part<tt::Button>(path);
}

void UIPropTips::SetData(int propId) {
  propInfo = DataManager::Instance().GetPropById(propId);
  // An empty name stands for an unknown id. The icon then stays as it was, while the texts and
  // prices below are still taken from propInfo.
  if (propInfo.propName.empty()) {
    tt::log::Warn("prop panel: no prop with id {}", propId);
  } else {
    imgIcon->SetSprite("Image/RewardIcon/" + propInfo.propName);
    imgIcon->SetNativeSize();
  }
  txtTips->SetText(propInfo.propDescription);
  txtCoin->SetText(std::to_string(propInfo.spendCoin));
  txtPaypal->SetText("$" + money::General(propInfo.spendPaypal));
  ShowAffordable();
}

// The same comparisons the purchases make.
void UIPropTips::ShowAffordable() {
  const PlayerData& player = DataManager::Instance().playerData;
  // Strictly less, so having exactly the price is enough: 100 coins buy a prop that costs 100.
  btnSpendByCoin->disabledLook = player.coin < static_cast<float>(propInfo.spendCoin);
  btnSpendByPaypal->disabledLook = player.paypal < propInfo.spendPaypal;
}

void UIPropTips::OnEnable() {
  SendEvent(CustomEventName::OpenPropTips);
  ShowBody();
  btnSpendByPaypal->SetActive(!DataManager::Instance().playerData.isOrganic);
  ShowAffordable();
}

void UIPropTips::Start() {
  Listen(EventName::UsePropTips, [] {
    std::deque<int32_t>& earned = EarnedProps();
    if (earned.empty()) {
      tt::log::Warn("prop panel: no prop paid by an ad waits to be used; nothing used");
      return;
    }
    const int32_t id = earned.front();
    // Taken off the queue before the event is sent, so a UsePropTips arriving during the use
    // cannot spend the same entry again.
    earned.pop_front();
    EventManager::DispatchEvent(EventName::UseProp, id);
  });
  Listen(EventName::OnPlayerDataChange, [this] { ShowAffordable(); });
  OnClick("BG/btnClose", [this] { CloseThen(); });
  OnClick("BG/BtnGrid/btnSpendByCoin", [this] { OnSpendByCoin(); });
  OnClick("BG/BtnGrid/btnSpendByPaypal", [this] { OnSpendByPaypal(); });
  OnClick(
      "BG/BtnGrid/btnPlay", [this] { OnPlay(); }, ClickSound::AdGate);
}

// Null means that the id cannot be sold or earned here.
int32_t* UIPropTips::PropCount(PlayerData& player, int32_t propId) {
  switch (propId) {
    case PropId::Refresh: return &player.refreshNum;
    case PropId::Prompt: return &player.promptNum;
    case PropId::Return: return &player.returnNum;
    default: return nullptr;
  }
}

// Its queued UsePropTips go unheard: the props they were for stay in the player's counts.
void UIPropTips::OnDestroy() {
  EarnedProps().clear();
  OutcomePanel::OnDestroy();
}

void UIPropTips::OnSpendByCoin() {
  if (leaving()) return;
  PlayerData& player = DataManager::Instance().playerData;
  // Tested before anything is paid, because TakeBought dereferences the count without a test of
  // its own.
  if (!PropCount(player, propInfo.id)) {
    tt::log::Warn("prop panel: prop id {} is not for sale; nothing bought", propInfo.id);
    return;
  }
  if (player.coin < static_cast<float>(propInfo.spendCoin)) {
    UIManager::Instance().ShowTips("insufficient coins");
    return;
  }
  // Made before the coins change and alive until TakeBought returns, so payment and added count
  // both fall within it.
  BalanceChange change(BalanceReason::PropBought, propInfo.id);
  player.coin -= static_cast<float>(propInfo.spendCoin);
  // The record keeps the price actually paid for a possible refund: at 250 coins and a price of
  // 100, the player has 150 left and the record holds 100.
  TakeBought({.propId = propInfo.id, .coin = static_cast<float>(propInfo.spendCoin)});
}

void UIPropTips::OnSpendByPaypal() {
  if (leaving()) return;
  PlayerData& player = DataManager::Instance().playerData;
  if (!PropCount(player, propInfo.id)) {
    tt::log::Warn("prop panel: prop id {} is not for sale; nothing bought", propInfo.id);
    return;
  }
  if (player.paypal < propInfo.spendPaypal) {
    UIManager::Instance().ShowTips("insufficient money");
    return;
  }
  BalanceChange change(BalanceReason::PropBought, propInfo.id);
  player.paypal -= propInfo.spendPaypal;
  TakeBought({.propId = propInfo.id, .paypal = propInfo.spendPaypal});
}

// The bought prop is not stored: it is used as soon as the panel has gone, and a use the
// play screen refuses gives back what was paid.
void UIPropTips::TakeBought(PropPurchase paid) {
  const int32_t id = paid.propId;
  *PropCount(DataManager::Instance().playerData, id) += 1;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  outcome::ShowRewardFlyIn(id + 2);
  // The id and the payment are captured by value, since the callback may run after this function
  // has returned.
  CloseThen([this, id, paid] {
    Hide();
    // Has to be set before UseProp is sent: the play screen reads it during that use to refund a
    // refused Prompt, and clears it afterwards.
    PendingPropPurchase() = paid;
    EventManager::DispatchEvent(EventName::UseProp, id);
  });
}

void UIPropTips::OnPlay() {
  if (leaving()) return;
  AdGates::RewardedAd(*this, {.ready = [this] { Hide(); },
                              .pay =
                                  [id = propInfo.id] {
                                    SendEvent(CustomEventName::ClickPropTips);
                                    BalanceChange change(BalanceReason::PropAd, id);
                                    PlayerData& player = DataManager::Instance().playerData;
                                    // An id without a count adds nothing and queues nothing; the
                                    // listener then finds no entry for it.
                                    if (int32_t* count = PropCount(player, id)) {
                                      *count += 1;
                                      EarnedProps().push_back(id);
                                    }
                                    if (id == 1) player.refreshAdViews += 1;
                                    if (id == 2) player.promptAdViews += 1;
                                    // By now the count is raised and the id queued, which the
                                    // UsePropTips listener depends on: it learns the prop from the
                                    // queue alone.
                                    EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
                                    EventManager::MainThreadDispatchEvent(EventName::UsePropTips);
                                  }});
}
