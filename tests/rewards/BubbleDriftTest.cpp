// The bubble's drift: it keeps its course inside the box, re-aims every five seconds
// towards the middle, and is turned back at each edge it passes.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "rewards/UIBtnBubble.h"

namespace {

struct Range {
  float lo, hi;
};

TEST(BubbleDrift, ReaimsOnItsTimerAndAtTheEdges) {
  struct Case {
    const char* what;
    tt::Vec2 at;
    float timer;
    Range vx, vy;
  };
  const Range kept{7, 7};
  for (const Case c : {
           Case{"inside, on course", {50, 10}, 3, kept, kept},
           Case{"timer out, left half, below", {-10, -5}, 0, {20, 100}, {10, 50}},
           Case{"timer out exactly at the centre: left and up", {0, 0}, 0, {-100, -20}, {10, 50}},
           Case{"timer out, upper half", {10, 5}, -0.1f, {-100, -20}, {-50, 10}},
           Case{"timer out past an edge: no edge test", {200, 0}, 0, {-100, -20}, {10, 50}},
           Case{"left edge", {-180, -10}, 3, {20, 100}, {10, 50}},
           Case{"right edge", {180, 10}, 3, {-100, -20}, {-50, 10}},
           Case{"bottom edge", {-20, -35}, 3, {20, 100}, {10, 50}},
           Case{"top edge", {20, 35}, 3, {-100, -20}, {-50, -10}},
           Case{"right and top at once", {200, 40}, 3, {-100, -20}, {-50, -10}},
       }) {
    SCOPED_TRACE(c.what);
    for (int draw = 0; draw < 50; ++draw) {
      UIBtnBubble bubble;
      bubble.velocity = {7, 7};
      bubble.reaimTimer = c.timer;
      const float dt = 0.5f;
      const tt::Vec2 to = bubble.Drift(c.at, dt);
      EXPECT_GE(bubble.velocity.x, c.vx.lo);
      EXPECT_LE(bubble.velocity.x, c.vx.hi);
      EXPECT_GE(bubble.velocity.y, c.vy.lo);
      EXPECT_LE(bubble.velocity.y, c.vy.hi);
      const bool reaimed = c.vx.lo != kept.lo;
      EXPECT_FLOAT_EQ(bubble.reaimTimer, (reaimed ? UIBtnBubble::reaimSeconds : c.timer) - dt);
      EXPECT_FLOAT_EQ(to.x, c.at.x + bubble.velocity.x * dt);
      EXPECT_FLOAT_EQ(to.y, c.at.y + bubble.velocity.y * dt);
    }
  }
}

TEST(BubbleDrift, AStillBubbleWaitsForItsTimer) {
  UIBtnBubble bubble;
  tt::Vec2 at{0, 0};
  for (int frame = 0; frame < 299; ++frame) at = bubble.Drift(at, 1.0f / 60);
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 0);
  for (int frame = 0; frame < 3; ++frame) at = bubble.Drift(at, 1.0f / 60);
  EXPECT_LT(bubble.velocity.x, 0) << "from the centre it heads left";
  EXPECT_GT(bubble.velocity.y, 0) << "and up";
}

}  // namespace
