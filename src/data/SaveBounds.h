#pragma once
// The values a saved record can hold when the game made it. A file read from disk may hold
// others (changed by hand, by a tool, or damaged where the checksum file could not see it):
// the load reads each such value as the nearest one in its range and logs it, and
// `tiletray save import` refuses an input holding one.
//
// Only what the game itself can never produce is out of range: a count, a counter or a
// price below 0, a level below 1, a claim state the catalogue has no meaning for, a coin
// amount above 2^24 (a coin total is a 32-bit float, whole numbers only, and above 2^24
// it can no longer hold every whole number), a balance that is not a number. Fields the
// game already reads safely whatever they hold (skin ids, the layout in play, the dates)
// are left alone.
#include <cstdint>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/Records.h"

// The largest coin amount a float holds together with every whole number below it.
inline constexpr float MaxExactCoin = 16777216.0f;  // 2^24

struct OutOfBounds {
  std::string field;   // "coin"; "[3].state" for the fourth item of a list
  std::string value;   // as read
  std::string range;   // "0 to 16777216"
  std::string readAs;  // the nearest value in range

  // "coin -5 is outside 0 to 16777216"
  std::string Text() const;
};

// Brings every field into its range; returns what was changed, in field order.
std::vector<OutOfBounds> ClampToBounds(PlayerData& player);
std::vector<OutOfBounds> ClampToBounds(SavedList<TaskInfo>& tasks);
std::vector<OutOfBounds> ClampToBounds(SavedList<OnlineRewardInfo>& rewards);
std::vector<OutOfBounds> ClampToBounds(SavedList<SkinInfo>& skins);
std::vector<OutOfBounds> ClampToBounds(SavedList<WithdrawalRecordInfo>& records);
