#pragma once
// LevelUseData.txt: the level-use table as one UTF-8 JSON object from layout number
// (decimal text) to its record, in ascending number order:
//   {"1":{"id":1,"lvUsedTimes":0,"cardDataList":[{"id":1,"vc":{"x":-120,"y":132,"z":0},
//         "layer":1,"ids":[]}, ..]}, "2":{..}, ..}
// Floats are written as the shortest text of their value widened to a double, which
// reads back to the same 32-bit value exactly.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/LevelManager.h"

// A table file is under a megabyte; a text beyond this is not one.
inline constexpr std::size_t MaxLevelUseFileBytes = 16u << 20;
inline constexpr int MaxLevelUseJsonDepth = 8;

// The table at one moment, ready to be written as text: the records' numbers and each
// layout's slot text, shared with the writer that made it. Cheap to make and to move, so
// a save can take one on the frame loop and write the text on another thread.
struct LevelUseSnapshot {
  struct Entry {
    int32_t number = 0;
    int32_t id = 0;
    int32_t lvUsedTimes = 0;
    std::shared_ptr<const std::string> slots;  // the "cardDataList" array
  };
  std::vector<Entry> entries;

  std::vector<uint8_t> Assemble() const;
};

// Takes snapshots of the table. The slots of a layout never change after the table is
// loaded or built, so the writer keeps each layout's slot text and reuses it while the
// slots are unchanged: a snapshot after a level advance makes no text at all.
class LevelUseTableWriter {
 public:
  LevelUseSnapshot Snapshot(const LevelUseTable& table);
  std::string Write(const LevelUseTable& table);

 private:
  struct Fragment {
    std::vector<CubeData> slots;
    std::shared_ptr<const std::string> text;
  };
  std::map<int32_t, Fragment> fragments;
};

std::string LevelUseTableToJson(const LevelUseTable& table);

// The table a text holds, or nullopt with *fault telling why: not JSON, too large or too
// deep, not an object, a key that is not a layout number, or a record with a value of the
// wrong type. A damaged file is refused whole rather than partly believed.
std::optional<LevelUseTable> LevelUseTableFromJson(std::string_view text, std::string* fault);

// The same rules over a JSON tree of the text, built first: what LevelUseTableFromJson,
// which builds no tree, must give for every text (the tests and the fuzzer hold it to that).
std::optional<LevelUseTable> LevelUseTableFromJsonTree(std::string_view text, std::string* fault);
