// The level-use table: building it, the layout of a starting level, the count at an
// advance, and the draw with its threshold.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "PlayTestUtil.h"
#include "data/LevelManager.h"
#include "support/LogCapture.h"

using namespace playtest;

namespace {
LevelUseTable Table(int layouts, int count = 0) {
  LevelUseTable t;
  for (int k = 1; k <= layouts; ++k) t.emplace(k, LevelUseData{k, count, {}});
  return t;
}
}  // namespace

TEST(PickLayoutId, SkipsTheFirst36Candidates) {
  LevelUseTable table = Table(135);
  table[1].lvUsedTimes = 1;
  tt::Random rng(1);
  std::set<int> drawn;
  for (int i = 0; i < 3000; ++i) {
    int threshold = 0;
    drawn.insert(PickLayoutId(table, threshold, PlayRandom{&rng}));
    EXPECT_EQ(threshold, 0);
  }
  EXPECT_EQ(*drawn.begin(), 38);
  EXPECT_EQ(*drawn.rbegin(), 135);
  EXPECT_EQ(drawn.size(), 98u);
}

TEST(PickLayoutId, RaisesTheThresholdUntilEnoughQualify) {
  tt::Random rng(2);
  {
    // Every count above the threshold: it rises to the smallest count, at once.
    LevelUseTable table = Table(135, 1000000);
    int threshold = 0;
    int k = PickLayoutId(table, threshold, PlayRandom{&rng});
    EXPECT_EQ(threshold, 1000000);
    EXPECT_GE(k, 37);
  }
  {
    // Only the first 30 layouts unused: too few to skip 36, so the used ones come in.
    LevelUseTable table = Table(135, 2);
    for (int k = 1; k <= 30; ++k) table[k].lvUsedTimes = 0;
    int threshold = 0;
    int k = PickLayoutId(table, threshold, PlayRandom{&rng});
    EXPECT_EQ(threshold, 2);
    EXPECT_GE(k, 37);
  }
  {
    // Layouts 37 … 135 used once, 1 … 36 not: threshold 1 brings them all back.
    LevelUseTable table = Table(135, 1);
    for (int k = 1; k <= 36; ++k) table[k].lvUsedTimes = 0;
    int threshold = 0;
    for (int i = 0; i < 200; ++i) EXPECT_GE(PickLayoutId(table, threshold, PlayRandom{&rng}), 37);
    EXPECT_EQ(threshold, 1);
  }
}

TEST(PickLayoutId, SmallAndEmptyTables) {
  tt::Random rng(3);
  LogCapture log;
  LevelUseTable table = Table(10);
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) {
    int threshold = 0;
    drawn.insert(PickLayoutId(table, threshold, PlayRandom{&rng}));
  }
  EXPECT_EQ(drawn.size(), 10u) << "with 36 layouts or fewer, any of them";
  EXPECT_FALSE(log.Warnings().empty()) << "a small table is reported";
  log.Clear();
  int threshold = 0;
  EXPECT_EQ(PickLayoutId(LevelUseTable{}, threshold, PlayRandom{&rng}), 1);
  EXPECT_FALSE(log.Errors().empty()) << "an empty table is an error";
}

TEST(LevelManagerRules, LayoutOfAStartingLevel) {
  LevelManager m;
  m.dicLevel() = Table(135);
  tt::Random rng(4);
  int realLv = 1, threshold = 0;
  m.LevelId = 17;
  EXPECT_EQ(m.LayoutForLevel(35, realLv, threshold, PlayRandom{&rng}), 35);
  EXPECT_EQ(m.LayoutForLevel(36, realLv, threshold, PlayRandom{&rng}), 17);
  EXPECT_EQ(realLv, 1) << "nothing drawn";
  for (int bad : {136, 0, -4}) {
    m.LevelId = bad;
    int k = m.LayoutForLevel(50, realLv, threshold, PlayRandom{&rng});
    EXPECT_GE(k, 37) << bad;
    EXPECT_EQ(m.LevelId, k);
    EXPECT_EQ(realLv, k);
  }
}

TEST(LevelManagerRules, AdvanceCountsAUseBeyondLevel35) {
  LevelManager m;
  m.dicLevel() = Table(135);
  tt::Random rng(5);
  int realLv = 1, threshold = 0;
  m.CountLevelUse(35, realLv, threshold, PlayRandom{&rng});
  EXPECT_EQ(m.dicLevel()[1].lvUsedTimes, 0) << "levels up to 35 leave the table";
  EXPECT_EQ(m.LevelId, 1);

  LogCapture log;
  m.CountLevelUse(36, realLv, threshold, PlayRandom{&rng});
  EXPECT_EQ(m.dicLevel()[1].lvUsedTimes, 1) << "the fresh player's layout 1 counts one use";
  EXPECT_TRUE(log.Warnings().empty()) << "a counted use is nothing to report";
  EXPECT_GE(m.LevelId, 37);
  EXPECT_EQ(realLv, m.LevelId);

  // A layout that is not in the table (left out for a bad slot count): no count, a new draw.
  m.dicLevel().erase(m.LevelId);
  int gone = m.LevelId;
  log.Clear();
  m.CountLevelUse(37, realLv, threshold, PlayRandom{&rng});
  EXPECT_FALSE(log.Warnings().empty()) << "the missing layout is reported";
  EXPECT_FALSE(m.dicLevel().count(gone));
  EXPECT_TRUE(m.dicLevel().count(m.LevelId));
}

TEST(LevelManagerRules, UseCountSaturates) {
  LevelManager m;
  m.dicLevel() = Table(40);
  m.dicLevel()[1].lvUsedTimes = INT32_MAX;
  int realLv = 1, threshold = 0;
  m.CountLevelUse(40, realLv, threshold);
  EXPECT_EQ(m.dicLevel()[1].lvUsedTimes, INT32_MAX);
}

TEST(LevelManagerRules, TableFromTheShippedLayouts) {
  LevelManager m;
  m.BuildLevelUseTable();
  ASSERT_EQ(m.dicLevel().size(), 135u);
  int expected = 1;
  for (const auto& [key, use] : m.dicLevel()) {
    EXPECT_EQ(key, expected++);
    EXPECT_EQ(use.id, key);
    EXPECT_EQ(use.lvUsedTimes, 0);
    EXPECT_FALSE(use.cardDataList.empty());
  }
  EXPECT_EQ(&LevelManager::Instance(), &LevelManager::Instance());
}

TEST(LevelManagerRules, UnplayableLayoutFallsBackToTheNext) {
  LogCapture log;
  int played = 0;
  auto level = LoadPlayableLevel(0, &played);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(played, 1);
  level = LoadPlayableLevel(135, &played);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(played, 135);
  EXPECT_EQ(level->id, 135);
}

// The pool's size: the most slots among the layouts that can be dealt, whatever the others
// hold; every layout is read once.
TEST(LevelManagerRules, MostTilesDealtCountsOnlyLayoutsThatCanBeDealt) {
  struct Case {
    const char* what;
    std::map<int32_t, LevelData> layouts;  // the others are missing
    int32_t most;
  } cases[] = {
      {"none can be read", {}, 0},
      {"the largest", {{1, FlatLayout(9, 3)}, {70, FlatLayout(198, 10)}, {135, FlatLayout(30, 5)}}, 198},
      {"not a multiple of three", {{1, FlatLayout(9, 3)}, {2, FlatLayout(301, 3)}}, 9},
      {"too few tiles for its kinds", {{1, FlatLayout(12, 3)}, {2, FlatLayout(300, 200)}}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int32_t, int> reads;
    const int32_t most = MostTilesDealtFrom([&](int32_t k) -> std::optional<LevelData> {
      ++reads[k];
      auto it = c.layouts.find(k);
      return it == c.layouts.end() ? std::nullopt : std::optional<LevelData>(it->second);
    });
    EXPECT_EQ(most, c.most);
    EXPECT_EQ(reads.size(), static_cast<std::size_t>(LayoutCount));
    for (const auto& [k, n] : reads) EXPECT_EQ(n, 1) << "layout " << k;
  }
  // The shipped layouts: the largest lays 198 tiles, more than the pool's 128.
  EXPECT_EQ(MostTilesDealt(), 198);
}
