#pragma once
// The offers panel: opens the IronSource and Tapjoy offer walls of the publisher's SDK,
// shows both balances and leads to the two cash-out panels. While a wall is being
// opened a loading overlay runs a 5-second bar; if the wall has not reported closed by
// the time it is full, the tip "Connection timed out!" shows, even when the overlay or
// the panel has been closed since. Offers finished in a wall pay coins, and $10 per
// credit report to a non-organic player under $150; the first one unlocks coin
// redemption. Opened by name from the title screen and the two cash-out panels; kept
// (hidden) once made.
#include <cstdint>
#include <optional>

#include "frame/BalanceTexts.h"
#include "frame/UIPanel.h"
#include "platform/anim/Tween.h"
#include "sdk/QuorvaKinds.h"

class UIOffers : public UIPanel {
 public:
  const char* TypeName() const override { return "UIOffers"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // What a wall the panel opened does when it reports closed, and with each credit its
  // query reports. They run on the main thread when the SDK answers, often after the
  // panel has been closed, so they touch no panel: the overlay and the balances follow
  // from the events they queue.
  static void WallClosed(QuorvaSDK::OfferWallType wall);
  static void WallCredited(int32_t amount);

  static constexpr float loadingSeconds = 5;
  static constexpr const char* timeoutTip = "Connection timed out!";

 private:
  void ApplyOrganicRules();
  void RefreshBalances();
  void RefreshTips();
  void OpenWall(QuorvaSDK::OfferWallType wall);
  void RunLoading();
  void StopLoading();

  tt::Element* paypalBg = nullptr;
  tt::Element* btnCashOutCoin = nullptr;
  tt::Element* trsLoading = nullptr;
  tt::Element* txtOffersTips = nullptr;
  tt::Slider* progress = nullptr;
  std::optional<BalanceTexts> balances;
  // The bar's animation lives on the bar itself, not on the panel's timers, which stop
  // when the panel hides: the timeout tip must still come after the panel was closed.
  tt::TweenId loadingTween = 0;
};
