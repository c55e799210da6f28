#pragma once
// The level-use table and the layout in use beyond the story levels, and the rules that
// choose a level's layout. The play screen owns useThreshold and passes it in; the player
// record's realLv is passed in too, so these rules need nothing but the table.
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "data/LevelData.h"
#include "data/PlayShuffle.h"

inline constexpr int32_t LayoutCount = 135;       // shipped layouts, "DataFile/LEVEL_1" … "LEVEL_135"
inline constexpr int32_t StoryLevelCount = 35;    // levels played on the layout of their own number
inline constexpr int32_t SkippedCandidates = 36;  // a draw never returns the first 36 candidates

// Builds a table from the layouts 1 … LayoutCount as `load` reads them: every layout that
// can be read and dealt enters with its file's "id" and a count of 0; the others are left
// out with a log line.
LevelUseTable BuildLevelUseTableFrom(const std::function<std::optional<LevelData>(int32_t)>& load);

class LevelManager {
 public:
  static LevelManager& Instance();

  // The level-use table. The save store's start reads or builds it on a thread of its
  // own (TableOnItsWay); the first call after that waits until it has arrived. A table
  // made later (TableLater) that is asked for before its thread starts is made at once on
  // the caller.
  LevelUseTable& dicLevel();
  int32_t LevelId = 1;

  // Makes the table that `table` will give the next dicLevel(), in place of the one
  // before (a table still on its way is waited for and dropped).
  void TableOnItsWay(std::future<LevelUseTable> table);
  // Keeps how to make the next table until TakeTableMaker() hands it to a thread.
  void TableLater(std::function<LevelUseTable()> make);
  std::function<LevelUseTable()> TakeTableMaker() { return std::exchange(maker, nullptr); }

  // Replaces the table with one built from the shipped layouts (BuildLevelUseTableFrom
  // with the tolerant reader).
  void BuildLevelUseTable();

  // Steps 1 and 2 of starting a level: redraws LevelId (and realLv) when it names no
  // layout, then gives the layout number of the level.
  int32_t LayoutForLevel(int32_t level, int32_t& realLv, int32_t& useThreshold, const PlayRandom& random = {});

  // The table update at a level advance, after the level was raised to newLevel: beyond
  // the story levels, one more use for LevelId and a fresh draw into LevelId and realLv.
  void CountLevelUse(int32_t newLevel, int32_t& realLv, int32_t& useThreshold, const PlayRandom& random = {});

 private:
  LevelUseTable table;
  std::future<LevelUseTable> arriving;
  std::function<LevelUseTable()> maker;
};

// Draws a layout number from the table among those used at most useThreshold times,
// never one of the first SkippedCandidates of them, raising useThreshold as far as
// needed. With SkippedCandidates or fewer entries in the whole table it draws among all
// candidates; with an empty table it answers 1. Both are logged.
int32_t PickLayoutId(const LevelUseTable& dicLevel, int32_t& useThreshold, const PlayRandom& random = {});

// The most tiles one level deals: the most slots among the layouts 1 … LayoutCount that can
// be played, read on the first call (all of them, some 1.5 ms) and kept; 0 when none can.
int32_t MostTilesDealt();
// The same over the layouts as `load` reads them, each read once.
int32_t MostTilesDealtFrom(const std::function<std::optional<LevelData>(int32_t)>& load);

// Reads layout k for play. A layout that is missing, unreadable or cannot be dealt is
// replaced by the next one that can (k+1, k+2, … wrapping after LayoutCount), with an
// error line; *played tells which one was read. nullopt only when no layout can be played.
std::optional<LevelData> LoadPlayableLevel(int32_t layoutNumber, int32_t* played = nullptr);
