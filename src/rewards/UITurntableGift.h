#pragma once
// The wheel's coin prize: the amount, and a button that flies the coin to the counter and
// credits it. Also announces the coins an offer wall has credited, which it only shows.
#include <cstdint>
#include <string>

#include "frame/UIManager.h"
#include "rewards/TurntablePrizePanel.h"

class UITurntableGift : public TurntablePrizePanel, public OffersRewardPanel {
 public:
  const char* TypeName() const override { return "UITurntableGift"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnReceiveOffersReward(int32_t coins) override;

  bool isOffers = false;

 protected:
  bool ShowsAnnouncement() const override { return isOffers; }
  bool ShowsPrizeType(const std::string& type) const override { return type == "Coin"; }

 private:
  // The prize view: the last prize's amount and icon, growing in.
  void ShowWheelPrize();
  void OnPress();
  tt::Text* txtCoin = nullptr;
  tt::Text* txtTip = nullptr;
  tt::Element* coinPoint = nullptr;
};
