#pragma once
// The save files as one JSON object, for support and QA (`tiletray save show` and
// `tiletray save import`):
//   {"PlayerData": {the 43 fields by name},
//    "TaskData": [..], "OnlineRewardData": [..], "WithdrawalRecordData": [..],
//    "SkinData": [..]  (each item's fields by name),
//    "LevelUseData": {"1": {"id":..,"lvUsedTimes":..,"cardDataList":[..]}, ..}}
// A key is there only for a file that is. Floats are written as the shortest text that
// reads back to the same 32-bit value (-0 as "-0.0"), doubles likewise for 64 bits; a
// value that is not a number is written as the text "NaN", "Infinity" or "-Infinity".
#include <optional>
#include <string>
#include <string_view>

#include "data/LevelManager.h"
#include "data/PlayerData.h"
#include "data/Records.h"

struct SaveFiles {
  std::optional<PlayerData> playerData;
  std::optional<SavedList<TaskInfo>> taskData;
  std::optional<SavedList<OnlineRewardInfo>> onlineRewardData;
  std::optional<SavedList<WithdrawalRecordInfo>> withdrawalRecordData;
  std::optional<SavedList<SkinInfo>> skinData;
  std::optional<LevelUseTable> levelUseData;
};

// Indented JSON text, keys in the order above.
std::string SaveFilesToJson(const SaveFiles& files);

// The files an object of that form describes; fields left out take their defaults, and
// lists are built item by item as the game builds them. nullopt with *fault for anything
// else: text that is not JSON, an unknown key or field, a value of the wrong type or out
// of its range, a repeated key.
std::optional<SaveFiles> SaveFilesFromJson(std::string_view text, std::string* fault);
