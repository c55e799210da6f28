// The effects layer: particles run on the frame clock, land their flights once, die with
// their element, sleep when idle and leave the game's random numbers alone.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Scene.h"

namespace {

// Every test runs an effects layer on a panel of its own scene and moves time only by ticking that
// scene, so lifetimes and landings follow from tick counts, not from the wall clock. Flights
// report through callbacks into a local counter or flag, which shows whether they landed and how
// often. The layer and its clock are watched from outside, as live particles and as an enabled or
// sleeping component.
class EffectsTest : public ::testing::Test {
 protected:
  // The order of these members matters: each initializer uses the one declared before it.
  tt::Scene scene;
  tt::Element* panel = scene.root()->CreateChild("Panel");
  tt::Effects* fx = tt::AddEffects(panel);
  tt::EffectsClock* clock = fx->element()->Get<tt::EffectsClock>();
  void SetUp() override { scene.Tick(1 / 60.f); }  // the clock starts
};

TEST_F(EffectsTest, ABurstRunsOnTheFrameClockAndTheClockSleepsWhenItEnds) {
  tt::BurstSpec burst;
  burst.count = 10;
  // Equal bounds fix every spark's life at 0.5 s: 20 ticks (0.33 s) leave all ten alive, 40 ticks
  // (0.67 s) leave none.
  burst.lifeMin = burst.lifeMax = 0.5f;
  fx->Burst(burst);
  EXPECT_EQ(fx->live(), 10u);
  EXPECT_TRUE(clock->enabled);
  for (int i = 0; i < 20; ++i) scene.Tick(1 / 60.f);
  EXPECT_EQ(fx->live(), 10u) << "a third of a second in, the sparks still fly";
  for (int i = 0; i < 20; ++i) scene.Tick(1 / 60.f);
  EXPECT_TRUE(fx->idle());
  EXPECT_FALSE(clock->enabled) << "idle, the layer takes no part in the frame";
  fx->Burst(burst);
  scene.Tick(1 / 60.f);
  EXPECT_EQ(fx->live(), 10u) << "a new effect wakes the clock";
}

TEST_F(EffectsTest, ALayerAsleepWhenItsPanelHidesRunsWhenShownAgain) {
  // Hidden while asleep, then shown: the next effect must still move (it froze in place).
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    int landed = 0;
    fx->Fly({tt::ParticleKind::Coin, {0, 0}, {100, 100}, 0, 0.2f, 50, 72, 44, [&] { ++landed; }});
    for (int i = 0; i < 20; ++i) scene.Tick(1 / 60.f);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(fx->idle());
    // The flight took 12 ticks of the 20, so the layer is already idle here. The second round's
    // landing is what proves that it wakes after being hidden.
    panel->SetActive(false);
    scene.Tick(1 / 60.f);
    panel->SetActive(true);
    scene.Tick(1 / 60.f);
  }
}

TEST_F(EffectsTest, FlightsLandOnceAfterDelayAndDurationAndWhenCleared) {
  int landed = 0;
  // Both flights share one counter, in ones and tens, so the total tells which landed: 10 after
  // 0.4 s, 11 after 0.6 s. A second landing would show as 12 or 21.
  fx->Fly({tt::ParticleKind::Coin, {0, 0}, {100, 100}, 0.2f, 0.3f, 50, 72, 44, [&] { ++landed; }});
  fx->Fly({tt::ParticleKind::Coin, {0, 0}, {100, 100}, 0.0f, 0.3f, 50, 72, 44, [&] { landed += 10; }});
  for (int i = 0; i < 24; ++i) scene.Tick(1 / 60.f);  // 0.4 s
  EXPECT_EQ(landed, 10) << "the one without delay has landed, the other is still flying";
  for (int i = 0; i < 12; ++i) scene.Tick(1 / 60.f);
  EXPECT_EQ(landed, 11);
  for (int i = 0; i < 60; ++i) scene.Tick(1 / 60.f);
  EXPECT_EQ(landed, 11) << "each lands once";
  fx->Fly({tt::ParticleKind::Note, {0, 0}, {9, 9}, 0, 1, 0, 72, 44, [&] { landed += 100; }});
  fx->Clear();
  EXPECT_EQ(landed, 111) << "a cleared flight lands at once";
  EXPECT_TRUE(fx->idle());
}

TEST_F(EffectsTest, OffDropsBurstsAndLandsFlightsAtOnce) {
  fx->on = false;
  int landed = 0;
  fx->Burst({});
  fx->Fly({tt::ParticleKind::Coin, {0, 0}, {1, 1}, 0.5f, 1, 0, 72, 44, [&] { ++landed; }});
  EXPECT_TRUE(fx->idle());
  EXPECT_EQ(landed, 1);
}

TEST_F(EffectsTest, LeaveTheGamesRandomNumbersAndDieWithTheirPanel) {
  tt::Random::SeedGlobal(7);
  const int expected = tt::Random::Global().Range(0, 1 << 30);
  // The same seed again: the next draw equals the expected one only if the burst took nothing from
  // the global generator.
  tt::Random::SeedGlobal(7);
  fx->Burst({});
  EXPECT_EQ(tt::Random::Global().Range(0, 1 << 30), expected);
  bool landed = false;
  fx->Fly({tt::ParticleKind::Coin, {0, 0}, {1, 1}, 0, 1, 0, 72, 44, [&] { landed = true; }});
  panel->Destroy();
  scene.Tick(1 / 60.f);
  // Longer than the flight's whole second, so a flight that had outlived the panel would land
  // here.
  scene.Tick(2.0f);
  EXPECT_FALSE(landed) << "a destroyed panel's flights end with it";
}

}  // namespace
