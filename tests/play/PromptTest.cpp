// Prompt's choice of kind and tiles, and its refusals.
#include <gtest/gtest.h>

#include <map>

#include "data/PlayTestUtil.h"
#include "play/LevelSim.h"
#include "play/TrayRules.h"

using namespace playtest;

TEST(Prompt, WithAPairInTheTrayTakesTheLastTileOfThatKindCoveredOrNot) {
  std::vector<CubeInfo> tray = Tiles("AAB", 100);
  std::vector<CubeInfo> board = {Tile(1, 1), Tile(2, 2), Tile(1, 3, {4}), Tile(3, 4)};
  PromptPlan plan = ChoosePrompt(tray, board);
  EXPECT_EQ(plan.kind, 1);
  EXPECT_EQ(plan.tiles, (std::vector<std::size_t>{2})) << "the last A in board order, though covered";

  // The same through the headless level: tap A A B, then Prompt.
  LevelSim withTray({Tile(1, 1), Tile(1, 2), Tile(2, 3), Tile(1, 4, {9}), Tile(9, 9)});
  ASSERT_TRUE(withTray.Tap(0));
  ASSERT_TRUE(withTray.Tap(0));
  ASSERT_TRUE(withTray.Tap(0));
  ASSERT_EQ(Kinds(withTray.Tray()), "AAB");
  ASSERT_TRUE(withTray.UsePrompt());
  EXPECT_EQ(Kinds(withTray.Tray()), "B") << "the three A are eliminated";
  EXPECT_EQ(withTray.eliminated, 1);
}

TEST(Prompt, WithoutAPairTakesTwoOfTheLeftmostKind) {
  std::vector<CubeInfo> tray = Tiles("BA", 100);
  std::vector<CubeInfo> board = {Tile(2, 1), Tile(1, 2), Tile(2, 3), Tile(1, 4), Tile(2, 5)};
  PromptPlan plan = ChoosePrompt(tray, board);
  EXPECT_EQ(plan.kind, 2);
  EXPECT_EQ(plan.tiles, (std::vector<std::size_t>{4, 2})) << "walked from the last board tile";

  LevelSim sim({Tile(2, 1), Tile(1, 2), Tile(2, 3), Tile(1, 4), Tile(2, 5), Tile(1, 6)});
  ASSERT_TRUE(sim.Tap(0));  // B
  ASSERT_TRUE(sim.Tap(0));  // A
  ASSERT_EQ(Kinds(sim.Tray()), "BA");
  ASSERT_TRUE(sim.UsePrompt());
  EXPECT_EQ(Kinds(sim.Tray()), "A") << "the B pair forms, then the triple; A stays";
}

TEST(Prompt, WithAnEmptyTrayDrawsAKindByItsSpareTiles) {
  // Six X and three Y: X stands in the candidate list four times, Y once.
  std::vector<CubeInfo> board;
  for (int i = 0; i < 9; ++i) board.push_back(Tile(i % 3 == 0 ? 2 : 1, i + 1));
  std::vector<CubeInfo> tray;
  tt::Random rng(12345);
  std::map<int, int> drawn;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    PromptPlan plan = ChoosePrompt(tray, board, TrayCapacity, PlayRandom{&rng});
    ASSERT_EQ(plan.tiles.size(), 3u);
    for (std::size_t t : plan.tiles) ASSERT_EQ(board[t].size, plan.kind);
    ++drawn[plan.kind];
  }
  EXPECT_NEAR(drawn[1] / double(draws), 0.8, 0.02);
  EXPECT_NEAR(drawn[2] / double(draws), 0.2, 0.02);

  // The three tiles of a kind are the first three met from the last board tile.
  std::vector<CubeInfo> onlyX(board.begin(), board.end());
  PromptPlan plan;
  do plan = ChoosePrompt(tray, onlyX, TrayCapacity, PlayRandom{&rng});
  while (plan.kind != 1);
  EXPECT_EQ(plan.tiles, (std::vector<std::size_t>{8, 7, 5}));

  LevelSim sim(board);
  ASSERT_TRUE(sim.UsePrompt(PlayRandom{&rng}));
  EXPECT_TRUE(sim.Tray().empty()) << "the three moved tiles are eliminated";
  EXPECT_EQ(sim.Board().size(), 6u);
}

TEST(Prompt, RefusesWhatItCannotDo) {
  std::vector<CubeInfo> board = {Tile(1, 1), Tile(1, 2), Tile(2, 3)};
  // Six tiles without a pair: the two tiles needed do not fit into the one free slot.
  EXPECT_TRUE(ChoosePrompt(Tiles("ABCDEF", 100), board).tiles.empty());
  // Six with a pair: one tile fits and completes the triple.
  EXPECT_EQ(ChoosePrompt(Tiles("AABCDE", 100), board).tiles.size(), 1u);
  // Empty board and tray (the last match still shrinking): nothing to draw from.
  std::vector<CubeInfo> none;
  EXPECT_EQ(ChoosePrompt(none, none).kind, 0);
  EXPECT_TRUE(ChoosePrompt(none, none).tiles.empty());
  // A tray kind with no tile left on the board.
  EXPECT_TRUE(ChoosePrompt(Tiles("C", 100), board).tiles.empty());
  LevelSim sim(none);
  EXPECT_FALSE(sim.UsePrompt());
}
