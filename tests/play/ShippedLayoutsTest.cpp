// Every shipped layout passes the layout check, reads the same through the game's reader,
// and deals at the levels it is played at.
#include <gtest/gtest.h>

#include <set>

#include "data/LevelDeal.h"
#include "data/LevelJson.h"
#include "data/LevelManager.h"
#include "data/PlayTestUtil.h"
#include "platform/res/ResourceRoot.h"
#include "play/LayoutCheck.h"
#include "support/LogCapture.h"

using namespace playtest;

TEST(ShippedLayouts, AllPassTheCheck) {
  // ADD_FAILURE does not stop the test, so one run reports each fault the check returns.
  auto faults = CheckLayoutFolder(tt::res::Root() / "DataFile", LayoutCount);
  for (const auto& f : faults) ADD_FAILURE() << f;
}

TEST(ShippedLayouts, LevelOneIsTheBeginnersBoard) {
  auto level = LoadLevelData(1);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->lstCD.size(), 9u);
  EXPECT_EQ(level->typeCount, 3);
  for (const auto& s : level->lstCD) EXPECT_TRUE(s.ids.empty()) << "every guide hint points at a tappable tile";
}

TEST(ShippedLayouts, EveryLayoutDealsWithoutALogLine) {
  std::vector<int32_t> allTypes;
  for (int k = 1; k <= 30; ++k) allTypes.push_back(k);
  for (int k = 1; k <= LayoutCount; ++k) {
    // Created anew for each layout and before loading, so warnings from both reading and dealing
    // count against layout k.
    LogCapture log;
    auto level = LoadLevelData(k);
    ASSERT_TRUE(level) << k;
    // Seeding with the layout number makes a failing deal repeatable without running the earlier
    // layouts.
    tt::Random rng(static_cast<uint64_t>(k));
    // Layouts up to StoryLevelCount are dealt at their own number, later ones at level 40.
    auto cubes = GetLevelCubes(*level, k <= StoryLevelCount ? k : 40, allTypes, PlayRandom{&rng});
    EXPECT_EQ(cubes.size(), level->lstCD.size()) << k;
    std::set<int32_t> kinds;
    for (const auto& c : cubes) kinds.insert(c.size);
    // The set drops duplicates: layout 1, with nine tiles and a typeCount of 3, must leave three
    // entries.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(level->typeCount)) << k;
    const auto warnings = log.Warnings();
    EXPECT_TRUE(warnings.empty()) << k << ": " << (warnings.empty() ? "" : warnings[0]);
  }
}
