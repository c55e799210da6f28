// The wheel's prize table: the hundred draws give the sectors their chances, every landing
// offset stays on the wheel, and each sector pays its own prize within its range.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rewards/TurntableData.h"

namespace {

// A random source that always gives the lowest or always the highest number asked for.
int Lowest(int lo, int) { return lo; }
int Highest(int, int hiExclusive) { return hiExclusive - 1; }

}  // namespace

TEST(TurntableData, TheHundredDrawsGiveEachSectorItsChance) {
  std::map<int, int> draws;
  for (int a = 1; a <= 100; ++a) ++draws[turntable::SectorStart(a)];
  const std::map<int, int> chances{{0, 10}, {45, 15}, {90, 15}, {135, 15}, {180, 15}, {225, 15}, {270, 10}, {315, 5}};
  EXPECT_EQ(draws, chances);
}

TEST(TurntableData, TheLandingOffsetStaysWithinTheWheel) {
  EXPECT_EQ(turntable::DrawSpinAngle(Lowest), 0);
  EXPECT_EQ(turntable::DrawSpinAngle(Highest), 359);
  // Each sector start is drawn, then a place within its 45 degrees.
  int calls = 0;
  auto sectorThenTop = [&calls](int, int hiExclusive) { return ++calls == 1 ? 30 : hiExclusive - 1; };
  EXPECT_EQ(turntable::DrawSpinAngle(sectorThenTop), 134);
}

TEST(TurntableData, EachSectorPaysItsPrizeWithinItsRange) {
  struct Case {
    int angle;
    const char* type;
    int32_t least, most;
  };
  const Case cases[] = {
      {0, "Coin", 10, 50},
      {44, "Coin", 10, 50},
      {45, "Return", 1, 3},
      {89, "Return", 1, 3},
      {90, "Coin", 50, 100},
      {134, "Coin", 50, 100},
      {135, "Refresh", 1, 3},
      {179, "Refresh", 1, 3},
      {180, "Coin", 100, 150},
      {224, "Coin", 100, 150},
      {225, "Prompt", 1, 3},
      {269, "Prompt", 1, 3},
      {270, "Coin", 150, 200},
      {314, "Coin", 150, 200},
      {315, "Refresh", 3, 5},
      {359, "Refresh", 3, 5},
      // An offset off the wheel is taken round it.
      {360, "Coin", 10, 50},
      {-1, "Refresh", 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const turntable::Prize low = turntable::PrizeFor(c.angle, Lowest);
    const turntable::Prize high = turntable::PrizeFor(c.angle, Highest);
    EXPECT_EQ(low.type, c.type);
    EXPECT_EQ(high.type, c.type);
    EXPECT_EQ(low.count, c.least);
    EXPECT_EQ(high.count, c.most);
  }
}

TEST(TurntableData, PropCountsFollowTheirTenDraws) {
  std::map<int32_t, int> small, big;
  for (int f = 0; f <= 9; ++f) {
    ++small[turntable::SmallPropCount(f)];
    ++big[turntable::BigPropCount(f)];
  }
  EXPECT_EQ(small, (std::map<int32_t, int>{{1, 6}, {2, 3}, {3, 1}}));
  EXPECT_EQ(big, (std::map<int32_t, int>{{3, 7}, {4, 2}, {5, 1}}));
}
