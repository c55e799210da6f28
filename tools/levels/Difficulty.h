#pragma once
// How hard a layout plays: many deals with the real deal, each played by the careful
// greedy player and decided by the exact solver.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/LevelData.h"

struct DifficultyOptions {
  int deals = 500;
  uint64_t seed = 1;
  int level = 0;                       // the player level dealt for; 0: the layout's own number, 36 for the pool
  std::size_t solverBudget = 1000000;  // nodes per deal; 0: greedy games only
  int threads = 0;                     // 0: every core
};

struct DifficultyRow {
  int layout = 0;
  int slots = 0;
  int layers = 0;
  int kinds = 0;
  int deals = 0;
  int greedyWins = 0;
  int solverWins = 0;
  int solverUndecided = 0;
  double greedySeconds = 0;  // time spent in greedy games, summed over threads
  double solverSeconds = 0;
};

// The stream a deal is made on: the same for a (seed, layout, deal) whatever the threads.
uint64_t DealSeed(uint64_t seed, int layout, int deal);

// One row per layout (layouts[i] is layout numbers[i]).
std::vector<DifficultyRow> MeasureDifficulty(const std::vector<LevelData>& layouts, const std::vector<int>& numbers,
                                             const DifficultyOptions& options);
