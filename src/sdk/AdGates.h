#pragma once
// The two procedures by which every panel shows ads.
//
// Rewarded-ad gate, for a button that offers a reward for watching an ad:
//   AdGates::RewardedAd(*this, {.ready = ..., .pay = ..., .show = ...});
// plays the button sound (do not play it before), runs `ready` when an ad is ready or
// shows the tip "No Ads", and in both cases asks the SDK for the video. When the SDK
// reports the reward (onReward), on the main thread at the start of a later frame, `pay`
// runs: send the panel's Click event, change the player record, queue the events that
// redraw (EventManager::MainThreadDispatchEvent). It runs even when the panel that asked
// has been destroyed since, because the player watched the ad; so it must touch nothing
// of the panel. Then `show` runs, only while the owner still exists: what the panel itself
// does with the reward. Any step may be empty.
//
// Interstitial gate, for a close, continue or no-thanks button, after its button sound:
//   AdGates::Interstitial(CustomEventName::InterstitialCashBonus);
// shows an interstitial when the player is above level 5, not organic and one is ready;
// when it closes the event goes out with the value "1" (an empty name sends nothing).
// The panel goes on at once; the gate does not wait for the ad.
#include <functional>
#include <string>
#include <string_view>

struct PlayerData;
namespace tt {
class Component;
}

struct RewardSteps {
  std::function<void()> ready{};
  std::function<void()> pay{};
  std::function<void()> show{};
};

struct RewardedAdOptions {
  bool buttonSound = true;  // false: the skin try-out, which plays none
};

struct InterstitialOptions {
  bool levelCondition = true;  // false: no level condition (the sign-in panel's close)
  bool halfChance = false;     // true: only when a whole number drawn from 0 and 1 is 0
};

// What the gates use of the rest of the game; by default the panel manager's sound
// player and tips, DataManager's record and the game's random source. Tests replace it.
struct AdGateServices {
  std::function<void()> playButtonSound;
  std::function<void(const std::string&)> showTips;
  std::function<const PlayerData&()> player;
  std::function<int(int lo, int hiExclusive)> randomRange;

  static AdGateServices Game();
};

class AdGates {
 public:
  AdGates() = delete;

  static void RewardedAd(const tt::Component& owner, RewardSteps steps, RewardedAdOptions options = {});
  // Whether an interstitial was asked for.
  static bool Interstitial(std::string_view closedEvent, InterstitialOptions options = {});

  // Replaces the services (tests); Use(AdGateServices::Game()) puts the game's back.
  static void Use(AdGateServices services);

  static constexpr int interstitialAboveLevel = 5;
};
