// The tray's rules: where a tile goes in, which kind has enough tiles, taking a match, and
// the tray moves as the play screen makes them (through the headless level).
#include <gtest/gtest.h>

#include "data/PlayTestUtil.h"
#include "play/LevelSim.h"
#include "play/TrayRules.h"

using namespace playtest;

struct InsertCase {
  const char* tray;
  char tapped;
  std::size_t index;
  const char* afterMove;   // the tray once the tile is in, before a match is taken
  const char* afterMatch;  // the tray once a match is taken
};

class TrayMove : public testing::TestWithParam<InsertCase> {};

TEST_P(TrayMove, InsertsNextToItsKindAndTakesTheTriple) {
  const InsertCase& c = GetParam();
  std::vector<CubeInfo> tray = Tiles(c.tray);
  std::size_t at = TrayInsertIndex(tray, c.tapped - 'A' + 1);
  EXPECT_EQ(at, c.index);
  tray.insert(tray.begin() + static_cast<std::ptrdiff_t>(at), Tile(c.tapped - 'A' + 1, 99));
  EXPECT_EQ(Kinds(tray), c.afterMove);
  std::vector<CubeInfo> match = TakeMatch(tray);
  EXPECT_EQ(Kinds(tray), c.afterMatch);
  EXPECT_EQ(match.size(), std::string(c.afterMove).size() - std::string(c.afterMatch).size());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayMove,
                         testing::Values(InsertCase{"AAB", 'A', 2, "AAAB", "B"},  // the triple goes at once
                                         InsertCase{"AB", 'C', 2, "ABC", "ABC"},  // a new kind at the end
                                         InsertCase{"ABB", 'A', 1, "AABB", "AABB"}, InsertCase{"", 'A', 0, "A", "A"},
                                         InsertCase{"ABBCC", 'B', 3, "ABBBCC", "ACC"},
                                         InsertCase{"AABBCC", 'C', 6, "AABBCCC", "AABB"}));

TEST(FirstKindWithCount, TakesKindsInOrderOfFirstAppearance) {
  struct Case {
    const char* tray;
    int m;
    int kind;
  } cases[] = {{"", 1, 0}, {"BA", 1, 2}, {"BAA", 2, 1}, {"AB", 2, 0}, {"BBAA", 2, 2}, {"CAAA", 3, 1}, {"ABAB", 2, 1}};
  for (const auto& c : cases) EXPECT_EQ(FirstKindWithCount(Tiles(c.tray), c.m), c.kind) << c.tray << " m=" << c.m;
}

TEST(TakeMatch, TakesExactlyTheThreeOfTheKindEvenWhenApart) {
  std::vector<CubeInfo> tray = Tiles("ABACA");
  auto match = TakeMatch(tray);
  EXPECT_EQ(Kinds(match), "AAA");
  EXPECT_EQ(Kinds(tray), "BC");
}

TEST(LevelSimTray, SixTilesWithoutATripleAndASeventhFailsTheLevel) {
  // Seven free tiles of seven kinds, each kind completed by two more tiles elsewhere.
  std::vector<CubeInfo> deal = Tiles("ABCDEFG");
  LevelSim sim(deal);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(sim.Tap(0));
  EXPECT_FALSE(sim.Lost());
  ASSERT_TRUE(sim.Tap(0));
  EXPECT_EQ(sim.Tray().size(), 7u);
  EXPECT_TRUE(sim.Lost());
  EXPECT_FALSE(sim.Tap(0)) << "a full tray takes no more tiles";
}

TEST(LevelSimTray, ASeventhTileThatCompletesATripleIsNoFailure) {
  LevelSim sim(Tiles("AABCDEAF"));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(sim.Tap(0));
  EXPECT_EQ(Kinds(sim.Tray()), "AABCDE");
  ASSERT_TRUE(sim.Tap(0));
  EXPECT_EQ(Kinds(sim.Tray()), "BCDE");
  EXPECT_FALSE(sim.Lost());
}

TEST(LevelSimTray, RewardsArePaidOnceWhenTheTileEntersTheTray) {
  std::vector<CubeInfo> deal = Tiles("AAA");
  deal[0].rewardType = RewardType::Cash;
  deal[1].rewardType = RewardType::Coin;
  LevelSim sim(deal);
  ASSERT_TRUE(sim.Tap(0));
  EXPECT_EQ(sim.Tray()[0].rewardType, RewardType::None);
  ASSERT_TRUE(sim.Tap(0));
  ASSERT_TRUE(sim.Tap(0));
  EXPECT_EQ(sim.cashRewards, 1);
  EXPECT_EQ(sim.coinRewards, 1);
  EXPECT_TRUE(sim.Won());
}

TEST(LevelSimTray, ReturnTakesTheRightmostTileBackToItsPlaceInSlotOrder) {
  LevelSim sim(Tiles("ABAC"));  // slots 1..4
  ASSERT_TRUE(sim.Tap(0));      // A (slot 1)
  ASSERT_TRUE(sim.Tap(0));      // B (slot 2)
  ASSERT_TRUE(sim.Tap(0));      // A (slot 3): tray A A B
  EXPECT_EQ(Kinds(sim.Tray()), "AAB");
  ASSERT_TRUE(sim.UseReturn());  // B goes back though A was tapped last
  EXPECT_EQ(Kinds(sim.Tray()), "AA");
  EXPECT_EQ(Kinds(sim.Board()), "BC");
  EXPECT_EQ(sim.Board()[0].cd.id, 2);
  LevelSim empty(Tiles("AAA"));
  EXPECT_FALSE(empty.UseReturn()) << "Return with an empty tray does nothing";
}

TEST(LevelSimTray, ReviveSendsThreeTilesBackAndKeepsTheKindsOnTheBoard) {
  LevelSim sim(Tiles("ABCDEFGABCDEFGABCDEFG"));
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(sim.Tap(0));
  ASSERT_TRUE(sim.Lost());
  tt::Random rng(5);
  ASSERT_TRUE(sim.Revive(PlayRandom{&rng}));
  EXPECT_EQ(sim.Tray().size(), 4u);
  EXPECT_EQ(sim.Board().size(), 17u);
  EXPECT_EQ(Kinds(sim.Tray()), "ABCD");
  std::string board = Kinds(sim.Board());
  std::sort(board.begin(), board.end());
  EXPECT_EQ(board, "AABBCCDDEEEFFFGGG");
}
