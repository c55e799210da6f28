#pragma once
// The space ship's cash panel: a cash reward from the cash reward curve, paid at the
// press of its free button without an ad. Opened by the ship's press and after a reward
// bubble's ad has paid.
#include "frame/UIPanel.h"
#include "rewards/CashReward.h"

class UISpaceShipPaypal : public UIPanel {
 public:
  const char* TypeName() const override { return "UISpaceShipPaypal"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  CashCurveState cash;

 private:
  void OnFree();
  void OnClose();
  // One claim or close per showing: a second press while the body shrinks does nothing.
  bool leaving = false;
  tt::Text* txtCash = nullptr;
};
