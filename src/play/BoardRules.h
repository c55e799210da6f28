#pragma once
// The board's rules without a screen: covering, where a tile returning from the tray goes,
// and the reshuffle of kinds. They work on any list of tiles (see TileAccess.h) in board
// order, the order of the layout's slots.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/PlayShuffle.h"
#include "play/TileAccess.h"

// The slot ids of the tiles on the board, sorted, for many covering tests in a row.
template <class Board>
std::vector<int32_t> BoardSlotIds(const Board& board) {
  std::vector<int32_t> ids;
  ids.reserve(board.size());
  for (const auto& tile : board) ids.push_back(TileSlot(tile).id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A tile is covered while some tile still on the board has a slot id named in its "ids".
template <RuleTile T>
bool IsCoveredBy(const T& tile, const std::vector<int32_t>& sortedBoardIds) {
  for (int32_t over : TileSlot(tile).ids)
    if (std::binary_search(sortedBoardIds.begin(), sortedBoardIds.end(), over)) return true;
  return false;
}

template <RuleTile T, class Board>
bool IsCovered(const T& tile, const Board& board) {
  for (int32_t over : TileSlot(tile).ids)
    for (const auto& other : board)
      if (TileSlot(other).id == over) return true;
  return false;
}

// Board positions of the tiles that are not covered, from the last to the first (the
// order in which the screen uncovers them).
template <class Board>
std::vector<std::size_t> FreeTiles(const Board& board) {
  std::vector<int32_t> ids = BoardSlotIds(board);
  std::vector<std::size_t> free;
  for (std::size_t i = board.size(); i-- > 0;)
    if (!IsCoveredBy(board[i], ids)) free.push_back(i);
  return free;
}

// Board positions of the tiles that a tile back on slot slotId covers again.
template <class Board>
std::vector<std::size_t> TilesUnder(const Board& board, int32_t slotId) {
  std::vector<std::size_t> under;
  for (std::size_t i = 0; i < board.size(); ++i) {
    const auto& ids = TileSlot(board[i]).ids;
    if (std::find(ids.begin(), ids.end(), slotId) != ids.end()) under.push_back(i);
  }
  return under;
}

// Where a tile coming back from the tray is put: before the first board tile whose slot id
// is not smaller than its own, else at the end.
template <class Board>
std::size_t ReturnInsertIndex(const Board& board, int32_t slotId) {
  for (std::size_t i = 0; i < board.size(); ++i)
    if (TileSlot(board[i]).id >= slotId) return i;
  return board.size();
}

// The reshuffle of the revive and of Refresh: the board's kinds in board order, randomly
// permuted; the i-th board tile takes the i-th of them. Rewards stay with their tiles.
template <class Board>
std::vector<int32_t> ReshuffledKinds(const Board& board, const PlayRandom& random = {}) {
  std::vector<int32_t> kinds;
  kinds.reserve(board.size());
  for (const auto& tile : board) kinds.push_back(TileKind(tile));
  return random.Shuffle(kinds);
}

// Gives the i-th board tile the i-th kind (the screen redraws the faces afterwards).
template <class Board>
void ApplyKinds(Board& board, const std::vector<int32_t>& kinds) {
  for (std::size_t i = 0; i < board.size() && i < kinds.size(); ++i) TileInfo(board[i]).size = kinds[i];
}
