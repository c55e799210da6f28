// The exact solver against answers known by hand and against a plain search over every
// order of taps, and the greedy player's choices and determinism.
#include <gtest/gtest.h>

#include <functional>

#include "data/LevelDeal.h"
#include "data/LevelManager.h"
#include "data/PlayTestUtil.h"
#include "play/DealSolver.h"
#include "play/GreedyPlayer.h"

using namespace playtest;

namespace {

// One column: the first kind is on top, each tile lies over the next one.
std::vector<CubeInfo> Column(const std::string& topFirst) {
  const int n = static_cast<int>(topFirst.size());
  std::vector<CubeInfo> board;
  // Board order is bottom first; slot ids ascend with it.
  for (int i = n - 1; i >= 0; --i) {
    int slot = n - i;
    std::vector<int32_t> over;
    if (i > 0) over.push_back(slot + 1);
    board.push_back(Tile(topFirst[static_cast<std::size_t>(i)] - 'A' + 1, slot, over));
  }
  return board;
}

// Every order of taps, no memory: whether one of them wins.
bool CanWin(const LevelSim& sim) {
  if (sim.Won()) return true;
  if (sim.Lost()) return false;
  for (std::size_t i : sim.FreeTiles()) {
    LevelSim next = sim;
    if (next.Tap(i) && CanWin(next)) return true;
  }
  return false;
}

}  // namespace

TEST(Solver, AnswersKnownByHand) {
  struct Case {
    const char* name;
    std::vector<CubeInfo> board;
    std::size_t capacity;
    SolveOutcome outcome;
  } cases[] = {
      {"three free alike", Tiles("AAA"), 7, SolveOutcome::Win},
      {"column ABABAB, tray of 4", Column("ABABAB"), 4, SolveOutcome::Loss},
      {"column ABABAB, tray of 5", Column("ABABAB"), 5, SolveOutcome::Win},
      {"column ABCABCABC, tray of 6", Column("ABCABCABC"), 6, SolveOutcome::Loss},
      {"column ABCABCABC, tray of 7", Column("ABCABCABC"), 7, SolveOutcome::Win},
      {"kinds that cannot all clear", Tiles("AAB"), 7, SolveOutcome::Loss},
      {"empty board", {}, 7, SolveOutcome::Win},
  };
  for (auto& c : cases) {
    LevelSim sim(c.board, c.capacity);
    EXPECT_EQ(SolveLevel(sim).outcome, c.outcome) << c.name;
    EXPECT_EQ(CanWin(sim), c.outcome == SolveOutcome::Win) << c.name;
  }
}

TEST(Solver, AgreesWithEveryOrderOnSmallDeals) {
  // Random small stacks, tight trays: the memoised search and the plain one agree.
  tt::Random rng(77);
  int wins = 0, losses = 0;
  for (int round = 0; round < 300; ++round) {
    int triples = rng.Range(2, 4);
    int n = 3 * triples;
    std::vector<CubeInfo> board;
    for (int i = 0; i < n; ++i) {
      std::vector<int32_t> over;
      for (int j = i + 1; j < n; ++j)
        if (rng.Range(0, 4) == 0) over.push_back(j + 1);
      board.push_back(Tile(0, i + 1, over));
    }
    std::vector<int32_t> kinds;
    for (int i = 0; i < n; ++i) kinds.push_back(1 + (i / 3) % rng.Range(1, triples + 1));
    kinds = RandomSortWith(kinds, rng);
    for (int i = 0; i < n; ++i) board[static_cast<std::size_t>(i)].size = kinds[static_cast<std::size_t>(i)];
    // Kinds were cycled over triples, so every kind has a multiple of three tiles.
    LevelSim sim(board, static_cast<std::size_t>(rng.Range(3, 6)));
    SolveResult r = SolveLevel(sim);
    ASSERT_NE(r.outcome, SolveOutcome::Undecided);
    bool can = CanWin(sim);
    EXPECT_EQ(r.outcome == SolveOutcome::Win, can) << "round " << round;
    (can ? wins : losses)++;
  }
  EXPECT_GT(wins, 20);
  EXPECT_GT(losses, 20);
}

TEST(Solver, RunsOutOfBudgetAsUndecided) {
  LevelData level;
  auto shipped = LoadPlayableLevel(35);
  ASSERT_TRUE(shipped);
  std::vector<int32_t> allTypes;
  for (int k = 1; k <= 30; ++k) allTypes.push_back(k);
  tt::Random rng(1);
  LevelSim sim(GetLevelCubes(*shipped, 35, allTypes, PlayRandom{&rng}));
  SolveResult r = SolveLevel(sim, 5);
  EXPECT_EQ(r.outcome, SolveOutcome::Undecided);
  EXPECT_LE(r.nodes, 5u);
}

TEST(GreedyPlayer, CompletesTriplesAndAvoidsTheSeventhSlot) {
  {
    // Tray A A; free A and B: the triple first.
    LevelSim sim({Tile(1, 1), Tile(1, 2), Tile(2, 3), Tile(1, 4), Tile(2, 5), Tile(2, 6)});
    ASSERT_TRUE(sim.Tap(0));
    ASSERT_TRUE(sim.Tap(0));
    auto choice = GreedyChoice(sim);
    ASSERT_TRUE(choice);
    EXPECT_EQ(sim.Board()[*choice].size, 1);
  }
  {
    // Tray of five kinds; free A, F, A. A makes a pair whose third is free; F would leave a
    // sixth tile with no triple to follow.
    LevelSim sim(Tiles("ABCDEAFA"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(sim.Tap(0));
    ASSERT_EQ(Kinds(sim.Tray()), "ABCDE");
    auto choice = GreedyChoice(sim);
    ASSERT_TRUE(choice);
    EXPECT_EQ(sim.Board()[*choice].size, 1);
  }
  {
    // Prefers the move that frees a tile: A over B, and a lone C.
    LevelSim sim({Tile(2, 1, {2}), Tile(1, 2), Tile(3, 3)});
    auto choice = GreedyChoice(sim);
    ASSERT_TRUE(choice);
    EXPECT_EQ(sim.Board()[*choice].cd.id, 2);
  }
}

TEST(GreedyPlayer, SameSeedSameGame) {
  auto level = LoadPlayableLevel(20);
  ASSERT_TRUE(level);
  std::vector<int32_t> allTypes;
  for (int k = 1; k <= 30; ++k) allTypes.push_back(k);
  auto play = [&](uint64_t seed) {
    tt::Random rng(seed);
    LevelSim sim(GetLevelCubes(*level, 20, allTypes, PlayRandom{&rng}));
    std::vector<int32_t> taps;
    while (!sim.Won() && !sim.Lost()) {
      auto c = GreedyChoice(sim);
      if (!c) break;
      taps.push_back(sim.Board()[*c].cd.id);
      sim.Tap(*c);
    }
    return std::make_pair(sim.Won(), taps);
  };
  auto a = play(1234), b = play(1234), c = play(4321);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.second, c.second);
  EXPECT_FALSE(a.second.empty());
}

TEST(GreedyPlayer, WinsTheBeginnersLevel) {
  auto level = LoadPlayableLevel(1);
  ASSERT_TRUE(level);
  std::vector<int32_t> allTypes;
  for (int k = 1; k <= 30; ++k) allTypes.push_back(k);
  for (uint64_t seed = 0; seed < 20; ++seed) {
    tt::Random rng(seed);
    LevelSim sim(GetLevelCubes(*level, 1, allTypes, PlayRandom{&rng}));
    EXPECT_TRUE(PlayGreedy(sim));
  }
}
