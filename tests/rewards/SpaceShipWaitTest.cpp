/*
 * Drives the wait without a scene: Set draws its seconds from a seeded generator, then each Step
 * takes one frame's time off, unless the player is organic or the flag is set, and returns true
 * once below zero.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"
#include "rewards/UISpaceShip.h"

TEST(SpaceShipWait, IsAWholeNumberOfSecondsFromFortyToEighty) {
  tt::Random random(11);
  std::set<float> seen;
  SpaceShipWait wait;
  // With 41 possible values, 4000 even draws give each about 98 hits, and the fixed seed repeats
  // the same draws on every run.
  for (int i = 0; i < 4000; ++i) {
    wait.Set(random);
    ASSERT_GE(wait.seconds, 40.0f);
    ASSERT_LE(wait.seconds, 80.0f);
    ASSERT_EQ(wait.seconds, static_cast<float>(static_cast<int>(wait.seconds)));
    seen.insert(wait.seconds);
  }
  // Both ends can be drawn.
  EXPECT_TRUE(seen.count(40.0f));
  EXPECT_TRUE(seen.count(80.0f));
}

TEST(SpaceShipWait, TheFlightStartsOnTheFirstFrameBelowZeroAndOnlyWhenTheWaitRuns) {
  struct Case {
    const char* what;
    float seconds;
    float dt;
    bool organic;
    bool flagSet;
    bool starts;
    float left;
  };
  // Halves and quarters are exact in binary floats, so 0.5 - 0.5 lands on exactly 0 and really
  // tests the boundary.
  const Case cases[] = {
      {"still waiting", 1.0f, 0.5f, false, false, false, 0.5f},
      {"exactly 0 is still a wait", 0.5f, 0.5f, false, false, false, 0.0f},
      {"a wait of 0 drops below on the next frame", 0.0f, 0.25f, false, false, true, -0.25f},
      {"below 0 after the frame", 0.25f, 0.5f, false, false, true, -0.25f},
      {"an organic player's wait stands still", 0.25f, 0.5f, true, false, false, 0.25f},
      {"no wait while a flight or its cash panel is under way", 0.25f, 0.5f, false, true, false, 0.25f},
      {"a wait already below 0 starts again at once when the flag clears", -0.25f, 0.5f, false, false, true, -0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpaceShipWait wait{c.seconds};
    EXPECT_EQ(wait.Step(c.dt, c.organic, c.flagSet), c.starts);
    EXPECT_FLOAT_EQ(wait.seconds, c.left);
  }
}

TEST(SpaceShipWait, FirstFlightOfASixtiethFrameLoopComesWithinItsWholeSecond) {
  tt::Random random(3);
  SpaceShipWait wait;
  wait.Set(random);
  const float drawn = wait.seconds;
  int frames = 0;
  while (!wait.Step(1.0f / 60, false, false)) ++frames;
  // The loop does not count the Step that returned true, hence the + 1. A wait of 40 ideally
  // reaches 0 at step 2400 and starts at 2401, about 40.017 s.
  const float elapsed = (frames + 1) / 60.0f;
  EXPECT_GT(elapsed, drawn);
  EXPECT_LT(elapsed, drawn + 2.0f / 60);
}
