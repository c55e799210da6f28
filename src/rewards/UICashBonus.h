#pragma once
// The cash bonus panel: a cash-reward tile entering the tray offers, to a non-organic
// player, an amount from the cash reward curve for a rewarded ad.
#include <memory>

#include "rewards/BonusPanel.h"
#include "rewards/CashReward.h"

class UICashBonus : public BonusPanel {
 public:
  const char* TypeName() const override { return "UICashBonus"; }
  void Awake() override;

  // The panel's own cursor on the cash curve. An ad pays the amount in force when it
  // reports the reward, the one shown on the latest opening, even after the panel has gone.
  std::shared_ptr<CashCurveState> cash = std::make_shared<CashCurveState>();

  static void PayCashBonus(float cashReward);

 protected:
  std::string_view OpenEvent() const override;
  std::string_view CollectInterstitialEvent() const override;
  void ShowAmount() override;
  void AskRewardedAd() override;

 private:
  tt::Text* txtCash = nullptr;
};
