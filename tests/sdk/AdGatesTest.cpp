// The rewarded-ad gate and the interstitial gate as panels use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <memory>

#include "data/PlayerData.h"
#include "platform/ui/Component.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"
#include "tests/sdk/Describe.h"
#include "tests/sdk/FakeBridge.h"

using namespace QuorvaSDK;

namespace {

// The panel that pressed the ad button.
struct AskingPanel : tt::Component {
  const char* TypeName() const override { return "AskingPanel"; }
};

// Replaces the services the gates use with recorders, so sounds, tips and random draws can be
// checked without the game. The calls that reach the SDK are seen through the fake bridge.
class SdkAdGates : public testing::Test {
 protected:
  void SetUp() override {
    AdGateServices s;
    s.playButtonSound = [this] { ++sounds; };
    s.showTips = [this](const std::string& text) { tips.push_back(text); };
    // Hands out a reference to the fixture's own record, so a test can change level or isOrganic
    // after SetUp() and the gate sees it.
    s.player = [this]() -> const PlayerData& { return player; };
    // Keeps the range that was asked for and returns the value the test chose, which makes the
    // half chance predictable.
    s.randomRange = [this](int lo, int hi) {
      draws.emplace_back(lo, hi);
      return nextDraw;
    };
    AdGates::Use(std::move(s));
  }
  // The services are shared by all callers and the recorders capture this fixture, so the game's
  // own must be back before it is destroyed.
  void TearDown() override { AdGates::Use(AdGateServices::Game()); }

  sdktest::ScopedFakeBridge bridge;
  PlayerData player;
  int sounds = 0;
  std::vector<std::string> tips;
  std::vector<std::pair<int, int>> draws;
  int nextDraw = 0;
  AskingPanel panel;
};

TEST_F(SdkAdGates, NoAdReadyShowsTheTipAndStillRequestsTheVideo) {
  bool ready = false, rewarded = false;
  AdGates::RewardedAd(panel, {.ready = [&] { ready = true; }, .pay = [&] { rewarded = true; }});
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(tips, (std::vector<std::string>{"No Ads"}));
  EXPECT_FALSE(ready);
  // The gate asks whether an ad is ready and calls for the video even after a no. Only the ready
  // step depends on the answer.
  EXPECT_EQ(bridge->Methods(), (std::vector<std::string>{"RewardAdIsReady", "ShowRewardVideoAd"}));
  EXPECT_FALSE(rewarded);
}

TEST_F(SdkAdGates, AReadyAdRunsTheReadyStepAndTheRewardOnlyOnOnReward) {
  bridge->rewardReady = true;
  std::vector<std::string> steps;
  AdGates::RewardedAd(panel, {.ready = [&] { steps.push_back("ready"); },
                              .pay = [&] { steps.push_back("pay"); },
                              .show = [&] { steps.push_back("show"); }});
  EXPECT_TRUE(tips.empty());
  // The ready step runs during the press itself, while pay and show wait for the SDK's report.
  EXPECT_EQ(steps, (std::vector<std::string>{"ready"}));
  auto listener = bridge->LastListener<OnRewardListener>("ShowRewardVideoAd");
  ASSERT_TRUE(listener);
  EXPECT_TRUE(listener->Invoke("onReward", {}));
  EXPECT_EQ(steps, (std::vector<std::string>{"ready", "pay", "show"}));
}

TEST_F(SdkAdGates, AnAdThatPaysAfterItsPanelIsGonePaysAndTouchesNothingOfThePanel) {
  bridge->rewardReady = true;
  int paid = 0, shown = 0;
  auto gone = std::make_unique<AskingPanel>();
  // The two steps are split by what they may touch: pay must not need the panel, and show is
  // dropped once the panel is gone. A step left out, like ready here, is skipped.
  AdGates::RewardedAd(*gone, {.pay = [&] { ++paid; }, .show = [&] { ++shown; }});
  gone.reset();  // the panel is destroyed while the ad plays
  bridge->LastListener<OnRewardListener>("ShowRewardVideoAd")->onReward();
  EXPECT_EQ(paid, 1) << "the player watched the ad";
  EXPECT_EQ(shown, 0);
}

TEST_F(SdkAdGates, EachPressBuildsItsOwnRewardListener) {
  int first = 0, second = 0;
  AdGates::RewardedAd(panel, {.pay = [&] { ++first; }});
  auto a = bridge->LastListener<OnRewardListener>("ShowRewardVideoAd");
  AdGates::RewardedAd(panel, {.pay = [&] { ++second; }});
  auto b = bridge->LastListener<OnRewardListener>("ShowRewardVideoAd");
  // Both pointers are held, so the listeners are alive together and different addresses mean
  // different objects. A shared listener would pay the wrong press.
  ASSERT_NE(a, b);
  b->onReward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SdkAdGates, TheTryOutVariantPlaysNoSound) {
  // No steps are given at all, and the gate still shows its tip and requests the video.
  AdGates::RewardedAd(panel, {}, RewardedAdOptions{.buttonSound = false});
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(tips, (std::vector<std::string>{"No Ads"}));
  EXPECT_EQ(bridge->Methods().back(), "ShowRewardVideoAd");
}

// One row of the interstitial table. The draw matters only with halfChance set, where 0 wins and 1
// loses.
struct InterstitialCase {
  const char* name;
  int level;
  bool organic;
  bool ready;
  InterstitialOptions options;
  int draw;
  bool shown;
};

class SdkAdGatesInterstitial : public SdkAdGates, public testing::WithParamInterface<InterstitialCase> {};

// The rows change one condition at a time around a passing one: level 6 passes and level 5 does
// not. Lifting the level condition lets level 1 through, but an organic player is still refused.
TEST_P(SdkAdGatesInterstitial, ShowsOnlyWhenEveryConditionHolds) {
  const InterstitialCase& c = GetParam();
  player.level = c.level;
  player.isOrganic = c.organic;
  bridge->interstitialReady = c.ready;
  nextDraw = c.draw;
  EXPECT_EQ(AdGates::Interstitial(CustomEventName::InterstitialCashBonus, c.options), c.shown);
  const auto methods = bridge->Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "ShowInterstitialAd"), c.shown ? 1 : 0);
  EXPECT_EQ(sounds, 0);  // the panel played it before the gate
  EXPECT_TRUE(tips.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdkAdGatesInterstitial,
    testing::Values(
        InterstitialCase{"level5", 5, false, true, {}, 0, false},
        InterstitialCase{"level6", 6, false, true, {}, 0, true},
        InterstitialCase{"organic", 30, true, true, {}, 0, false},
        InterstitialCase{"notReady", 6, false, false, {}, 0, false},
        InterstitialCase{"noLevelCondition", 1, false, true, {.levelCondition = false}, 0, true},
        InterstitialCase{"noLevelConditionOrganic", 1, true, true, {.levelCondition = false}, 0, false},
        InterstitialCase{"chanceWon", 1, false, true, {.levelCondition = false, .halfChance = true}, 0, true},
        InterstitialCase{"chanceLost", 1, false, true, {.levelCondition = false, .halfChance = true}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkAdGates, Level5NeverAsksTheSdk) {
  player.level = 5;
  player.isOrganic = false;
  bridge->interstitialReady = true;
  AdGates::Interstitial(CustomEventName::InterstitialLevelUP);
  // An interstitial is ready, yet not even the readiness question is sent, so the level is tested
  // before the bridge is used.
  EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(SdkAdGates, TheChanceIsDrawnFromZeroAndOneForNonOrganicPlayersOnly) {
  player.isOrganic = true;
  AdGates::Interstitial("", {.levelCondition = false, .halfChance = true});
  // An organic player is turned away before the draw, so no random number is spent.
  EXPECT_TRUE(draws.empty());
  player.isOrganic = false;
  AdGates::Interstitial("", {.levelCondition = false, .halfChance = true});
  // The upper bound is excluded, so the range 0 to 2 gives 0 or 1. No interstitial is ready here,
  // so the draw does not wait for that answer.
  EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(SdkAdGates, TheClosedCallbackSendsThePanelsEventOrNothing) {
  player.level = 6;
  player.isOrganic = false;
  bridge->interstitialReady = true;
  AdGates::Interstitial(CustomEventName::InterstitialTurntable);
  auto sends = bridge->LastListener<OnIntersListener>("ShowInterstitialAd");
  AdGates::Interstitial("");
  auto silent = bridge->LastListener<OnIntersListener>("ShowInterstitialAd");
  AdGates::Interstitial(CustomEventName::InterstitialTurntable);
  // The same event name gives back the same listener, even with another name used in between.
  EXPECT_EQ(bridge->LastListener<OnIntersListener>("ShowInterstitialAd"), sends);  // built once, reused
  // The recorded calls held the listeners too. The local pointers keep them alive, and the emptied
  // list then shows just what closing sends.
  bridge->calls.clear();
  silent->onClosed();
  EXPECT_TRUE(bridge->calls.empty());
  sends->onClosed();
  ASSERT_EQ(bridge->calls.size(), 1u);
  EXPECT_EQ(sdktest::Describe(bridge->calls[0].args), "'CUSTOM'; 'InterstitialTurntable'; '1'");
}

}  // namespace
