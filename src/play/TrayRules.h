#pragma once
// The tray's rules without a screen: where a tile goes in, which kind has enough tiles,
// taking a match, and the Prompt prop's choice. They work on any list of tiles (see
// TileAccess.h); the tray list runs left to right, the board list in board order.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/PlayShuffle.h"
#include "play/TileAccess.h"

// The tray holds as many tiles as it has slot markers.
inline constexpr std::size_t TrayCapacity = 7;
inline constexpr int MatchSize = 3;

// One past the last tray tile of the kind, or the end when the tray holds none.
template <class Tray>
std::size_t TrayInsertIndex(const Tray& tray, int32_t kind) {
  std::size_t at = tray.size();
  for (std::size_t i = 0; i < tray.size(); ++i)
    if (TileKind(tray[i]) == kind) at = i + 1;
  return at;
}

// The first kind, in order of first appearance from the left, with at least m tiles in
// the tray; 0 when none has.
template <class Tray>
int32_t FirstKindWithCount(const Tray& tray, int m) {
  std::vector<std::pair<int32_t, int>> counts;  // kinds in order of first appearance
  for (const auto& tile : tray) {
    int32_t kind = TileKind(tile);
    bool seen = false;
    for (auto& [k, n] : counts)
      if (k == kind) {
        ++n;
        seen = true;
        break;
      }
    if (!seen) counts.emplace_back(kind, 1);
  }
  for (const auto& [k, n] : counts)
    if (n >= m) return k;
  return 0;
}

// Takes the match out of the tray: the first three tiles of the first kind with three,
// from the left. Empty when no kind has three. (The rules keep the three side by side;
// taking exactly those three stays right even in a tray that broke that.)
template <class T>
std::vector<T> TakeMatch(std::vector<T>& tray) {
  std::vector<T> match;
  int32_t kind = FirstKindWithCount(tray, MatchSize);
  if (kind == 0) return match;
  for (std::size_t i = 0; i < tray.size() && match.size() < MatchSize;) {
    if (TileKind(tray[i]) == kind) {
      match.push_back(std::move(tray[i]));
      tray.erase(tray.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return match;
}

// What Prompt moves from the board to the tray.
struct PromptPlan {
  int32_t kind = 0;                // the target kind; 0 when nothing is moved
  std::vector<std::size_t> tiles;  // board positions in the order to move them, descending,
                                   // so moving one leaves the positions of the rest as they are
};

// Prompt's choice. With a kind holding two tray tiles, one more of it; else, with a tray
// tile, two more of the leftmost tile's kind; the board is walked from its last tile to its
// first and covered tiles count like free ones. With an empty tray, three tiles of a kind
// drawn with weight (tiles on the board − 2). The plan is empty when nothing can be drawn
// (empty board) or when the tiles needed do not fit into the tray (six tiles without a
// pair): moving a tile into a full tray is never done.
template <class Tray, class Board>
PromptPlan ChoosePrompt(const Tray& tray, const Board& board, std::size_t capacity = TrayCapacity,
                        const PlayRandom& random = {}) {
  PromptPlan plan;
  std::size_t needed = 0;
  if (int32_t k2 = FirstKindWithCount(tray, 2); k2 != 0) {
    plan.kind = k2;
    needed = 1;
  } else if (int32_t k1 = FirstKindWithCount(tray, 1); k1 != 0) {
    plan.kind = k1;
    needed = 2;
  }

  if (plan.kind != 0) {
    if (tray.size() + needed > capacity) return PromptPlan{};
    for (std::size_t i = board.size(); i-- > 0 && plan.tiles.size() < needed;)
      if (TileKind(board[i]) == plan.kind) plan.tiles.push_back(i);
    if (plan.tiles.empty()) plan.kind = 0;
    return plan;
  }

  if (tray.size() + MatchSize > capacity) return PromptPlan{};
  struct Collected {
    int32_t kind;
    std::vector<std::size_t> tiles;
  };
  std::vector<Collected> collected;
  std::vector<std::size_t> candidates;  // indices into collected, one entry per chance
  for (std::size_t i = board.size(); i-- > 0;) {
    int32_t kind = TileKind(board[i]);
    std::size_t c = 0;
    while (c < collected.size() && collected[c].kind != kind) ++c;
    if (c == collected.size()) collected.push_back({kind, {}});
    auto& tiles = collected[c].tiles;
    if (tiles.size() == MatchSize) {
      candidates.push_back(c);
    } else {
      tiles.push_back(i);
      if (tiles.size() == MatchSize) candidates.push_back(c);
    }
  }
  if (candidates.empty()) return plan;
  const Collected& drawn =
      collected[candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))]];
  plan.kind = drawn.kind;
  plan.tiles = drawn.tiles;
  return plan;
}
