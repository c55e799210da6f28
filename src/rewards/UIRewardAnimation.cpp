#include "rewards/UIRewardAnimation.h"

#include <string>

#include <memory>

#include "frame/BalanceTexts.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"

namespace {

// The HUD counter a shower flies to, told of each piece as it lands; pieces that never land
// (the layer went before they did) are told when the last of the shower's landings goes.
struct ShowerCount {
  tt::Watch<ShowerCounters> hud;
  BalanceTexts::Counter counter;
  int inAir;
  ShowerCount(ShowerCounters* hud, BalanceTexts::Counter counter, int pieces)
      : hud(hud), counter(counter), inAir(pieces) {
    hud->ShowerStarted(counter, pieces);
  }
  void Landed() {
    if (inAir <= 0) return;
    inAir -= 1;
    if (ShowerCounters* h = hud.get()) h->ShowerLanded(counter, 1);
  }
  ~ShowerCount() {
    if (ShowerCounters* h = hud.get(); h && inAir > 0) h->ShowerLanded(counter, inAir);
  }
  ShowerCount(const ShowerCount&) = delete;
  ShowerCount& operator=(const ShowerCount&) = delete;
};

ShowerCounters* Hud() {
  UIManager* manager = UIManager::TryInstance();
  return manager ? dynamic_cast<ShowerCounters*>(manager->FindUI(UIName::UIMainAllButton)) : nullptr;
}

}  // namespace

RewardFlyIn RewardFlyInFor(int32_t iconId) {
  switch (iconId) {
    case 1: return {"Coin", "trsCoinPoint", AudioSourceType::GetCoin};
    case 2: return {"Paypal", "trsPaypalPoint", AudioSourceType::GetPaypal};
    case 3: return {"Refresh", "trsRefreshPoint", std::nullopt};
    case 4: return {"Prompt", "trsPromptPoint", std::nullopt};
    case 5: return {"Return", "trsReturnPoint", std::nullopt};
    default: return {"Coin", "trsCoinPoint", std::nullopt};
  }
}

void UIRewardAnimation::Awake() {
  imgRewardIcon = Part<tt::Image>("imgRewardIcon");
  for (const char* anchor : {"trsCoinPoint", "trsPaypalPoint", "trsRefreshPoint", "trsPromptPoint", "trsReturnPoint"})
    Find(anchor);
  startPosition = imgRewardIcon->element()->WorldPosition();
}

void UIRewardAnimation::OnEnable() {
  tt::Element* icon = imgRewardIcon->element();
  element()->scene()->tweens().Kill(icon, false);
  icon->SetWorldPosition(startPosition);
  icon->localScale = {1, 1};
  icon->SetActive(false);
  EffectsLayer()->Clear();  // pieces of a flight cut short by a hide do not come back
}

void UIRewardAnimation::SetIconId(int32_t iconId) {
  const RewardFlyIn flyIn = RewardFlyInFor(iconId);
  if (iconId < 1 || iconId > 5) tt::log::Warn("reward fly-in: icon id {} is not a reward; the coin icon flies", iconId);
  tt::Element* icon = imgRewardIcon->element();
  PanelTweens tweens = Tweens();
  // A second reward while one is in the air starts a flight of its own: the first one's
  // end must not hide the panel under it.
  tweens.Kill(icon, false);
  icon->SetWorldPosition(startPosition);
  icon->localScale = {1, 1};
  imgRewardIcon->SetSprite(std::string("Image/RewardIcon/") + flyIn.iconName);
  imgRewardIcon->SetNativeSize();
  icon->SetActive(true);
  if (iconId == 1 || iconId == 2)
    Shower(iconId == 2 ? tt::ParticleKind::Note : tt::ParticleKind::Coin, flyIn.anchorPath);
  tweens.Scale(icon, {0, 0}, flightSeconds);
  tweens.MoveWorld(icon, Find(flyIn.anchorPath)->WorldPosition(), flightSeconds).OnComplete([this, flyIn] {
    UIManager* manager = UIManager::TryInstance();
    if (flyIn.arrivalSound && manager && manager->audioController)
      manager->audioController->SetPlaySource(*flyIn.arrivalSound);
    Hide();
  });
}

void UIRewardAnimation::Shower(tt::ParticleKind kind, const char* anchorPath) {
  // Looks only: every piece lands before the flight's end, which pays and hides the panel.
  tt::Effects* fx = EffectsLayer();
  const tt::Vec2 from = EffectsPoint(startPosition), to = EffectsPoint(Find(anchorPath)->WorldPosition());
  // The counter the pieces fly to counts up as they land.
  std::shared_ptr<ShowerCount> count;
  if (ShowerCounters* hud = Hud())
    count = std::make_shared<ShowerCount>(
        hud, kind == tt::ParticleKind::Note ? BalanceTexts::Counter::Cash : BalanceTexts::Counter::Coin, showerPieces);
  for (int i = 0; i < showerPieces; ++i) {
    const float spread = static_cast<float>(i) / (showerPieces - 1);
    tt::FlightSpec piece;
    piece.kind = kind;
    piece.from = from + tt::Vec2{(spread - 0.5f) * 160, (i % 3 - 1) * 40.0f};
    piece.to = to;
    piece.delay = 0.3f * spread;
    piece.duration = 0.55f;
    piece.bow = (i % 2 ? 1 : -1) * (120 + 30.0f * static_cast<float>(i % 4));
    if (count) piece.onLand = [count] { count->Landed(); };
    fx->Fly(piece);
  }
}
