/*
 * Spins a prize wheel on an owed spin, a free spin or a rewarded ad, tried in that order. OnStart
 * locks the wheel with isSpinning and picks the source; a free spin calls SpinWheel directly,
 * while owed and ad spins pass through OnStartTruntable. SpinWheel draws the angle before the
 * turn, and GivePrize turns it into a prize when the tween completes, records it as owed and hands
 * it to a prize panel. The ad's callback shares adSpin with the panel, which lets Update unlock
 * the wheel after an unpaid ad.
 */
#include "rewards/UITurntable.h"

#include <string>
#include <utility>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "rewards/TurntableData.h"
#include "rewards/TurntablePrizePanel.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

namespace {

void PlaySound(AudioSourceType sound) {
  UIManager* manager = UIManager::TryInstance();
  if (manager && manager->audioController) manager->audioController->SetPlaySource(sound);
}

int GameRange(int lo, int hiExclusive) { return tt::Random::Global().Range(lo, hiExclusive); }

// Marks the ad's end when the SDK drops the reward callback that holds it.
struct AdEndMark {
  explicit AdEndMark(std::shared_ptr<UITurntable::AdSpin> s) : spin(std::move(s)) {}
  // Copying is barred because the destructor of any copy would mark the ad as ended while the
  // callback still holds another.
  AdEndMark(const AdEndMark&) = delete;
  AdEndMark& operator=(const AdEndMark&) = delete;
  ~AdEndMark() { spin->ended = true; }
  std::shared_ptr<UITurntable::AdSpin> spin;
};

}  // namespace

void UITurntable::Awake() {
  Part<tt::Button>("BtnClose");
  Part<tt::Button>("BtnStart");
  imgPlay = Part<tt::Image>("BtnStart/ImgPlay")->element();
  wheel = Find("ImgInTheTurntable");
  title = Find("Title");
}

// Runs every frame from Update, so the title comes back by itself once neither prize panel is
// active.
void UITurntable::ShowTitle() {
  const UIManager* manager = UIManager::TryInstance();
  bool prizeShown = false;
  for (std::string_view prize : {UIName::UITurntableGift, UIName::UITurntableProp})
    if (const tt::Behaviour* panel = manager ? manager->FindUI(prize) : nullptr)
      prizeShown = prizeShown || panel->element()->activeInHierarchy();
  title->SetActive(!prizeShown);
}

void UITurntable::OnEnable() {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenTurntable, "1");
  // The wheel has no body: its parts pop in together, as every dialog's body does.
  GrowInParts({"Glow", "Title", "ImgInTheTurntable", "Pointer", "BtnStart", "BtnClose"});
  // The image is shown when no free spin is left, which is when a spin that is not owed needs an
  // ad.
  ShowImgPlay(DataManager::Instance().playerData.truntableTimes <= 0);
  ReleaseIfAdEndedUnpaid();
}

void UITurntable::Start() {
  UIManager::Instance().uiTurntable = tt::Watch<tt::Behaviour>(this);
  Listen(EventName::OnTurntableImgPlayChange, [this](bool show) { ShowImgPlay(show); });
  Listen(EventName::OnStartTruntable, [this] { OnStartTruntable(); });
  // A spin plays the wheel's sound; only the ad gate adds the button sound.
  OnClick(
      "BtnStart", [this] { OnStart(); }, ClickSound::None);
  OnClick("BtnClose", [this] {
    AdGates::Interstitial(CustomEventName::InterstitialTurntable);
    Hide();
  });
}

void UITurntable::Update(float) {
  ReleaseIfAdEndedUnpaid();
  ShowTitle();
}

void UITurntable::ShowImgPlay(bool show) { imgPlay->SetActive(show); }

void UITurntable::OnStart() {
  tt::log::Debug("wheel: start pressed, isSpinning {}", isSpinning);
  if (isSpinning) return;
  PlaySound(AudioSourceType::RotarySound);
  wheel->localRotation = 0;
  // Locked before the source is chosen. GivePrize unlocks the wheel after a turn; AdSpinRequest
  // and ReleaseIfAdEndedUnpaid do so when no turn follows.
  isSpinning = true;
  if (owedSpins > 0) {
    owedSpins -= 1;
    tt::log::Info("wheel: a spin paid earlier runs now");
    OnStartTruntable();
    return;
  }
  int32_t& freeSpins = DataManager::Instance().playerData.truntableTimes;
  if (freeSpins < 0) {
    tt::log::Warn("wheel: {} free spins in the record; none is available", freeSpins);
    // freeSpins is a reference, so this corrects the player's record itself.
    freeSpins = 0;
  }
  if (freeSpins > 0) {
    FreeSpin();
  } else {
    AdSpinRequest();
  }
}

void UITurntable::FreeSpin() {
  BalanceChange change(BalanceReason::WheelFreeSpin);
  PlayerData& player = DataManager::Instance().playerData;
  // Free spins never pile up: a record holding more (a damaged or edited save) gives one.
  if (player.truntableTimes > 1) {
    tt::log::Warn("wheel: {} free spins in the record; one is available", player.truntableTimes);
    player.truntableTimes = 1;
  }
  player.truntableTimes -= 1;
  DataManager::Instance().TaskProgressChange(TaskType::SpinWheel);
  EventManager::DispatchEvent(EventName::OnTaskTipsChange);
  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, false);
  SpinWheel();
  ShowImgPlay(true);
  EventManager::DispatchEvent(EventName::GetTruntableNowCD);
}

void UITurntable::AdSpinRequest() {
  if (!QuorvaSDK::QuorvaApp::RewardAdIsReady()) isSpinning = false;  // the gate shows "No Ads"
  adSpin = std::make_shared<AdSpin>();
  // The local pointer goes when this function returns; from then on the mark lives as long as some
  // copy of the callback does.
  auto mark = std::make_shared<AdEndMark>(adSpin);
  AdGates::RewardedAd(*this, {.pay = [mark] {
    BalanceChange change(BalanceReason::WheelSpinAd);
    // Set while the callback still holds the mark, so paid has its final value by the time ended
    // turns true.
    mark->spin->paid = true;
    QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickTurntable, "1");
    DataManager::Instance().TaskProgressChange(TaskType::SpinWheel);
    DataManager::Instance().playerData.turntableAdViews += 1;
    EventManager::MainThreadDispatchEvent(EventName::OnStartTruntable);
    EventManager::MainThreadDispatchEvent(EventName::OnTaskTipsChange);
    EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
  }});
}

// An ad that ends without paying would otherwise leave the spin button dead for the run.
void UITurntable::ReleaseIfAdEndedUnpaid() {
  if (!adSpin || !adSpin->ended) return;
  // Copied out first, because the reset may free the object it is read from.
  const bool paid = adSpin->paid;
  adSpin.reset();
  if (paid || !isSpinning) return;
  // A turn still running unlocks the wheel itself in GivePrize; unlocking it here would let a
  // press start over it.
  if (turn != 0 && wheel->scene() && wheel->scene()->tweens().IsRunning(turn)) return;
  tt::log::Info("wheel: the ad ended without paying; the wheel can be spun again");
  isSpinning = false;
}

void UITurntable::OnStartTruntable() {
  // Restarting the wheel now would cut off the running turn and its prize, so the spin is counted
  // instead. Two spins arriving during one turn bring owedSpins to 2, and the next two accepted
  // presses use them up.
  if (turn != 0 && wheel->scene() && wheel->scene()->tweens().IsRunning(turn)) {
    owedSpins += 1;
    tt::log::Info("wheel: a paid spin arrived during a turn; it runs at the next press");
    return;
  }
  isSpinning = true;
  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, false);
  ShowImgPlay(true);
  EventManager::DispatchEvent(EventName::GetTruntableNowCD);
  SpinWheel();
}

void UITurntable::SpinWheel() {
  tt::log::Debug("wheel: spin");
  spinAngle = static_cast<float>(turntable::DrawSpinAngle(GameRange));
  wheel->localRotation = 0;
  // The target is two full turns plus the drawn angle, all negative: a draw of 90 ends at -810,
  // the same position as -90. The angle is kept in spinAngle, so the prize does not depend on
  // reading the wheel back.
  turn = Tweens()
             .Rotate(wheel, -720.0f - spinAngle, 3.0f)
             .SetEase(tt::Ease::OutQuad)
             .OnComplete([this] { GivePrize(); })
             .id();
}

void UITurntable::GivePrize() {
  turn = 0;
  const turntable::Prize prize = turntable::PrizeFor(static_cast<int>(spinAngle), GameRange);
  tt::log::Debug("wheel: {} at {}", prize.label, -spinAngle);
  // A prize still waiting on its panel (a paid spin that landed behind it) is not lost.
  if (TurntablePrizePanel::CreditOwedPrize())
    tt::log::Info("wheel: the previous prize was credited before the new one");
  // These fields hold one prize at a time, so they are written only after an earlier owed prize
  // has been credited.
  TurntableData::GetPropType = prize.type;
  TurntableData::GetPropCount = prize.count;
  TurntableData::prizeOwed = true;
  TurntableData::prizeSerial += 1;
  isSpinning = false;
  // A prize panel shown already (an offer announcement on the coin panel, or the prize
  // before) would otherwise be brought forward as it stands: it shows this prize itself.
  UIManager& manager = UIManager::Instance();
  const char* panelName = prize.type == "Coin" ? UIName::UITurntableGift : UIName::UITurntableProp;
  // The cast gives null both when no panel is found and when it is not a prize panel; either way
  // the panel is opened by name below.
  auto* shown = dynamic_cast<TurntablePrizePanel*>(manager.FindUI(panelName));
  if (shown && shown->element()->activeSelf())
    shown->PrizeLanded();
  else
    TryOpenUI(panelName);
}
