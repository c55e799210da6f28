#pragma once
// An exact answer to "can this position be won without props?": a depth-first search over
// the board's removed tiles (the tray follows from them, as every kind's tray count is the
// number of its tiles taken, modulo three), remembering positions already found lost, with
// a node budget after which the answer is undecided.
#include <cstddef>

#include "play/LevelSim.h"

enum class SolveOutcome { Win, Loss, Undecided };

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Undecided;
  std::size_t nodes = 0;  // positions expanded
};

// Boards of more tiles than this are answered undecided.
inline constexpr std::size_t MaxSolverTiles = 256;
inline constexpr std::size_t DefaultSolverBudget = 200000;

SolveResult SolveLevel(const LevelSim& sim, std::size_t nodeBudget = DefaultSolverBudget);
