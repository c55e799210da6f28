#pragma once
// What the coin and cash bonus panels share: a reward tile opens one, it pays only through
// a rewarded ad, and a collect button that shows up two seconds after it opens closes it
// without a reward (after an interstitial, for a non-organic player above level 5).
#include <optional>
#include <string_view>

#include "frame/UIPanel.h"
#include "rewards/CollectDelay.h"

class BonusPanel : public UIPanel {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;

 protected:
  // The analytics events of the panel: sent on each opening and when an interstitial
  // shown by the collect button closes.
  virtual std::string_view OpenEvent() const = 0;
  virtual std::string_view CollectInterstitialEvent() const = 0;
  // Sets the amount the panel shows, on each opening.
  virtual void ShowAmount() = 0;
  // Asks for the rewarded ad; the panel hides at once when one is ready.
  virtual void AskRewardedAd() = 0;
  // Runs on a collect press, before its interstitial gate.
  virtual void OnCollectPressed() {}
  // Whether the level and organic conditions of the interstitial gate hold.
  static bool InterstitialWanted();
  // While the body leaves, a press on any button does nothing: a second one would ask
  // for a second ad.
  bool leaving() const { return closing() || flyingOut; }
  bool flyingOut = false;

 private:
  void OnGet();
  void OnCollect();
  // The delay lives as long as the panel: a panel hidden by its ad button within its first
  // two seconds keeps the rest of it for the next opening.
  std::optional<CollectDelay> collect;
};
