#include "play/GreedyPlayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// How many tiles on the board lie on each slot id: counted into a table by id where the
// ids are small (the shipped layouts number their slots from 1), else looked up in the
// sorted ids. The tables are the thread's own, kept from move to move.
class BoardIds {
 public:
  explicit BoardIds(const std::vector<CubeInfo>& board) {
    int32_t top = -1;
    dense = true;
    for (const CubeInfo& t : board) {
      if (t.cd.id < 0 || t.cd.id >= kDenseIds) dense = false;
      top = std::max(top, t.cd.id);
    }
    if (dense) {
      counts.assign(static_cast<std::size_t>(top + 1), 0);
      for (const CubeInfo& t : board) ++counts[static_cast<std::size_t>(t.cd.id)];
    } else {
      sorted = BoardSlotIds(board);
    }
  }
  std::size_t Count(int32_t id) const {
    if (dense)
      return id >= 0 && static_cast<std::size_t>(id) < counts.size() ? counts[static_cast<std::size_t>(id)] : 0;
    auto [b, e] = std::equal_range(sorted.begin(), sorted.end(), id);
    return static_cast<std::size_t>(e - b);
  }
  // A tile is covered while some tile still on the board lies on a slot its "ids" name.
  bool Covers(const CubeInfo& tile) const {
    for (int32_t over : tile.cd.ids)
      if (Count(over) > 0) return true;
    return false;
  }
  // Whether the tile is still covered once the board tile on slot `gone` has left.
  bool CoversWithout(const CubeInfo& tile, int32_t gone) const {
    for (int32_t over : tile.cd.ids) {
      std::size_t n = Count(over);
      if (over == gone) --n;
      if (n > 0) return true;
    }
    return false;
  }

 private:
  static constexpr int32_t kDenseIds = 1 << 16;
  bool dense = true;
  std::vector<uint16_t> counts;
  std::vector<int32_t> sorted;
};

// A board tile lying right under a free one: the free tile's slot id and the tile's place.
struct Under {
  int32_t over;
  std::size_t at;
};

}  // namespace

std::optional<std::size_t> GreedyChoice(const LevelSim& sim) {
  const auto& board = sim.Board();
  const auto& tray = sim.Tray();
  const BoardIds boardIds(board);
  std::vector<std::size_t> free;
  for (std::size_t i = board.size(); i-- > 0;)
    if (!boardIds.Covers(board[i])) free.push_back(i);
  if (free.empty()) return std::nullopt;

  // The tiles each free tile lies on, found in one pass over the board (each tile once
  // per free slot id its "ids" name, however often they name it).
  std::vector<int32_t> freeIds;
  freeIds.reserve(free.size());
  for (std::size_t i : free) freeIds.push_back(board[i].cd.id);
  std::sort(freeIds.begin(), freeIds.end());
  std::vector<Under> under;
  for (std::size_t u = 0; u < board.size(); ++u) {
    const auto& ids = board[u].cd.ids;
    for (auto it = ids.begin(); it != ids.end(); ++it)
      if (std::binary_search(freeIds.begin(), freeIds.end(), *it) && std::find(ids.begin(), it, *it) == it)
        under.push_back({*it, u});
  }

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
    for (const Under& below : under) {
      const std::size_t u = below.at;
      if (below.over != tile.cd.id || u == c) continue;
      if (!boardIds.Covers(board[u]) || boardIds.CoversWithout(board[u], tile.cd.id)) continue;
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
