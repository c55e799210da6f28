/*
 * Pays the reward for a passed level and sends the game on to the next. OnGet asks for an ad whose
 * callback pays into the player record and dispatches LevelUpReceiveReward; OnReceiveReward then
 * closes the panel if this showing still waits for it. OnCollect closes it without a reward. Both
 * ways run LevelTaskStep before the closing and hand GoOn to CloseThen to follow it. Awake has to
 * run before the rest, since they use the collect delay and the stars unchecked.
 */
#include "play/UILevelUpTip.h"

#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "platform/ui/Element.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UILevelUpTip::Awake() {
  collect.emplace(*Part<tt::Button>("BG/BtnCollect")->element(), CollectDelay::OnHide::Restart);
  Part<tt::Button>("BG/BtnGet");
  txtLv = Part<tt::Text>("BG/BgLv/txtLv");
  txtNum = Part<tt::Text>("BG/iconFrame/txtNum");
  for (const char* path :
       {"BG/iconFrame/imgIconCoin", "BG/iconFrame/imgCoin", "BG/iconFrame/imgIconPaypal", "BG/iconFrame/imgPaypal"})
    Part<tt::Image>(path);
  for (size_t i = 0; i < stars.size(); ++i) stars[i] = Find("BG/Stars/Star" + std::to_string(i + 1));
}

void UILevelUpTip::OnEnable() {
  SendEvent(CustomEventName::OpenLevelUp);
  PlaySound(AudioSourceType::LevelUpSound);
  ShowBody();
  StampStars();
  collect->Shown();
  const PlayerData& player = DataManager::Instance().playerData;
  // The level just passed: the play screen advances it once the panel has closed.
  txtLv->SetText("LEVEL: " + std::to_string(player.level));
  if (player.isOrganic) {
    txtNum->SetText("X" + std::to_string(coinReward));
  } else {
    // Rolled anew on each showing and kept in cash, so the amount on the panel is the one OnGet
    // hands to the payment.
    RollCashReward(cash);
    txtNum->SetText("$" + money::N2(cash.cashReward));
  }
  // An ad asked for in an earlier showing may still pay, but it can no longer close this one.
  adAsked = false;
}

void UILevelUpTip::Start() {
  // Chosen once: an attribution answer later in the run does not swap the pictures.
  const bool organic = DataManager::Instance().playerData.isOrganic;
  for (const char* path : {"BG/iconFrame/imgIconCoin", "BG/iconFrame/imgCoin"}) Find(path)->SetActive(organic);
  for (const char* path : {"BG/iconFrame/imgIconPaypal", "BG/iconFrame/imgPaypal"}) Find(path)->SetActive(!organic);
  Listen(EventName::LevelUpReceiveReward, [this] { OnReceiveReward(); });
  OnClick(
      "BG/BtnGet", [this] { OnGet(); }, ClickSound::AdGate);
  OnClick("BG/BtnCollect", [this] { OnCollect(); });
}

void UILevelUpTip::Update(float dt) { collect->Update(dt); }

void UILevelUpTip::OnDisable() {
  collect->Hidden();
  // A stamp still running would otherwise go on behind the hidden panel. StampStars sets each
  // star's scale again on the next showing.
  for (tt::Element* star : stars) Tweens().Kill(star, false);
}

void UILevelUpTip::StampStars() {
  tt::Effects* fx = EffectsLayer();
  fx->Clear();
  PanelTweens tweens = Tweens();
  for (size_t i = 0; i < stars.size(); ++i) {
    tt::Element* star = stars[i];
    tweens.Kill(star, false);
    if (!fx->on) {
      // Full size at once, with no tween and so no StarLanded: the sound and the confetti are left
      // out too.
      star->localScale = {1, 1};
      continue;
    }
    // Unseen until its turn, then slammed down from large onto its place.
    star->localScale = {0, 0};
    // The delay counts back from the landing time: the first star starts at 0.45 - 0.16 = 0.29 s
    // and lands at 0.45 s, and the other two start at 0.54 s and 0.79 s.
    tweens.Scale(star, {1, 1}, starStampSeconds)
        .From(tt::Vec2{2.6f, 2.6f})
        .Delay(starLandsAt[i] - starStampSeconds)
        .SetEase(tt::Ease::InQuad)
        .OnComplete([this, star] { StarLanded(star); });
  }
}

void UILevelUpTip::StarLanded(tt::Element* star) {
  // A stamp that completes while the panel is out of view makes no sound and throws no confetti.
  if (!element()->activeInHierarchy()) return;
  PlaySound(AudioSourceType::CollectCoinStar);
  tt::BurstSpec confetti = tt::PartyConfetti();
  confetti.count = 14;
  confetti.at = EffectsPoint(star->WorldPosition());
  confetti.speedMin = 260;
  confetti.speedMax = 640;
  confetti.angleMin = 15;
  confetti.angleMax = 165;
  confetti.lifeMin = 0.55f;
  confetti.lifeMax = 0.85f;
  EffectsLayer()->Burst(confetti);
}

void UILevelUpTip::OnGet() {
  if (leaving()) return;
  adAsked = true;
  // Both amounts are copied at the tap, so a new roll while the ad runs does not change what is
  // paid. The callback uses nothing of the panel, so a late reward still reaches the record;
  // whether coins or cash are paid is read from the record at that moment.
  AdGates::RewardedAd(*this, {.pay = [coins = coinReward, cashReward = cash.cashReward] {
    SendEvent(CustomEventName::ClickLevelUp);
    BalanceChange change(BalanceReason::LevelPassedAd);
    PlayerData& player = DataManager::Instance().playerData;
    if (player.isOrganic) {
      player.coin += static_cast<float>(coins);
      player.AdViewsCoin += 1;
    } else {
      player.paypal += cashReward;
      player.AdViewsPaypal += 1;
    }
    player.passRewardDoubleAdViews += 1;
    // Sent after the record has changed, so listeners find the new balance.
    EventManager::MainThreadDispatchEvent(EventName::LevelUpReceiveReward);
  }});
}

void UILevelUpTip::OnReceiveReward() {
  // The player went on without waiting for the ad: the reward is paid, the level has
  // already advanced, and a second advance would skip a level (or close the next one's panel).
  if (!adAsked || !element()->activeInHierarchy() || leaving()) {
    tt::log::Info("the level reward arrived after the level-passed panel closed: paid, nothing more shown");
    return;
  }
  outcome::ShowRewardFlyIn(DataManager::Instance().playerData.isOrganic ? 1 : 2);
  LevelTaskStep();
  CloseThen(GoOn);
}

void UILevelUpTip::OnCollect() {
  if (leaving()) return;
  const PlayerData& player = DataManager::Instance().playerData;
  // Going on without the reward costs an interstitial only above the level limit, and organic
  // players are spared it at every level.
  if (player.level > AdGates::interstitialAboveLevel && !player.isOrganic) {
    tt::log::Debug("level passed without the reward: interstitial at level {}", player.level);
    AdGates::Interstitial(CustomEventName::InterstitialLevelUP);
  }
  LevelTaskStep();
  CloseThen(GoOn);
}

void UILevelUpTip::LevelTaskStep() {
  // Progress is recorded before the event goes out, so a listener that redraws the tips reads the
  // new state.
  DataManager::Instance().TaskProgressChange(TaskType::PassLevel);
  tt::log::Debug("level task progressed");
  EventManager::DispatchEvent(EventName::OnTaskTipsChange);
}

void UILevelUpTip::GoOn() {
  // Announced before LevelUp, so listeners to this event still see the level just passed.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EventManager::DispatchEvent(EventName::LevelUp);
}
