#pragma once
// The records of a level: a layout (the slots of the card area and what lies over
// what), one slot of it, one dealt tile, and the use count of a layout. Plain records
// with public fields, so the deal, the play screen, the bot and the save store share
// them as they are.
#include <cstdint>
#include <map>
#include <vector>

#include "data/CoverIds.h"

// One slot of a layout: where its tile lies on the card area and which slots lie over it.
struct CubeData {
  struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vector3&) const = default;
  };

  int32_t id = 0;
  Vector3 vc;
  int32_t layer = 0;  // carried for the layout's author; play reads "ids"
  CoverIds ids;       // slots whose tiles lie over this one

  bool operator==(const CubeData&) const = default;
};

// A whole layout file.
struct LevelData {
  int32_t id = 0;               // the number the file gives itself
  int32_t typeCount = 0;        // distinct kinds the deal uses
  std::vector<CubeData> lstCD;  // ascending "id", lower tiles first

  bool operator==(const LevelData&) const = default;
};

// One dealt tile. The slots are held by value: nothing changes a slot once the layout is
// read, so a copy reads the same as the layout's own slot.
struct CubeInfo {
  int32_t id = 0;          // dealing index, only used to place the rewards
  int32_t size = 0;        // the kind, 1 to 30; equal sizes match
  int32_t rewardType = 0;  // 0 none, 1 coin, 2 cash; 0 once paid
  CubeData cd;             // the slot dealt to
  CubeData lastCd;         // the slot the tile goes back to from the tray

  bool operator==(const CubeInfo&) const = default;
};

// How often a layout has been drawn for the endless levels.
struct LevelUseData {
  int32_t id = 0;                      // the layout file's own "id"
  int32_t lvUsedTimes = 0;             // level advances made from it beyond level 35
  std::vector<CubeData> cardDataList;  // its slots, kept as read

  bool operator==(const LevelUseData&) const = default;
};

// Layout number → use record, in ascending key order (the order the table is built in).
using LevelUseTable = std::map<int32_t, LevelUseData>;

// Reward kinds of CubeInfo::rewardType.
namespace RewardType {
inline constexpr int32_t None = 0;
inline constexpr int32_t Coin = 1;
inline constexpr int32_t Cash = 2;
}  // namespace RewardType
