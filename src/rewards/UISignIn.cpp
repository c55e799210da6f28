/*
 * Runs a panel of day claims and timed online rewards that are paid through one shared receive
 * popup. Pressing a claim only records what the popup stands for and opens it; the coins are
 * credited by the collect button or by the rewarded ad's callback. Both paths test claimPaid, pay
 * through PayDay or PayOnline, set the flag and then dispatch the coin animation event, whose
 * listener closes the popup and marks the claim as received. Awake has to gather the parts before
 * OnEnable draws them, and receiveMode keeps its value after a payment until the next press or
 * showing.
 */
#include "rewards/UISignIn.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/Tool.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "rewards/SignInRules.h"
#include "rewards/UIRewardAnimation.h"
#include "sdk/AdGates.h"
#include "sdk/QuorvaApp.h"

namespace {

constexpr float popupGrowSeconds = 0.5f;
constexpr float popupShrinkSeconds = 1.0f;
constexpr int32_t coinIconId = 1;

// A day claim made by either button: the coins, the date and one more day claimed.
void PayDay(PlayerData& player, int32_t multiple) {
  // Built before the coins change and alive until the function returns, so its lifetime spans the
  // whole claim. A multiple above 1 is booked under the ad's reason.
  BalanceChange change(multiple > 1 ? BalanceReason::SignInAd : BalanceReason::SignIn);
  // The day index counts from 0 while DayAmount takes a day number from 1, hence the + 1. The
  // claimed count must still be the old one here, or the next day's amount would be paid. With a
  // multiple of 5, a day worth 30 adds 150.
  player.coin += static_cast<float>(multiple * signin::DayAmount(signin::CurrentDayIndex(player.reciveSignDays) + 1));
  player.lastReciveSignDate = tt::Calendar::Format(tt::Calendar::Now());
  player.reciveSignDays = signin::NextClaimedDays(player.reciveSignDays);
}

// An online reward claimed by either button: paid once, while it is still claimable, and
// marked claimed with its payment, so a claim never paid stays claimable (the game quit
// or the panel hidden over its popup) and a paid one is never paid again.
bool PayOnline(int32_t index, int32_t id, BalanceReason reason) {
  auto& rewards = DataManager::Instance().allOnlineRewardInfo;
  // The index finds the reward and the id confirms that the same one still stands there, since the
  // list may have been rebuilt between the press and a late ad payment. The bounds are tested
  // before the element is read.
  if (index < 0 || static_cast<size_t>(index) >= rewards.size() || rewards[static_cast<size_t>(index)].id != id ||
      rewards[static_cast<size_t>(index)].state != OnlineRewardState::Claimable) {
    tt::log::Warn("sign-in: online reward {} is not claimable now; nothing is paid", id);
    return false;
  }
  OnlineRewardInfo& info = rewards[static_cast<size_t>(index)];
  {
    // The inner block ends this object's lifetime right after the coins are added, before the
    // state is changed and saved.
    BalanceChange change(reason, info.id);
    DataManager::Instance().playerData.coin += static_cast<float>(info.coinNum);
  }
  info.state = OnlineRewardState::Claimed;
  SaveData::SaveOnlineRewardData();
  return true;
}

}  // namespace

// Cells are stored in the child order of the grid, so a cell's position in the vector is its day
// index, counted from 0.
void UISignIn::Awake() {
  tt::Element* grid = Find("ItemGrid");
  for (size_t i = 0; i < grid->childCount(); ++i) {
    const std::string cell = "ItemGrid/" + grid->child(i)->name();
    cells.push_back({.path = cell,
                     .txtDays = Part<tt::Text>(cell + "/txtDays"),
                     .txtCoin = Part<tt::Text>(cell + "/txtCoin"),
                     .imgCheck = Part<tt::Image>(cell + "/imgCheck")->element(),
                     .imgReceived = Part<tt::Image>(cell + "/imgReceived")->element(),
                     .button = Part<tt::Button>(cell)});
  }
  timeSlider = Part<tt::Slider>("OnlineRewards/TimeSlider");
  tt::Element* slider = timeSlider->element();
  // Child 0 of the slider is not a reward button: reward k sits at child k + 1, so four rewards
  // need at least five children. The test keeps the loop below from asking for a child past the
  // end.
  if (slider->childCount() < onlineRewardCount + 1)
    throw std::runtime_error("UISignIn: \"OnlineRewards/TimeSlider\" needs a button for each online reward");
  for (int32_t k = 0; k < onlineRewardCount; ++k) {
    const std::string path = "OnlineRewards/TimeSlider/" + slider->child(static_cast<size_t>(k + 1))->name();
    onlineButtons[static_cast<size_t>(k)] = {.path = path,
                                             .button = Part<tt::Button>(path),
                                             .icon = Find(path + "/Icon"),
                                             .claimed = Part<tt::Image>(path + "/imgClaimed")->element()};
  }
  txtPlayingTime = Part<tt::Text>("OnlineRewards/PlayingTime/txtPlayingTime");
  uiReceive = Find("UIReceive");
  Find(receiveBodyPath);
  txtCoinNum = Part<tt::Text>("UIReceive/BG/txtCoinNum");
  // The results of these lookups are not kept, because Start wires the buttons by their paths.
  Part<tt::Button>("btnClose");
  Part<tt::Button>("UIReceive/BG/BtnGet");
  Part<tt::Button>("UIReceive/BG/BtnMultiples");
}

// Each showing starts without an open claim: with claimPaid dropped, both popup buttons return at
// once until a press makes a new flag. An ad callback still waiting holds its own pointer to the
// old flag and can still pay its claim.
void UISignIn::OnEnable() {
  uiReceive->SetActive(false);
  receiveMode = ReceiveMode::None;
  claimPaid.reset();
  RefreshDays();
  PlayerData& player = DataManager::Instance().playerData;
  // Corrected before the slider and the text read the timer. The reset also leads into the zero
  // case below, which asks for the reward set before SetOnlineBtnOnclick reads it.
  if (player.curOnlineRewardTimer < 0) {
    tt::log::Warn("sign-in: the online timer reads {} s; it starts again from 0", player.curOnlineRewardTimer);
    player.curOnlineRewardTimer = 0;
  }
  timeSlider->SetValueWithoutNotify(static_cast<float>(player.curOnlineRewardTimer));
  txtPlayingTime->SetText(signin::PlayingTimeText(player.curOnlineRewardTimer));
  if (player.curOnlineRewardTimer == 0) DataManager::Instance().GetAllOnlineReward();
  SetOnlineBtnOnclick();
}

void UISignIn::Start() {
  // The ending runs through the event, so a collect and an ad payment finish in the same way.
  Listen(EventName::OnUISignInCoinAnimation, [this] { UISignInCoinAnimation(); });
  // After a day paid by an ad, the tip goes off only if no online reward can still be received.
  // OnCollect makes the same test itself for a plain claim.
  Listen(EventName::OnPlayAdSignInTipsChange, [] {
    if (!DataManager::Instance().GetOnlineRewardCanReceive())
      EventManager::DispatchEvent(EventName::OnSignInTipsChange, false);
  });
  OnClick("btnClose", [this] {
    AdGates::Interstitial("", {.levelCondition = false, .halfChance = true});
    Hide();
  });
  // The cells share one handler without an index: RefreshDays leaves at most one of them
  // interactable, and currentDay names it.
  for (DayCell& cell : cells) OnClick(cell.path, [this] { OnDayPress(); });
  for (int32_t k = 0; k < onlineRewardCount; ++k)
    OnClick(onlineButtons[static_cast<size_t>(k)].path, [this, k] { OnOnlinePress(k); });
  OnClick("UIReceive/BG/BtnGet", [this] { OnCollect(); });
  OnClick(
      "UIReceive/BG/BtnMultiples", [this] { OnMultiples(); }, ClickSound::AdGate);
}

// Redraws the cells from the saved count and date, and leaves currentDay at the claimable cell or
// at -1 when there is none. With today at 3 and the claim open, cells 0 to 2 are marked received
// and cell 3, labelled Day 4, gets the check and the live button.
void UISignIn::RefreshDays() {
  const PlayerData& player = DataManager::Instance().playerData;
  const int32_t today = signin::CurrentDayIndex(player.reciveSignDays);
  const bool canClaim = signin::CanClaimDay(player.lastReciveSignDate);
  if (canClaim) EventManager::DispatchEvent(EventName::OnSignInTipsChange, true);
  currentDay = -1;
  for (size_t i = 0; i < cells.size(); ++i) {
    DayCell& cell = cells[i];
    const auto day = static_cast<int32_t>(i);
    cell.txtDays->SetText("Day " + std::to_string(day + 1));
    cell.txtCoin->SetText(std::to_string(signin::DayAmount(day + 1)));
    cell.button->interactable = false;
    cell.imgCheck->SetActive(false);
    if (canClaim && day == today) {
      currentDay = day;
      cell.imgCheck->SetActive(true);
      cell.button->interactable = true;
    }
    // The last day keeps its mark through a new cycle; only its own claim sets it.
    if (i + 1 < cells.size()) cell.imgReceived->SetActive(today >= day + 1);
  }
}

void UISignIn::OnDayPress() {
  if (currentDay < 0) return;
  receiveMode = ReceiveMode::Day;
  ShowReceivePopup();
  txtCoinNum->SetText(std::to_string(signin::DayAmount(currentDay + 1)));
}

void UISignIn::OnOnlinePress(int32_t reward) {
  auto& rewards = DataManager::Instance().allOnlineRewardInfo;
  // The index comes from the loop in Start and is never negative, but the list may be shorter than
  // the row of buttons, so the size is tested before the element is read.
  if (static_cast<size_t>(reward) >= rewards.size() ||
      rewards[static_cast<size_t>(reward)].state != OnlineRewardState::Claimable) {
    tt::log::Warn("sign-in: online reward {} is not claimable; the press is ignored", reward);
    return;
  }
  // The reward stays claimable until one of the popup's buttons pays it.
  const OnlineRewardInfo& info = rewards[static_cast<size_t>(reward)];
  OnlineButton& online = onlineButtons[static_cast<size_t>(reward)];
  // The button and icon stay off while the popup holds this reward. If the panel is hidden with
  // the claim unpaid, the next showing turns them on again.
  online.button->interactable = false;
  StopIcon(online);
  receiveMode = ReceiveMode::Online;
  pressedReward = reward;
  pressedRewardId = info.id;
  ShowReceivePopup();
  txtCoinNum->SetText(info.missionDetails);
}

void UISignIn::ShowReceivePopup() {
  // A new flag is made for each opening instead of clearing the old one: an ad asked for by an
  // earlier popup shares that old flag, and clearing it would make a paid claim look unpaid.
  claimPaid = std::make_shared<bool>(false);
  uiReceive->SetActive(true);
  GrowIn(receiveBodyPath, popupGrowSeconds);
}

// The popup stays active until the shrink calls back, so activeSelf alone does not tell an open
// claim from a paid one; SetOnlineBtnOnclick tests claimPaid as well.
void UISignIn::CloseReceivePopup() {
  ShrinkOut([this] { uiReceive->SetActive(false); }, receiveBodyPath, popupShrinkSeconds);
}

void UISignIn::OnCollect() {
  // The popup's buttons pay its claim once, also while it shrinks away.
  if (!claimPaid || *claimPaid) return;
  PlayerData& player = DataManager::Instance().playerData;
  if (receiveMode == ReceiveMode::Online) {
    if (!PayOnline(pressedReward, pressedRewardId, BalanceReason::OnlineReward)) return;
    EventManager::DispatchEvent(EventName::OnOnlineSignInTipsChange);
  } else if (receiveMode == ReceiveMode::Day) {
    // The date is tested in addition to claimPaid, because a reopened popup has a flag of its own
    // and an ad asked for by the earlier popup may have paid the day in between.
    if (!signin::CanClaimDay(player.lastReciveSignDate)) {
      tt::log::Warn("sign-in: today's day is already claimed; nothing more is paid");
      return;
    }
    PayDay(player, 1);
    if (!DataManager::Instance().GetOnlineRewardCanReceive())
      EventManager::DispatchEvent(EventName::OnSignInTipsChange, false);
  } else {
    return;
  }
  *claimPaid = true;
  EventManager::DispatchEvent(EventName::OnUISignInCoinAnimation);
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
}

// Leaves the payment to the ad's callback, which copies the mode, index, id and flag pointer
// rather than capturing the panel. It therefore pays the claim the ad was asked for, even if a
// later press has changed the members.
void UISignIn::OnMultiples() {
  if (!claimPaid || *claimPaid || receiveMode == ReceiveMode::None) return;
  AdGates::RewardedAd(
      *this, {.pay = [mode = receiveMode, onlineIndex = pressedReward, onlineId = pressedRewardId, paid = claimPaid] {
        if (*paid) {
          tt::log::Info("sign-in: this claim is already paid; the ad pays nothing more");
          return;
        }
        PlayerData& player = DataManager::Instance().playerData;
        if (mode == ReceiveMode::Online) {
          if (!PayOnline(onlineIndex, onlineId, BalanceReason::OnlineRewardAd)) return;
          QuorvaSDK::QuorvaApp::CustomEvent("AdViewsOnlineCoin", "1");
          EventManager::MainThreadDispatchEvent(EventName::OnOnlineSignInTipsChange);
        } else {
          // The mode can only be Day here, as None was turned away before the ad was requested.
          if (!signin::CanClaimDay(player.lastReciveSignDate)) {
            tt::log::Warn("sign-in: today's day is already claimed; the ad pays nothing more");
            return;
          }
          PayDay(player, dayAdMultiple);
          QuorvaSDK::QuorvaApp::CustomEvent("AdViewsSignInCoin", "1");
          EventManager::MainThreadDispatchEvent(EventName::OnPlayAdSignInTipsChange);
        }
        *paid = true;
        EventManager::MainThreadDispatchEvent(EventName::OnUISignInCoinAnimation);
        EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
      }});
}

void UISignIn::UISignInCoinAnimation() {
  if (auto* flyIn = UIManager::Instance().GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation))
    flyIn->SetIconId(coinIconId);
  if (uiReceive->activeSelf()) CloseReceivePopup();
  ShowOnlineClaimed();
  // receiveMode still tells which kind of claim was opened, so an online claim leaves the day
  // cells alone. Setting currentDay back to -1 makes OnDayPress return until RefreshDays finds a
  // claimable day again.
  if (receiveMode == ReceiveMode::Day && currentDay >= 0 && static_cast<size_t>(currentDay) < cells.size()) {
    DayCell& cell = cells[static_cast<size_t>(currentDay)];
    cell.imgCheck->SetActive(false);
    cell.button->interactable = false;
    cell.imgReceived->SetActive(true);
    currentDay = -1;
  }
}

// Due rewards are reported to DataManager in a first pass and the states are read for the buttons
// in a second, so a change made by the first shows in the same call.
void UISignIn::SetOnlineBtnOnclick() {
  DataManager& data = DataManager::Instance();
  const int32_t timer = data.playerData.curOnlineRewardTimer;
  // The smaller of the two sizes bounds the first pass. With three rewards and four buttons, count
  // is 3 and the last button is switched off below.
  const size_t count = std::min<size_t>(data.allOnlineRewardInfo.size(), onlineRewardCount);
  if (data.allOnlineRewardInfo.size() != static_cast<size_t>(onlineRewardCount))
    tt::log::Warn("sign-in: {} online rewards where {} have buttons", data.allOnlineRewardInfo.size(),
                  onlineRewardCount);
  for (size_t k = 0; k < count; ++k) {
    const OnlineRewardInfo& info = data.allOnlineRewardInfo[k];
    // The limit is inclusive: a targetTime of 300 is due when the timer reads 300. Testing for
    // Waiting keeps rewards that have moved on from being reported again at each call.
    if (info.state == OnlineRewardState::Waiting && timer >= info.targetTime)
      data.OnlineProgressChange(static_cast<int32_t>(k));
  }
  // Only claimable rewards react: a set rebuilt as pending must not leave a button on.
  // The reward whose claim the popup holds stays off until the popup is gone.
  for (size_t k = 0; k < onlineButtons.size(); ++k) {
    // Once the claim is paid this turns false even while the popup is still shrinking, and the
    // reward's own state decides again.
    const bool inPopup = receiveMode == ReceiveMode::Online && static_cast<size_t>(pressedReward) == k &&
                         uiReceive->activeSelf() && claimPaid && !*claimPaid;
    const bool claimable = k < count && data.allOnlineRewardInfo[k].state == OnlineRewardState::Claimable && !inPopup;
    onlineButtons[k].button->interactable = claimable;
    if (claimable)
      StartIcon(onlineButtons[k]);
    else if (onlineButtons[k].iconPlaying)
      StopIcon(onlineButtons[k]);
  }
  ShowOnlineClaimed();
}

// Buttons past the end of the reward list count as not claimed, so their check and grey look are
// cleared rather than kept from a longer list.
void UISignIn::ShowOnlineClaimed() {
  const auto& rewards = DataManager::Instance().allOnlineRewardInfo;
  for (size_t k = 0; k < onlineButtons.size(); ++k) {
    const bool claimed = k < rewards.size() && rewards[k].state == OnlineRewardState::Claimed;
    onlineButtons[k].claimed->SetActive(claimed);
    onlineButtons[k].icon->disabledLook = claimed;
  }
}

void UISignIn::StartIcon(OnlineButton& online) {
  // SetOnlineBtnOnclick calls this on each run for a claimable reward; without the test, every
  // call would add another rotation to the same icon.
  if (online.iconPlaying) return;
  online.iconPlaying = true;
  Tweens().Rotate(online.icon, 12, 0.35f).From(-12.0f).SetEase(tt::Ease::InOutQuad).Loops(-1, true);
}

void UISignIn::StopIcon(OnlineButton& online) {
  online.iconPlaying = false;
  element()->scene()->tweens().Kill(online.icon, false);
  // Set upright after the kill, so that the icon does not stay tilted where the swing was cut off.
  online.icon->localRotation = 0;
}
