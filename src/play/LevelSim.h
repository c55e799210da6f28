#pragma once
// A level played without a screen: the board and tray lists of plain dealt records, moved
// by the same rules the play screen uses, with the animations left out (a match leaves the
// tray at once, as it leaves the screen's tray list at once). The bot, the difficulty tool
// and the tests play on it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/LevelData.h"
#include "data/PlayShuffle.h"
#include "play/TrayRules.h"

class LevelSim {
 public:
  explicit LevelSim(std::vector<CubeInfo> deal, std::size_t capacity = TrayCapacity);
  // A game taken up where it stands: the board in board order and the tray left to right
  // (the play screen's lists, for the bot that plays through the screen).
  LevelSim(std::vector<CubeInfo> board, std::vector<CubeInfo> tray, std::size_t capacity = TrayCapacity);

  const std::vector<CubeInfo>& Board() const { return board; }
  const std::vector<CubeInfo>& Tray() const { return tray; }
  std::size_t Capacity() const { return capacity; }

  // Board positions of the tiles that may be tapped, last to first.
  std::vector<std::size_t> FreeTiles() const;

  // A tap on the board tile at the position: refused (false) when the tile is covered or
  // the tray is full.
  bool Tap(std::size_t boardIndex);

  // The props. Each answers whether it did anything.
  bool UseReturn();
  bool UsePrompt(const PlayRandom& random = {});
  bool UseRefresh(const PlayRandom& random = {});
  // The revive: the three rightmost tray tiles back to the board, then the reshuffle.
  bool Revive(const PlayRandom& random = {});

  bool Won() const { return board.empty() && tray.empty(); }
  // A full tray without a match ends the level; so does a board where nothing is free
  // (only a broken layout gets there).
  bool Lost() const;

  int eliminated = 0;   // matches taken
  int coinRewards = 0;  // coin reward tiles moved to the tray
  int cashRewards = 0;  // cash reward tiles moved to the tray

 private:
  // The tray move of the play screen, without the freeness test (Prompt takes covered tiles).
  void MoveToTray(std::size_t boardIndex);
  void ReturnRightmost();

  std::vector<CubeInfo> board;
  std::vector<CubeInfo> tray;
  std::size_t capacity;
};
