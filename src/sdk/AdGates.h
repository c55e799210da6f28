#pragma once
// The two procedures by which every panel shows ads.
//
// Rewarded-ad gate, for a button that offers a reward for watching an ad:
//   AdGates::RewardedAd(readyStep, rewardStep);
// plays the button sound (do not play it before), runs `readyStep` when an ad is ready
// or shows the tip "No Ads", and in both cases asks the SDK for the video. `rewardStep`
// runs only when the SDK reports the reward (onReward), on the main thread at the start
// of a later frame: send the panel's Click event, change the player record, queue the
// events that redraw (EventManager::MainThreadDispatchEvent). Either step may be empty.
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

  static void RewardedAd(std::function<void()> readyStep, std::function<void()> rewardStep,
                         RewardedAdOptions options = {});
  // Whether an interstitial was asked for.
  static bool Interstitial(std::string_view closedEvent, InterstitialOptions options = {});

  // Replaces the services (tests); Use(AdGateServices::Game()) puts the game's back.
  static void Use(AdGateServices services);

  static constexpr int interstitialAboveLevel = 5;
};
