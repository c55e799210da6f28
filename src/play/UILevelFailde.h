#pragma once
// The level-failed panel, over a full tray: a revive for watching an ad, or the way back
// to the title screen (leaving the failed board behind, or keeping it for later).
#include "play/OutcomePanel.h"

class UILevelFailde : public OutcomePanel {
 public:
  const char* TypeName() const override { return "UILevelFailde"; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // A whole number drawn from 0 to 9 at most this shows the interstitial on leaving.
  static constexpr int interstitialDrawAtMost = 2;

 private:
  void OnRevive();
  void OnReturn();
  void OnClose();
  tt::Text* txtLevel = nullptr;
};
