// Covering, the return of a tile to the board, the reshuffle, and the board's geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PlayTestUtil.h"
#include "play/BoardGeometry.h"
#include "play/BoardRules.h"
#include "play/TrayRules.h"

using namespace playtest;

// Takes tiles off a small board one by one. A tile is covered while at least one slot in its id
// list still belongs to a tile on the board, so nothing has to be updated in the lists when a tile
// leaves.
TEST(Covering, OnlyTilesStillOnTheBoardCover) {
  // Slot 1 lies under 2 and 3; slot 2 under 3; slot 4 names slot 7, which no tile has.
  std::vector<CubeInfo> board = {Tile(1, 1, {2, 3}), Tile(1, 2, {3}), Tile(1, 3), Tile(1, 4, {7})};
  EXPECT_TRUE(IsCovered(board[0], board));
  EXPECT_TRUE(IsCovered(board[1], board));
  EXPECT_FALSE(IsCovered(board[2], board));
  EXPECT_FALSE(IsCovered(board[3], board)) << "a cover id no tile has covers nothing";
  // The results are indices into the vector, not slot numbers: 3 and 2 stand for slots 4 and 3.
  EXPECT_EQ(FreeTiles(board), (std::vector<std::size_t>{3, 2})) << "last to first";

  // Only slot 3 covered slot 2, so slot 2 is free now, while slot 1 waits for slot 2 as well. The
  // erase shifts just the later tiles, so board[0] and board[1] are still slots 1 and 2.
  board.erase(board.begin() + 2);  // slot 3 goes to the tray
  EXPECT_FALSE(IsCovered(board[1], board));
  EXPECT_TRUE(IsCovered(board[0], board)) << "slot 2 still lies over slot 1";
  board.erase(board.begin() + 1);
  EXPECT_FALSE(IsCovered(board[0], board)) << "free the moment the last coverer leaves";
}

// The rules are used here on pointers to objects that carry their tile in a member named ci, so
// the same code serves plain data and screen objects.
TEST(Covering, WorksOverTileObjectsAndPointersToThem) {
  struct ScreenTile {
    CubeInfo ci;
  };
  std::vector<ScreenTile> tiles = {{Tile(1, 1, {2})}, {Tile(2, 2)}};
  // Holds addresses of elements of tiles, so that vector must not grow after this line.
  std::vector<ScreenTile*> board = {&tiles[0], &tiles[1]};
  EXPECT_TRUE(IsCovered(board[0], board));
  EXPECT_EQ(FreeTiles(board), (std::vector<std::size_t>{1}));
  EXPECT_EQ(TrayInsertIndex(board, 1), 1u);
}

TEST(Covering, TilesUnderAReturnedTile) {
  std::vector<CubeInfo> board = {Tile(1, 1, {5}), Tile(1, 2, {6}), Tile(1, 3, {5, 6})};
  // Indices 0 and 2 are the tiles whose id lists hold 5. No tile with slot 5 is on the board, and
  // none is needed: the question can be asked before the returned tile is put back.
  EXPECT_EQ(TilesUnder(board, 5), (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(TilesUnder(board, 9).empty());
}

TEST(ReturnInsertIndex, BeforeTheFirstTileWhoseSlotIsNotSmaller) {
  std::vector<CubeInfo> board = {Tile(1, 2), Tile(1, 5), Tile(1, 9)};
  struct Case {
    int slot;
    std::size_t index;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {9, 2}, {10, 3}};
  // The board is in ascending slot order, and inserting at the returned index keeps it so. With
  // slots 2, 5 and 9, slot 3 goes to index 1, before the 5; an equal slot goes in front, so 9
  // gives 2; 10 is past them all and gives 3, the end.
  for (const auto& c : cases) EXPECT_EQ(ReturnInsertIndex(board, c.slot), c.index) << c.slot;
  EXPECT_EQ(ReturnInsertIndex(std::vector<CubeInfo>{}, 4), 0u);
}

TEST(Reshuffle, PermutesKindsAndLeavesRewardsAndSlots) {
  std::vector<CubeInfo> board = Tiles("AABBBCCCAD");
  board[3].rewardType = RewardType::Cash;
  tt::Random rng(3);
  std::vector<int32_t> kinds = ReshuffledKinds(board, PlayRandom{&rng});
  // The new kinds are written into a copy, so board keeps the old arrangement to compare with.
  std::vector<CubeInfo> shuffled = board;
  ApplyKinds(shuffled, kinds);
  std::string before = Kinds(board), after = Kinds(shuffled);
  // Once sorted, the two strings are equal only if each kind occurs as often as before, whatever
  // tiles it moved to.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
  EXPECT_EQ(shuffled[3].rewardType, RewardType::Cash);
  for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(shuffled[i].cd, board[i].cd);
  // A shuffle may leave the order unchanged, so this check depends on the fixed seed above;
  // another seed or another way of drawing numbers could need a new one.
  EXPECT_NE(Kinds(shuffled), Kinds(board)) << "seed 3 moves something";
}

TEST(BoardGeometry, CardAreaAndCovering) {
  using namespace BoardGeometry;
  // The four bands have to fill the canvas height exactly, so a change to one height must be made
  // up in another.
  EXPECT_EQ(CardAreaHeight + HudHeight + TrayHeight + PropBarHeight, CanvasHeight);
  EXPECT_LE(CardAreaWidth, CanvasWidth);
  // Every grid position a layout may use lies inside the card area.
  for (int gx = -GridReach; gx <= GridReach; ++gx)
    for (int gy = -GridReach; gy <= GridReach; ++gy) EXPECT_TRUE(FitsCardArea(GridPosition(gx, gy)));
  EXPECT_FALSE(FitsCardArea(GridPosition(GridReach + 1, 0)));
  // Half a tile off overlaps; a whole tile apart does not, nor does a sliver.
  EXPECT_TRUE(TilesOverlap(GridPosition(0, 0), GridPosition(1, 1)));
  EXPECT_TRUE(TilesOverlap(GridPosition(0, 0), GridPosition(0, 0)));
  // One grid step is half a tile, so two steps along one axis are enough to part two tiles, even
  // when they line up or half overlap on the other axis.
  EXPECT_FALSE(TilesOverlap(GridPosition(0, 0), GridPosition(2, 0)));
  EXPECT_FALSE(TilesOverlap(GridPosition(0, 0), GridPosition(1, 2)));
  // A strip 10 units wide is ignored, while the 20 by 20 corner on the next line counts as an
  // overlap.
  EXPECT_FALSE(TilesOverlap({0, 0, 0}, {TileWidth - 10, 0, 0}));
  EXPECT_TRUE(TilesOverlap({0, 0, 0}, {TileWidth - 20, TileHeight - 20, 0}));
}

// The corner is chosen by the signs of the slot's x and y, not by their size, and zero counts as
// right and as up: {0, 0} starts from {800, 1000}, {-1, -1} from {-800, -1000}.
TEST(BoardGeometry, FlyInCornerOnTheSlotsSide) {
  struct Case {
    CubeData::Vector3 slot, start;
  } cases[] = {{{-5, 3, 0}, {-800, 1000, 0}},
               {{0, 0, 0}, {800, 1000, 0}},
               {{7, -1, 0}, {800, -1000, 0}},
               {{-1, -1, 0}, {-800, -1000, 0}}};
  for (const auto& c : cases) EXPECT_EQ(BoardGeometry::FlyInStart(c.slot), c.start);
}
