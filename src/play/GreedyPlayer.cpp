#include "play/GreedyPlayer.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "play/BoardRules.h"

namespace {

// Tray count of each kind (kinds are small numbers; others fall back to a search).
struct KindCounts {
  std::vector<std::pair<int32_t, int>> counts;
  int Of(int32_t kind) const {
    for (const auto& [k, n] : counts)
      if (k == kind) return n;
    return 0;
  }
  void Add(int32_t kind) {
    for (auto& [k, n] : counts)
      if (k == kind) {
        ++n;
        return;
      }
    counts.emplace_back(kind, 1);
  }
};

std::size_t CountOf(const std::vector<int32_t>& sorted, int32_t id) {
  auto [b, e] = std::equal_range(sorted.begin(), sorted.end(), id);
  return static_cast<std::size_t>(e - b);
}

// Whether the tile is still covered once the board tile with slot id `gone` has left.
bool CoveredWithout(const CubeInfo& tile, const std::vector<int32_t>& boardIds, int32_t gone) {
  for (int32_t over : tile.cd.ids) {
    std::size_t n = CountOf(boardIds, over);
    if (over == gone) --n;
    if (n > 0) return true;
  }
  return false;
}

}  // namespace

std::optional<std::size_t> GreedyChoice(const LevelSim& sim) {
  const auto& board = sim.Board();
  const auto& tray = sim.Tray();
  std::vector<int32_t> boardIds = BoardSlotIds(board);
  std::vector<std::size_t> free;
  for (std::size_t i = board.size(); i-- > 0;)
    if (!IsCoveredBy(board[i], boardIds)) free.push_back(i);
  if (free.empty()) return std::nullopt;

  KindCounts inTray, freeKinds;
  for (const auto& t : tray) inTray.Add(t.size);
  for (std::size_t i : free) freeKinds.Add(board[i].size);
  const int traySize = static_cast<int>(tray.size());
  const int capacity = static_cast<int>(sim.Capacity());

  // Lexicographic score, larger is better.
  using Score = std::tuple<int, int, int, int, int, std::size_t>;
  std::optional<Score> best;
  std::size_t bestIndex = free.front();
  for (std::size_t c : free) {
    const CubeInfo& tile = board[c];
    const int had = inTray.Of(tile.size);
    const bool triple = had == 2;
    const int trayAfter = triple ? traySize - 2 : traySize + 1;

    // Tiles this move frees, and whether a triple can be taken right after it.
    int uncovered = 0;
    bool tripleNext = false;
    auto countsAfter = [&](int32_t kind) {
      int n = inTray.Of(kind) + (kind == tile.size ? 1 : 0);
      return n == 3 ? 0 : n;
    };
    for (std::size_t u = 0; u < board.size(); ++u) {
      if (u == c) continue;
      const auto& ids = board[u].cd.ids;
      if (std::find(ids.begin(), ids.end(), tile.cd.id) == ids.end()) continue;
      if (!IsCoveredBy(board[u], boardIds) || CoveredWithout(board[u], boardIds, tile.cd.id)) continue;
      ++uncovered;
      if (countsAfter(board[u].size) == 2) tripleNext = true;
    }
    for (std::size_t f : free)
      if (f != c && countsAfter(board[f].size) == 2) tripleNext = true;

    const bool fills = !triple && trayAfter >= capacity;
    const bool tight = !triple && trayAfter == capacity - 1 && !tripleNext;
    const int freeSameKind = freeKinds.Of(tile.size) - 1;
    // 3 triple, 2 pair whose third is free, 1 other pair, 0 a new kind in the tray.
    int kindStep = triple ? 3 : had == 1 ? (freeSameKind >= 1 ? 2 : 1) : 0;
    Score score{fills ? 0 : 1, tight ? 0 : 1, kindStep, uncovered, freeSameKind, c};
    if (!best || score > *best) {
      best = score;
      bestIndex = c;
    }
  }
  return bestIndex;
}

bool PlayGreedy(LevelSim& sim) {
  while (!sim.Won() && !sim.Lost()) {
    auto choice = GreedyChoice(sim);
    if (!choice || !sim.Tap(*choice)) break;
  }
  return sim.Won();
}
