/*
 * Turns a LevelSim position into index tables and searches the orders in which its free tiles can
 * be taken. The Search constructor links each tile to those over and under it and counts the tray
 * by kind; Run then starts Dfs. Dfs works on one shared state, which Take changes and Undo
 * restores, so the two must mirror each other exactly. Positions whose moves have all failed go
 * into a set keyed by the removed tiles.
 */
#include "play/DealSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Key = std::array<uint64_t, MaxSolverTiles / 64>;

// Mixes every word of the key, so positions differing in one tile spread over the buckets. A
// collision costs only time, since the set still compares whole keys.
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (uint64_t w : k) {
      h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0xff51afd7ed558ccdull;
    }
    return static_cast<std::size_t>(h ^ (h >> 33));
  }
};

class Search {
 public:
  Search(const LevelSim& sim, std::size_t budget) : budget(budget), capacity(static_cast<int>(sim.Capacity())) {
    const auto& board = sim.Board();
    n = board.size();
    std::unordered_map<int32_t, int> kindIndex;
    auto indexOf = [&](int32_t kind) {
      // Kinds get dense indices in order of appearance, and trayCount grows in step, so a kind's
      // index is always valid there.
      auto [it, added] = kindIndex.emplace(kind, static_cast<int>(kindIndex.size()));
      if (added) trayCount.push_back(0);
      return it->second;
    };
    std::unordered_multimap<int32_t, std::size_t> positionsOfId;
    for (std::size_t i = 0; i < n; ++i) positionsOfId.emplace(board[i].cd.id, i);
    kind.resize(n);
    coverers.resize(n);
    under.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      kind[i] = indexOf(board[i].size);
      for (int32_t over : board[i].cd.ids) {
        // Only ids present on the board produce links, so an id whose tile is already gone does
        // not cover anything. Several tiles sharing an id all count.
        auto [b, e] = positionsOfId.equal_range(over);
        for (auto it = b; it != e; ++it) {
          coverers[i].push_back(it->second);
          under[it->second].push_back(i);
        }
      }
    }
    coverLeft.resize(n);
    underLeft.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      coverLeft[i] = static_cast<int>(coverers[i].size());
      underLeft[i] = static_cast<int>(under[i].size());
    }
    // Tray kinds missing from the board still need an index, because their leftovers keep the tray
    // from emptying.
    for (const auto& t : sim.Tray()) {
      int k = indexOf(t.size);
      trayCount[static_cast<std::size_t>(k)] = (trayCount[static_cast<std::size_t>(k)] + 1) % 3;
    }
    for (int c : trayCount) traySize += c;
    removed.fill(0);
  }

  SolveResult Run() {
    SolveResult result;
    bool won = Dfs();
    result.nodes = nodes;
    result.outcome = won ? SolveOutcome::Win : aborted ? SolveOutcome::Undecided : SolveOutcome::Loss;
    return result;
  }

 private:
  struct Move {
    std::size_t tile;
    int rank;
  };

  bool Removed(std::size_t i) const { return (removed[i / 64] >> (i % 64)) & 1u; }

  void Take(std::size_t i) {
    removed[i / 64] |= uint64_t{1} << (i % 64);
    ++removedCount;
    for (std::size_t u : under[i]) --coverLeft[u];
    for (std::size_t c : coverers[i]) --underLeft[c];
    int& k = trayCount[static_cast<std::size_t>(kind[i])];
    // The third of a kind clears the two waiting in the tray and never occupies a slot itself:
    // with five tiles in the tray, completing a triple leaves three.
    if (k == 2) {
      k = 0;
      traySize -= 2;
    } else {
      ++k;
      ++traySize;
    }
  }

  void Undo(std::size_t i) {
    removed[i / 64] &= ~(uint64_t{1} << (i % 64));
    --removedCount;
    for (std::size_t u : under[i]) ++coverLeft[u];
    for (std::size_t c : coverers[i]) ++underLeft[c];
    int& k = trayCount[static_cast<std::size_t>(kind[i])];
    // A count of zero after a take can only mean that the take completed a triple, so the two
    // cleared tiles come back.
    if (k == 0) {
      k = 2;
      traySize += 2;
    } else {
      --k;
      --traySize;
    }
  }

  bool Dfs() {
    // Tested before the budget, so a finished board is judged even when no nodes are left.
    // Leftover tiles in the tray mean no win.
    if (removedCount == n) return traySize == 0;
    if (nodes >= budget) {
      aborted = true;
      return false;
    }
    if (lost.count(removed)) return false;
    ++nodes;

    std::vector<Move> moves;
    std::vector<char> plainSeen(trayCount.size(), 0);  // a free tile covering nothing, per kind
    for (std::size_t i = 0; i < n; ++i) {
      if (Removed(i) || coverLeft[i] != 0) continue;
      int k = kind[i];
      int inTray = trayCount[static_cast<std::size_t>(k)];
      // With capacity 7 and six tiles in the tray, only a tile completing a triple passes.
      if (inTray != 2 && traySize + 1 >= capacity) continue;  // fills the tray: lost
      if (underLeft[i] == 0) {
        // Two free tiles of one kind that cover nothing are interchangeable.
        if (plainSeen[static_cast<std::size_t>(k)]) continue;
        plainSeen[static_cast<std::size_t>(k)] = 1;
      }
      int freed = 0;
      for (std::size_t u : under[i])
        if (!Removed(u) && coverLeft[u] == 1) ++freed;
      // Triples come first, then pairs, then new kinds; the tiles freed break ties. At most 255
      // tiles can be freed, so that part never outweighs the steps of 1000 or more.
      int rank = (inTray == 2 ? 3000 : inTray == 1 ? 2000 : 0) + freed;
      moves.push_back({i, rank});
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.rank > b.rank; });
    for (const Move& m : moves) {
      Take(m.tile);
      bool won = Dfs();
      // Undone before the result is looked at, so the state is restored on every way out.
      Undo(m.tile);
      if (won) return true;
      // Leaves before the insert below: a position cut short by the budget has not been proved
      // lost.
      if (aborted) return false;
    }
    lost.insert(removed);
    return false;
  }

  std::size_t budget;
  int capacity;
  std::size_t n = 0;
  std::vector<int> kind;
  std::vector<std::vector<std::size_t>> coverers;  // tiles lying over tile i
  std::vector<std::vector<std::size_t>> under;     // tiles that tile i lies over
  std::vector<int> coverLeft, underLeft;
  std::vector<int> trayCount;
  int traySize = 0;
  std::size_t removedCount = 0;
  Key removed{};
  std::unordered_set<Key, KeyHash> lost;
  std::size_t nodes = 0;
  bool aborted = false;
};

}  // namespace

SolveResult SolveLevel(const LevelSim& sim, std::size_t nodeBudget) {
  // The key has one bit per tile, so a larger board would index past its end.
  if (sim.Board().size() > MaxSolverTiles) return {SolveOutcome::Undecided, 0};
  if (sim.Tray().size() >= sim.Capacity() && !sim.Board().empty()) return {SolveOutcome::Loss, 0};
  return Search(sim, nodeBudget).Run();
}
