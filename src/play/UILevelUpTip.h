#pragma once
// The level-passed panel: the level reward for watching an ad (coins for an organic
// player, cash from the cash reward curve for the others) or, after two seconds, a
// button to go on without it. Closing it advances the level.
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

 private:
  void OnGet();
  void OnCollect();
  void OnReceiveReward();
  static void LevelTaskStep();
  static void GoOn();
  // The ad was asked for during this showing: only its reward may close the panel.
  bool adAsked = false;
  // The collect button waits the full two seconds on every showing.
  std::optional<CollectDelay> collect;
  tt::Text* txtLv = nullptr;
  tt::Text* txtNum = nullptr;
};
