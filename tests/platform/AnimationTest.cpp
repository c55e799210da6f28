// Animations and timed sequences on the frame loop's time.
#include <gtest/gtest.h>

#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

class AnimationTest : public ::testing::Test {
 protected:
  tt::Scene scene;
  tt::Element* e = scene.root()->CreateChild("E");
};

TEST_F(AnimationTest, ADelayEndingMidFrameHandsItsLeftoverTimeToTheAnimation) {
  scene.tweens().MoveLocal(e, {100, 0}, 1.0f).Delay(0.5f).SetEase(tt::Ease::Linear);
  scene.Tick(0.4f);
  EXPECT_FLOAT_EQ(e->LocalPosition().x, 0);
  scene.Tick(0.2f);  // 0.1 s past the delay
  EXPECT_NEAR(e->LocalPosition().x, 10, 1e-3);
  bool done = false;
  scene.tweens().Kill(e, false);
  scene.tweens().Rotate(e, 720, 1.0f).SetEase(tt::Ease::Linear).OnComplete([&] { done = true; });
  scene.Tick(0.5f);
  EXPECT_NEAR(e->localRotation, 360, 1e-3) << "rotation goes beyond a full turn";
  scene.Tick(0.75f);  // overshoot: lands exactly on the end, completes once
  EXPECT_FLOAT_EQ(e->localRotation, 720);
  EXPECT_TRUE(done);
}

TEST_F(AnimationTest, KillWithAndWithoutCompletion) {
  auto* img = e->AddComponent<tt::Image>();
  int completed = 0;
  scene.tweens().Fade(img, 0, 1.0f).SetEase(tt::Ease::Linear).OnComplete([&] { ++completed; });
  scene.tweens().Scale(e, {3, 3}, 1.0f).OnComplete([&] { ++completed; });
  scene.Tick(0.5f);
  scene.tweens().Kill(e, false);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-3) << "stops where it is";
  EXPECT_EQ(completed, 0);
  scene.tweens().Scale(e, {3, 3}, 1.0f).OnComplete([&] { ++completed; });
  scene.tweens().Kill(e, true);
  EXPECT_EQ(e->localScale, (tt::Vec2{3, 3})) << "jumps to its end";
  EXPECT_EQ(completed, 1);
  scene.Tick(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, ValueAnimationCallsItsSetterEachStep) {
  std::vector<float> seen;
  scene.tweens().Value(e, 0, 10, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(tt::Ease::Linear);
  for (int i = 0; i < 4; ++i) scene.Tick(0.25f);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[1], 5, 1e-3);
  EXPECT_FLOAT_EQ(seen.back(), 10);
}

TEST_F(AnimationTest, SequencesWaitRepeatAndStopByOwnerAndName) {
  int waits = 0, repeats = 0;
  int owner = 0;
  scene.sequences().Wait(&owner, "once", 1.0f, [&] { ++waits; });
  scene.sequences().Repeat(&owner, "tick", 1.0f, [&] { ++repeats; });
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(repeats, 1);
  scene.Tick(2.0f);  // a long frame owes two repeats
  EXPECT_EQ(repeats, 3);
  scene.sequences().Stop(&owner, "tick");
  scene.Tick(5.0f);
  EXPECT_EQ(repeats, 3);
  // Starting a sequence of the same owner and name replaces it.
  scene.sequences().Wait(&owner, "once", 1.0f, [&] { waits += 10; });
  scene.sequences().Wait(&owner, "once", 2.0f, [&] { waits += 100; });
  scene.Tick(1.5f);
  EXPECT_EQ(waits, 1);
  scene.Tick(1.0f);
  EXPECT_EQ(waits, 101);
}

}  // namespace
