#pragma once
// The space ship's cash panel: a cash reward from the cash reward curve, paid at the
// press of its free button without an ad. Opened by the ship's press and after a reward
// bubble's ad has paid.
#include "rewards/CashReward.h"
#include "rewards/ShipFlyIn.h"

class UISpaceShipPaypal : public ShipPanel {
 public:
  const char* TypeName() const override { return "UISpaceShipPaypal"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  CashCurveState cash;
  // The showing was opened by a reward bubble's ad, not by the ship's flight (each
  // showing starts as the flight's): its claim is the bubble ad's payment.
  void OpenedByBubbleAd() { byBubbleAd = true; }

 private:
  void OnFree();
  bool byBubbleAd = false;
  tt::Text* txtCash = nullptr;
};
