#pragma once
// The PayPal cash-out panel: the coin and cash balances, and below $200 a view that says
// how far the balance is from a cash-out; from $200 the gears of the WithdrawalRequirements
// table as tabs. A tab opens the gear's requirement view (days played, level reached, ads
// watched), whose button sends the cash-out request through the SDK once all three are met
// and the balance holds the gear. An accepted request takes the gear from the balance and
// writes a withdrawal record. Opened by name from the HUD and the offers panel; kept
// hidden between uses.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cashout/PaypalGear.h"
#include "data/Records.h"
#include "frame/BalanceTexts.h"
#include "frame/UIPanel.h"
#include "platform/ui/RowList.h"

class UIWithdarwPaypal : public UIPanel {
 public:
  const char* TypeName() const override { return "UIWithdarwPaypal"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  int32_t selectedGearId = 0;
  float selectedGearAmount = 0;
  float shownPaypal() const { return balances ? balances->ShownPaypal() : 0.0f; }
  // Whether a cash-out request is waiting for the SDK's answer.
  bool requestUnderWay() const { return requests->underWay != 0; }

  // The requests sent, and the one waiting for its answer (0: none). Shared with the
  // answer's step, which may outlive the panel; the SDK may let go of that step on a
  // thread of its own, which ends the request from there.
  struct Requests {
    uint64_t sent = 0;
    std::atomic<uint64_t> underWay = 0;
    // The record of an accepted request, for the moment shown once the panel has closed
    // (the answer's step and the panel both run on the main thread).
    std::optional<WithdrawalRecordInfo> toAnnounce;
  };

  static constexpr float tabViewFrom = 200;
  static constexpr float offersBelow = 150;

 private:
  void IsOrganic();
  void RefreshBalances();
  void BuildTabs();
  void SelectGear(int32_t gearId);
  void OnTaskCashOut();
  void OnCashoutSuccess();
  // Shows the moment of the accepted request, if one waits for it.
  void AnnounceAccepted();
  void OpenRecords();
  void OpenOffers();
  void ShowExplain(bool show);

  tt::Element* paypalBg = nullptr;
  tt::Element* goDefault = nullptr;
  tt::Element* goTab = nullptr;
  tt::Element* btnOffers = nullptr;
  tt::Element* goPanelExplain = nullptr;
  tt::Element* goTask = nullptr;
  tt::Text* txtCash = nullptr;
  tt::Text* txtTaskPaypal = nullptr;
  tt::Toggle* toggleActiveDays = nullptr;
  tt::Toggle* toggleReachLvs = nullptr;
  tt::Toggle* toggleWatchAds = nullptr;
  tt::Text* txtActiveDays = nullptr;
  tt::Text* txtReachLvs = nullptr;
  tt::Text* txtWatchAds = nullptr;
  std::optional<BalanceTexts> balances;
  // The gear tabs and their labels, in table order: tab i selects gear i + 1.
  tt::RowList<tt::Element> tabs;
  std::vector<tt::Text*> tabLabels;
  std::optional<paypal::Gear> selectedGear;
  // Two presses in one frame, or a press while a request is under way, send one request.
  std::shared_ptr<Requests> requests = std::make_shared<Requests>();
};
