/*
 * Plays a level on two plain lists, the board and the tray. Taps and props all change the lists
 * through two private moves, one from board to tray and one back, so matches and rewards are
 * counted in a single place. Which tiles are free, where a tile is inserted and what forms a match
 * come from the shared rule functions.
 */
#include "play/LevelSim.h"

#include <algorithm>

#include "play/BoardRules.h"

LevelSim::LevelSim(std::vector<CubeInfo> deal, std::size_t capacity) : board(std::move(deal)), capacity(capacity) {}

LevelSim::LevelSim(std::vector<CubeInfo> board, std::vector<CubeInfo> tray, std::size_t capacity)
    : board(std::move(board)), tray(std::move(tray)), capacity(capacity) {}

// The leading :: picks the free function; without it the name would find this member.
std::vector<std::size_t> LevelSim::FreeTiles() const { return ::FreeTiles(board); }

bool LevelSim::Tap(std::size_t boardIndex) {
  if (boardIndex >= board.size() || tray.size() >= capacity) return false;
  if (IsCovered(board[boardIndex], board)) return false;
  MoveToTray(boardIndex);
  return true;
}

void LevelSim::MoveToTray(std::size_t boardIndex) {
  CubeInfo tile = std::move(board[boardIndex]);
  board.erase(board.begin() + static_cast<std::ptrdiff_t>(boardIndex));
  if (tile.rewardType == RewardType::Coin) ++coinRewards;
  if (tile.rewardType == RewardType::Cash) ++cashRewards;
  // Cleared once counted, so a tile sent back to the board and tapped again is not counted twice.
  tile.rewardType = RewardType::None;
  std::size_t at = TrayInsertIndex(tray, tile.size);
  tray.insert(tray.begin() + static_cast<std::ptrdiff_t>(at), std::move(tile));
  // Matches are taken after each insertion, so a tray still full afterwards holds none.
  if (!TakeMatch(tray).empty()) ++eliminated;
}

// Needs a tray that is not empty; both callers test for that.
void LevelSim::ReturnRightmost() {
  CubeInfo tile = std::move(tray.back());
  tray.pop_back();
  std::size_t at = ReturnInsertIndex(board, tile.cd.id);
  board.insert(board.begin() + static_cast<std::ptrdiff_t>(at), std::move(tile));
}

bool LevelSim::UseReturn() {
  if (tray.empty()) return false;
  ReturnRightmost();
  return true;
}

bool LevelSim::UsePrompt(const PlayRandom& random) {
  PromptPlan plan = ChoosePrompt(tray, board, capacity, random);
  // Each move shortens the board and shifts the later tiles down by one, so the plan's positions
  // must hold in the order they are applied.
  for (std::size_t i : plan.tiles) MoveToTray(i);
  return !plan.tiles.empty();
}

bool LevelSim::UseRefresh(const PlayRandom& random) {
  if (board.empty()) return false;
  ApplyKinds(board, ReshuffledKinds(board, random));
  return true;
}

bool LevelSim::Revive(const PlayRandom& random) {
  if (tray.empty()) return false;
  // A tray with fewer than MatchSize tiles gives back all it has. The reshuffle comes after, so
  // the returned tiles take part in it.
  for (int i = 0; i < MatchSize && !tray.empty(); ++i) ReturnRightmost();
  ApplyKinds(board, ReshuffledKinds(board, random));
  return true;
}

bool LevelSim::Lost() const {
  // Tested first because a cleared board has no free tile either and would count as lost below.
  if (Won()) return false;
  if (tray.size() >= capacity) return true;
  return ::FreeTiles(board).empty();
}
