#pragma once
// What the save store last handed to its writer of the player's data, file by file, so
// that the end of a frame can save each file whose content changed since, once, whether
// or not the code that changed it called its save point.
//
// The player record is watched whole but for its play-time clocks (curOnlineRewardTimer
// counts up every second of play, cumulativeGameTime is a text of play time): a tick of
// theirs alone is no reason to write the record, and they go to disk with the next save.
// The four lists (daily tasks, online-time rewards, withdrawal records, skins) are watched
// whole. Comparing allocates nothing; taking a copy reuses the copy's storage.
#include <cstddef>

#include "data/PlayerData.h"
#include "data/Records.h"

class DataManager;

class SaveWatcher {
 public:
  enum class File : std::size_t { PlayerData, Tasks, OnlineRewards, WithdrawalRecords, Skins };
  static constexpr std::size_t kFiles = 5;

  // The file now holds the data as it stands (it was loaded, or handed to the writer).
  void Took(File file, const DataManager& data);
  void TookAll(const DataManager& data);
  // The file's watched content differs from what it was last given.
  bool Differs(File file, const DataManager& data) const;

  // The two records agree in every member but the play-time clocks.
  static bool SameBesidesClocks(const PlayerData& a, const PlayerData& b);

 private:
  PlayerData player;
  SavedList<TaskInfo> tasks;
  SavedList<OnlineRewardInfo> onlineRewards;
  SavedList<WithdrawalRecordInfo> withdrawalRecords;
  SavedList<SkinInfo> skins;
};
