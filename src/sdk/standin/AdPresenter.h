#pragma once
// What the stand-in SDK shows in the game window: a full-screen ad of its own and its two
// offer walls. The stand-in keeps their state; the UI layer implements IAdPresenter to
// draw them and calls StandInSdk::CloseAd, CompleteOffer and CloseOfferwall for the
// player's presses. Everything here runs on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/QuorvaKinds.h"

namespace QuorvaSDK {

enum class AdKind { RewardedVideo, Interstitial };

struct AdView {
  AdKind kind = AdKind::RewardedVideo;
  double secondsLeft = 0;     // of the countdown; 0 once the ad has played
  int wholeSecondsLeft = 0;   // what the countdown shows
  bool closeEnabled = false;  // a rewarded video may be closed at any time (early pays nothing)
  bool rewarded = false;      // the viewer has earned the reward
};

struct OfferView {
  std::string title;
  int32_t coins = 0;
  bool completed = false;
};

struct OfferwallView {
  OfferWallType wall = OfferWallType::Ironsource;
  std::string title;  // "IronSource" or "Tapjoy"
  std::vector<OfferView> offers;
};

class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  // An ad started, or its countdown, close button or reward changed.
  virtual void ShowAd(const AdView& ad) = 0;
  virtual void HideAd() = 0;
  // A wall opened, or one of its offers was completed.
  virtual void ShowOfferwall(const OfferwallView& wall) = 0;
  virtual void HideOfferwall() = 0;
};

}  // namespace QuorvaSDK
