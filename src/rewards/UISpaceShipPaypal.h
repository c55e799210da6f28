#pragma once
// The space ship's cash panel: a cash reward from the cash reward curve, paid at the
// press of its free button without an ad. Opened by the ship's press and after a reward
// bubble's ad has paid.
#include "rewards/ShipFlyIn.h"
#include "rewards/CashReward.h"

class UISpaceShipPaypal : public ShipPanel {
 public:
  const char* TypeName() const override { return "UISpaceShipPaypal"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  CashCurveState cash;

 private:
  void OnFree();
  tt::Text* txtCash = nullptr;
};
