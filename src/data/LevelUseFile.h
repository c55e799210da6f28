#pragma once
// LevelUseData.txt: the level-use table as one UTF-8 JSON object from layout number
// (decimal text) to its record, in ascending number order:
//   {"1":{"id":1,"lvUsedTimes":0,"cardDataList":[{"id":0,"vc":{"x":..,"y":..,"z":..},
//         "layer":0,"ids":[..]}, ..]}, "2":{..}, ..}
// Floats are written as the shortest text of their double value, which reads back to the
// same 32-bit value exactly.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "play/LevelManager.h"

// A table file is a few hundred kilobytes; a text beyond this is not one.
inline constexpr std::size_t MaxLevelUseFileBytes = 16u << 20;
inline constexpr int MaxLevelUseJsonDepth = 8;

std::string LevelUseTableToJson(const LevelUseTable& table);

// The table a text holds, or nullopt with *fault telling why: not JSON, too large or too
// deep, not an object, a key that is not a layout number, or a record with a value of the
// wrong type. A damaged file is refused whole rather than partly believed.
std::optional<LevelUseTable> LevelUseTableFromJson(std::string_view text, std::string* fault);
