#include "cashout/UICashoutDone.h"

#include "cashout/ItemWithdrawalRecord.h"
#include "frame/AudioController.h"
#include "frame/MoneyText.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"

namespace {

constexpr const char* kDismissTimer = "dismiss";
constexpr const char* kCelebrateTimer = "celebrate";

}  // namespace

void UICashoutDone::Awake() {
  txtAmount = Part<tt::Text>("BG/Amount/txtAmount");
  txtState = Part<tt::Text>("BG/State/txtState");
  txtTitle = Part<tt::Text>("BG/Ribbon/txtTitle");
  ribbon = Find("BG/Ribbon");
  amount = Find("BG/Amount");
}

void UICashoutDone::OnDisable() {
  // Particles of a moment cut short by the hide do not come back with the next one.
  if (presented) EffectsLayer()->Clear();
}

void UICashoutDone::Show(const WithdrawalRecordInfo& record) {
  UIManager* manager = UIManager::TryInstance();
  if (!manager) {
    tt::log::Debug("cash-out of ${} accepted with no panel manager: no moment is shown", record.amount);
    return;
  }
  if (!UIManager::TryOpenUI(UIName::UICashoutDone, "the cash-out answer")) return;
  if (auto* moment = dynamic_cast<UICashoutDone*>(manager->FindUI(UIName::UICashoutDone))) moment->Present(record);
}

std::string UICashoutDone::AmountText(double amount) { return "$" + money::General(amount); }

const char* UICashoutDone::TitleText(const WithdrawalRecordInfo& record) {
  return record.account.empty() ? "Cash-out requested" : "Redemption requested";
}

void UICashoutDone::Present(const WithdrawalRecordInfo& record) {
  presented = true;
  txtTitle->SetText(TitleText(record));
  txtAmount->SetText(AmountText(record.amount));
  // The records panel's own words for the record's state, so the two always agree.
  txtState->SetText(ItemWithdrawalRecord::StateText(record.state));
  GrowIn();
  if (AudioController* audio = Services().audio) audio->SetPlaySource(AudioSourceType::GetPaypal);
  // The confetti goes off as the card lands from its pop-in.
  EffectsLayer()->Clear();
  After(kCelebrateTimer, Services().animatorTime, [this] { Celebrate(); });
  After(kDismissTimer, shownSeconds, [this] { Dismiss(); });
  element()->scene()->WatchPresses(this, [this] { Dismiss(); });
}

void UICashoutDone::Celebrate() {
  tt::Effects* fx = EffectsLayer();
  fx->Clear();
  if (!fx->on) return;
  // Confetti out of both ends of the ribbon, and a ring of sparks round the amount.
  const tt::Vec2 ribbonAt = EffectsPoint(ribbon->WorldPosition());
  const float halfRibbon = ribbon->rect.sizeDelta.x * 0.42f;
  for (int side : {-1, 1}) {
    tt::BurstSpec confetti = tt::PartyConfetti();
    confetti.count = 16;
    confetti.at = {ribbonAt.x + side * halfRibbon, ribbonAt.y};
    confetti.speedMin = 320;
    confetti.speedMax = 760;
    confetti.angleMin = side < 0 ? 95 : 15;
    confetti.angleMax = side < 0 ? 165 : 85;
    confetti.lifeMin = 0.6f;
    confetti.lifeMax = 0.95f;
    fx->Burst(confetti);
  }
  tt::BurstSpec sparks;
  sparks.kind = tt::ParticleKind::Spark;
  sparks.count = 12;
  sparks.at = EffectsPoint(amount->WorldPosition());
  sparks.speedMin = 260;
  sparks.speedMax = 520;
  sparks.gravity = 0;
  sparks.lifeMin = 0.35f;
  sparks.lifeMax = 0.55f;
  sparks.sizeFrom = 44;
  sparks.sizeTo = 6;
  sparks.colors = {tt::Color{1, 0.95f, 0.6f, 1}, tt::Color{1, 1, 1, 1}, tt::Color{0.7f, 1, 0.7f, 1},
                   tt::Color{1, 0.85f, 0.35f, 1}};
  fx->Burst(sparks);
}

void UICashoutDone::Dismiss() {
  element()->scene()->StopWatchingPresses(this);
  StopTimer(kDismissTimer);
  StopTimer(kCelebrateTimer);
  Close();
}
