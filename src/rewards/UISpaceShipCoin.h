#pragma once
// The space ship's coin panel: 150 coins for watching a rewarded ad. Nothing in the game
// opens it; it is reached by its name through the panel manager.
#include <cstdint>

#include "rewards/ShipFlyIn.h"

class UISpaceShipCoin : public ShipPanel {
 public:
  const char* TypeName() const override { return "UISpaceShipCoin"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  int32_t coinReward = amount;
  static constexpr int32_t amount = 150;

 private:
  void OnFree();
  void OnReward();
  tt::Text* txtCoin = nullptr;
  tt::Element* txtTip = nullptr;
};
