// The deal: kinds cycled over the triples, the three reward tiles, level 1's plain deal,
// and the refusals with the game's log lines.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PlayTestUtil.h"
#include "data/LevelDeal.h"
#include "support/LogCapture.h"

using namespace playtest;

namespace {
// Checks the deal from its parts to the whole: PickKinds draws the kinds, PickRewardIds draws the
// three paying indexes, and GetLevelCubes lays the tiles on the slots of a layout. Seeded
// tt::Random streams, handed over in PlayRandom, make the deals repeatable. A cube's id is its
// dealing index, which from level 2 on need not be the slot it lies on, so the reward checks go by
// id and the slot checks by position in the result.
std::vector<int32_t> AllTypes() {
  std::vector<int32_t> t;
  for (int k = 1; k <= 30; ++k) t.push_back(k);
  return t;
}
}  // namespace

TEST(PickKinds, DrawsDistinctKinds) {
  tt::Random rng(1);
  for (int t : {1, 5, 30}) {
    auto kinds = PickKinds(t, AllTypes(), PlayRandom{&rng});
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(t));
    // A set drops duplicates, so equal sizes mean that no kind was drawn twice.
    EXPECT_EQ(std::set<int32_t>(kinds.begin(), kinds.end()).size(), kinds.size());
  }
  // Asking for 40 kinds when there are 30 gives all 30 and repeats none.
  EXPECT_EQ(PickKinds(40, AllTypes(), PlayRandom{&rng}).size(), 30u);
}

TEST(PickRewardIds, OneInEachThird) {
  tt::Random rng(2);
  for (int n : {3, 9, 30, 31, 99}) {
    for (int i = 0; i < 200; ++i) {
      auto r = PickRewardIds(n, PlayRandom{&rng});
      ASSERT_EQ(r.size(), 3u);
      // Integer division leaves the remainder to the last third: for 31 tiles the ranges are 0 to
      // 9, 10 to 19 and 20 to 30.
      int third = n / 3;
      EXPECT_GE(r[0], 0);
      EXPECT_LT(r[0], third);
      EXPECT_GE(r[1], third);
      EXPECT_LT(r[1], 2 * third);
      EXPECT_GE(r[2], 2 * third);
      EXPECT_LT(r[2], n);
    }
  }
  // Two tiles would make thirds of size 0, with no index to draw, so the result is empty.
  EXPECT_TRUE(PickRewardIds(2).empty());
}

TEST(GetLevelCubes, ThreeSlotsOneKindAllPayFromLevelTwo) {
  tt::Random rng(3);
  auto cubes = GetLevelCubes(FlatLayout(3, 1), 2, AllTypes(), PlayRandom{&rng});
  ASSERT_EQ(cubes.size(), 3u);
  for (const auto& c : cubes) {
    EXPECT_EQ(c.size, cubes[0].size);
    // With three tiles each third is one index wide, so the rewards must fall on 0, 1 and 2, and
    // the middle one is the coin. The slots are still shuffled, hence the check by id.
    EXPECT_EQ(c.rewardType, c.id == 1 ? RewardType::Coin : RewardType::Cash) << "dealing index " << c.id;
  }
}

TEST(GetLevelCubes, FewerKindsThanTriplesAreCycledInDrawingOrder) {
  tt::Random rng(4);
  auto cubes = GetLevelCubes(FlatLayout(30, 4), 1, AllTypes(), PlayRandom{&rng});
  ASSERT_EQ(cubes.size(), 30u);
  // Level 1 is not permuted, so triple i sits on slots 3i … 3i+2.
  std::vector<int32_t> tripleKinds;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(cubes[3 * i].size, cubes[3 * i + 1].size);
    EXPECT_EQ(cubes[3 * i].size, cubes[3 * i + 2].size);
    tripleKinds.push_back(cubes[3 * i].size);
  }
  // Four kinds repeat with period 4: triple 4 has the kind of triple 0, and triple 9 that of
  // triple 5.
  for (int i = 4; i < 10; ++i) EXPECT_EQ(tripleKinds[i], tripleKinds[i - 4]);
  std::map<int32_t, int> triples;
  for (int32_t k : tripleKinds) ++triples[k];
  // Ten triples over four kinds make two full rounds with two triples left over, which go to the
  // first two kinds drawn.
  EXPECT_EQ(triples[tripleKinds[0]], 3);
  EXPECT_EQ(triples[tripleKinds[1]], 3);
  EXPECT_EQ(triples[tripleKinds[2]], 2);
  EXPECT_EQ(triples[tripleKinds[3]], 2);
}

TEST(GetLevelCubes, LevelOneIsInSlotOrderWithoutRewards) {
  tt::Random rng(5);
  LevelData level = FlatLayout(9, 3);
  auto cubes = GetLevelCubes(level, 1, AllTypes(), PlayRandom{&rng});
  ASSERT_EQ(cubes.size(), 9u);
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(cubes[j].id, j);
    EXPECT_EQ(cubes[j].rewardType, RewardType::None);
    EXPECT_EQ(cubes[j].cd, level.lstCD[j]);
    EXPECT_EQ(cubes[j].lastCd, level.lstCD[j]);
  }
  // Nine slots make three triples for three kinds, so no kind comes twice: slots 0 to 2 share one
  // and slot 3 starts the next.
  EXPECT_EQ(cubes[0].size, cubes[2].size);
  EXPECT_NE(cubes[2].size, cubes[3].size);
}

TEST(GetLevelCubes, FromLevelTwoThreeRewardsOnRandomSlots) {
  tt::Random rng(6);
  LevelData level = FlatLayout(30, 10);
  std::set<int> slotsPaying;
  for (int deal = 0; deal < 50; ++deal) {
    auto cubes = GetLevelCubes(level, 7, AllTypes(), PlayRandom{&rng});
    int cash = 0, coin = 0;
    for (std::size_t j = 0; j < cubes.size(); ++j) {
      EXPECT_EQ(cubes[j].cd, level.lstCD[j]) << "the j-th tile sits on slot j";
      if (cubes[j].rewardType == RewardType::Cash) {
        ++cash;
        EXPECT_TRUE(cubes[j].id < 10 || cubes[j].id >= 20) << "cash in the first or last third";
      }
      if (cubes[j].rewardType == RewardType::Coin) {
        ++coin;
        EXPECT_TRUE(cubes[j].id >= 10 && cubes[j].id < 20);
      }
      if (cubes[j].rewardType != RewardType::None) slotsPaying.insert(static_cast<int>(j));
    }
    EXPECT_EQ(cash, 2);
    EXPECT_EQ(coin, 1);
  }
  // The 50 deals place 150 rewards on 30 slots, so reaching more than 20 different slots leaves a
  // wide margin for chance.
  EXPECT_GT(slotsPaying.size(), 20u) << "the permutation spreads the rewards over the slots";
}

TEST(GetLevelCubes, RefusalsAndBoundedKindCounts) {
  struct Case {
    int slots, typeCount;
    std::size_t dealt;
    bool reported;       // a warning says the layout is faulty
    const char* quoted;  // the line the game's design gives for it, if any
  } cases[] = {
      {10, 2, 0, true, "关卡item数量不对，不是3的倍数"},
      {9, 4, 0, true, "关卡item数量不对，可设置type数量不足"},
      {9, 3, 9, false, nullptr},  // n/3 kinds are accepted
      {9, 0, 9, true, nullptr},
      {9, -7, 9, true, nullptr},
      {99, 33, 99, true, nullptr},
      {0, 0, 0, true, nullptr},
  };
  for (const auto& c : cases) {
    LogCapture log;
    tt::Random rng(7);
    // Nine slots make three triples, so four kinds cannot all appear and the deal is refused,
    // while three just fit. A count below 1 is dealt as one kind, with a warning. 99 slots ask for
    // 33 kinds where AllTypes has 30, which is dealt with a warning as well. An empty layout gives
    // an empty deal.
    auto cubes = GetLevelCubes(FlatLayout(c.slots, c.typeCount), 3, AllTypes(), PlayRandom{&rng});
    EXPECT_EQ(cubes.size(), c.dealt) << c.slots << " slots, typeCount " << c.typeCount;
    EXPECT_EQ(!log.Warnings().empty(), c.reported) << c.slots << " slots, typeCount " << c.typeCount;
    if (c.quoted) {
      EXPECT_TRUE(log.Has(c.quoted)) << c.quoted;
    }
    // The empty layout also has typeCount 0, so the check for cubes comes first: cubes[0] would
    // not exist.
    if (c.typeCount < 1 && !cubes.empty()) {
      for (const auto& t : cubes) EXPECT_EQ(t.size, cubes[0].size) << "one kind";
    }
  }
  LogCapture log;
  EXPECT_TRUE(GetLevelCubes(FlatLayout(9, 3), 3, {}).empty());
  EXPECT_FALSE(log.Errors().empty()) << "no kinds to deal is an error";
}

TEST(GetLevelCubes, SameStreamSameDeal) {
  LevelData level = FlatLayout(60, 12);
  // Two generators with one seed are needed. A single one shared by both calls would have moved on
  // after the first deal.
  tt::Random a(99), b(99);
  EXPECT_EQ(GetLevelCubes(level, 9, AllTypes(), PlayRandom{&a}), GetLevelCubes(level, 9, AllTypes(), PlayRandom{&b}));
}
