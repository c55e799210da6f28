#pragma once
// The coin bonus panel: a coin-reward tile entering the tray offers 300 coins for a
// rewarded ad, to every player.
#include <cstdint>

#include "rewards/BonusPanel.h"

class UICoinBonus : public BonusPanel {
 public:
  const char* TypeName() const override { return "UICoinBonus"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  static constexpr int32_t coinReward = 300;

  // What the ad pays once it reports the reward, whether or not the panel still exists.
  static void PayCoinBonus();

 protected:
  std::string_view OpenEvent() const override;
  std::string_view CollectInterstitialEvent() const override;
  void ShowAmount() override;
  void AskRewardedAd() override;
  void OnCollectPressed() override;

 private:
  void OnCloseButton();
  tt::Element* body = nullptr;
  tt::Vec2 bodyRestPosition{};
  tt::Text* txtCoin = nullptr;
  tt::Element* txtTip = nullptr;
  bool shownBefore = false;
};
