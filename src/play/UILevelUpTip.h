#pragma once
// The level-passed panel: the level reward for watching an ad (coins for an organic
// player, cash from the cash reward curve for the others) or, after two seconds, a
// button to go on without it. Closing it advances the level. Its three stars stamp in one
// by one once the panel has grown, each with a sound and a little confetti.
#include <array>
#include <cstdint>
#include <optional>

#include "play/OutcomePanel.h"
#include "rewards/CashReward.h"
#include "rewards/CollectDelay.h"

class UILevelUpTip : public OutcomePanel {
 public:
  const char* TypeName() const override { return "UILevelUpTip"; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

  int32_t coinReward = 350;
  CashCurveState cash;

  // When the stars land after the panel is shown, and how long each one's stamp takes.
  static constexpr std::array<float, 3> starLandsAt{0.45f, 0.7f, 0.95f};
  static constexpr float starStampSeconds = 0.16f;

 private:
  void OnGet();
  void OnCollect();
  void OnReceiveReward();
  static void LevelTaskStep();
  static void GoOn();
  // Looks only: the stars start unseen and stamp in; with effects off they are shown at once.
  void StampStars();
  void StarLanded(tt::Element* star);
  std::array<tt::Element*, 3> stars{};
  // The ad was asked for during this showing: only its reward may close the panel.
  bool adAsked = false;
  // The collect button waits the full two seconds on every showing.
  std::optional<CollectDelay> collect;
  tt::Text* txtLv = nullptr;
  tt::Text* txtNum = nullptr;
};
