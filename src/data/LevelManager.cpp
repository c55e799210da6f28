/*
 * Chooses which layout a level is played on and counts how often each one was used. LayoutForLevel
 * answers at a level's start, CountLevelUse records an advance and draws the next layout, and both
 * draw through PickLayoutId over the table that dicLevel() gives. That table may still be pending,
 * as a future or as a function, and is settled by the first dicLevel() call. LoadPlayableLevel
 * then reads a layout, falling back to a later one where needed.
 */
#include "data/LevelManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "data/LevelDeal.h"
#include "data/LevelJson.h"
#include "platform/log/Log.h"

LevelManager& LevelManager::Instance() {
  static LevelManager instance;
  return instance;
}

LevelUseTable BuildLevelUseTableFrom(const std::function<std::optional<LevelData>(int32_t)>& load) {
  LevelUseTable table;
  for (int32_t k = 1; k <= LayoutCount; ++k) {
    std::optional<LevelData> level = load(k);
    if (!level) {
      tt::log::Warn("layout {} left out of the level-use table: it cannot be read", k);
      continue;
    }
    if (!IsDealable(*level)) {
      tt::log::Warn("layout {} left out of the level-use table: {} slots, typeCount {}", k, level->lstCD.size(),
                    level->typeCount);
      continue;
    }
    // The key is the layout number k, while the record's id is what the file says, and the two may
    // differ. The slots are moved out, so level is spent after this.
    table.emplace(k, LevelUseData{level->id, 0, std::move(level->lstCD)});
  }
  tt::log::Info("level-use table built with {} layouts", table.size());
  return table;
}

// At most one of maker and arriving is pending, because both setters call this first. Taking the
// maker empties it and get() leaves the future invalid, even when it throws, so each pending table
// is settled once and later calls return the stored one.
LevelUseTable& LevelManager::dicLevel() {
  if (auto make = TakeTableMaker()) table = make();
  if (arriving.valid()) {
    try {
      table = arriving.get();
    } catch (const std::exception& e) {
      // Only running out of memory gets here; the draw copes with an empty table.
      tt::log::Error("the level-use table could not be made: {}", e.what());
      table.clear();
    }
  }
  return table;
}

void LevelManager::TableOnItsWay(std::future<LevelUseTable> next) {
  // Settles whatever is pending before the new future takes its place; otherwise an old maker
  // would stay behind and be run by a later call.
  dicLevel();
  arriving = std::move(next);
}

void LevelManager::TableLater(std::function<LevelUseTable()> make) {
  dicLevel();
  maker = std::move(make);
}

void LevelManager::BuildLevelUseTable() {
  // The right side is evaluated first, then dicLevel() uses up any pending table, so none can
  // later replace the one built here.
  dicLevel() = BuildLevelUseTableFrom([](int32_t k) { return LoadLevelData(k); });
}

int32_t LevelManager::LayoutForLevel(int32_t level, int32_t& realLv, int32_t& useThreshold, const PlayRandom& random) {
  // This runs for story levels too: with LevelId 136 and level 12 a layout is drawn into LevelId
  // and realLv, yet 12 is returned.
  if (LevelId > LayoutCount || LevelId < 1) {
    if (LevelId < 1) tt::log::Warn("layout in use {} names no layout; drawing one", LevelId);
    LevelId = PickLayoutId(dicLevel(), useThreshold, random);
    realLv = LevelId;
  }
  return level <= StoryLevelCount ? level : LevelId;
}

void LevelManager::CountLevelUse(int32_t newLevel, int32_t& realLv, int32_t& useThreshold, const PlayRandom& random) {
  if (newLevel <= StoryLevelCount) return;
  LevelUseTable& uses = dicLevel();
  auto it = uses.find(LevelId);
  if (it == uses.end()) {
    tt::log::Warn("layout {} is not in the level-use table; no use counted", LevelId);
  } else {
    // The use is counted before the draw below, so the draw already sees the raised count. At the
    // int32_t maximum the count stays put instead of overflowing.
    int32_t& used = it->second.lvUsedTimes;
    if (used < std::numeric_limits<int32_t>::max()) ++used;
    tt::log::Info("level {} passed on layout {}, now used {} times", newLevel - 1, LevelId, used);
  }
  LevelId = PickLayoutId(uses, useThreshold, random);
  realLv = LevelId;
  tt::log::Info("next layout {} (use threshold {})", LevelId, useThreshold);
}

int32_t PickLayoutId(const LevelUseTable& dicLevel, int32_t& useThreshold, const PlayRandom& random) {
  if (dicLevel.empty()) {
    tt::log::Error("the level-use table is empty; playing layout 1");
    return 1;
  }
  std::vector<int32_t> counts;
  counts.reserve(dicLevel.size());
  for (const auto& [key, use] : dicLevel) counts.push_back(use.lvUsedTimes);
  std::sort(counts.begin(), counts.end());

  // Raising the threshold one by one until some layout qualifies ends at the smallest
  // count; jumping there gives the same threshold without a loop as long as the counts.
  if (useThreshold < counts.front()) useThreshold = counts.front();
  // Counts the entries used at most useThreshold times; counts must stay sorted for this.
  auto qualifying = [&] {
    return static_cast<std::size_t>(std::upper_bound(counts.begin(), counts.end(), useThreshold) - counts.begin());
  };
  std::size_t c = qualifying();
  int32_t first = SkippedCandidates;
  if (c <= static_cast<std::size_t>(SkippedCandidates)) {
    // The new threshold is the 37th smallest count, so at least 37 entries qualify and the range
    // below is not empty. With 35 layouts at 0, 100 at 1 and threshold 0, c is 35; counts[36] is
    // 1, so the threshold becomes 1 and c becomes 135.
    if (counts.size() > static_cast<std::size_t>(SkippedCandidates)) {
      // Too few candidates to skip the first ones: more uses are allowed, as when none qualifies.
      useThreshold = counts[static_cast<std::size_t>(SkippedCandidates)];
      c = qualifying();
      tt::log::Info("only the first candidates qualify; use threshold raised to {}", useThreshold);
    } else {
      tt::log::Warn("the level-use table has only {} layouts; drawing among all {} candidates", counts.size(), c);
      first = 0;
    }
  }

  std::vector<int32_t> keys;
  keys.reserve(c);
  for (const auto& [key, use] : dicLevel)
    if (use.lvUsedTimes <= useThreshold) keys.push_back(key);
  // The keys are in ascending layout number, so the skipped candidates are the lowest-numbered
  // ones. With all 135 layouts qualifying, positions 36 to 134 give layouts 37 to 135.
  int32_t p = random.Range(first, static_cast<int32_t>(keys.size()));
  return keys[static_cast<std::size_t>(p)];
}

int32_t MostTilesDealtFrom(const std::function<std::optional<LevelData>(int32_t)>& load) {
  std::size_t most = 0;
  for (int32_t k = 1; k <= LayoutCount; ++k)
    if (std::optional<LevelData> level = load(k); level && IsDealable(*level))
      most = std::max(most, level->lstCD.size());
  return static_cast<int32_t>(std::min<std::size_t>(most, std::numeric_limits<int32_t>::max()));
}

int32_t MostTilesDealt() {
  // The static runs the full read once; later calls return the kept number, even if the files have
  // changed since.
  static const int32_t most = MostTilesDealtFrom([](int32_t k) { return LoadLevelData(k); });
  return most;
}

std::optional<LevelData> LoadPlayableLevel(int32_t layoutNumber, int32_t* played) {
  int32_t start = (layoutNumber >= 1 && layoutNumber <= LayoutCount) ? layoutNumber : 1;
  if (start != layoutNumber) tt::log::Error("layout {} does not exist", layoutNumber);
  for (int32_t step = 0; step < LayoutCount; ++step) {
    // Counts from 0 for the remainder and back to 1 after it: from start 134 the steps give 134,
    // 135, 1, 2, and each layout is tried once.
    int32_t k = (start - 1 + step) % LayoutCount + 1;
    std::optional<LevelData> level = LoadLevelData(k);
    if (level && IsDealable(*level)) {
      if (k != layoutNumber) tt::log::Error("layout {} cannot be played; playing layout {} instead", layoutNumber, k);
      if (played) *played = k;
      return level;
    }
  }
  tt::log::Error("no layout can be played");
  if (played) *played = 0;
  return std::nullopt;
}
