#pragma once
// The one reader of layouts and level-use tables: a handler of the JSON library's event
// pass that builds the records as the events arrive, with no JSON tree in between. The
// same handler reads an already parsed tree (WalkJson), so the rules of the tolerant
// reading live here alone:
//   - a missing or null key leaves the field at its default, an unknown key is ignored;
//   - an integer field takes a whole number (3, 3.0, 3e0), bounded to 32 bits, anything
//     else gives 0 and a fault; a coordinate takes any number, bounded to
//     MaxLayoutCoordinate; a slot that is not an object is left out;
//   - at most MaxLayoutSlots slots and MaxCoverIds covering references are kept;
//   - a repeated key counts as its last value only, as in a JSON tree;
//   - faults are listed in the order of the fields (id, typeCount, lstCD; id, layer, vc,
//     ids), whatever order the text writes them in.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JsonReadFaults.h"
#include "data/LayoutBounds.h"
#include "data/LevelData.h"

class LayoutSax {
 public:
  enum class Root { Level, Record, Table };

  // A text nested deeper than maxContainers arrays and objects, or with a key or value
  // inside more than maxValueDepth of them, is refused (TooDeep) as soon as it is seen.
  LayoutSax(Root root, int maxContainers, int maxValueDepth)
      : root(root), maxContainers(maxContainers), maxValueDepth(maxValueDepth) {}

  // What was read, once the pass has ended.
  bool TooDeep() const { return tooDeep; }
  bool Invalid() const { return invalid; }
  bool RootNotObject() const { return rootNotObject; }
  LevelData& Level() { return level; }
  LevelUseData& Record() { return use; }
  LevelUseTable& Table() { return table; }
  // The faults of a layout or record, in field order.
  const JsonReadFaults& Faults() const { return faults; }
  // Why a table is refused: the fault of its first bad record, keys compared as text
  // (the order of a JSON tree's keys); nullopt when every record reads cleanly.
  std::optional<std::string> TableFault() const;

  // The events of the JSON library's pass.
  bool null();
  bool boolean(bool);
  bool number_integer(int64_t value);
  bool number_unsigned(uint64_t value);
  bool number_float(double value, const std::string&);
  bool string(std::string&);
  bool binary(nlohmann::json::binary_t&);
  bool start_object(std::size_t);
  bool key(std::string& name);
  // The same, from a reader that holds the key in its own text: no copy of it is made.
  bool key(std::string_view name);
  bool end_object();
  bool start_array(std::size_t);
  bool end_array();
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&);

  // Inside a value the reading ignores, whose events need not be sent.
  bool Skipping() const { return skip > 0; }

  // Whether the next value, when an object, would be read as a slot of the list being
  // read, kept, and within the nesting limits down to its "vc" values.
  bool WantsWholeSlot() const {
    return skip == 0 && !frames.empty() && frames.back().kind == Kind::Slots && slots->size() < MaxLayoutSlots &&
           open + 2 <= maxContainers && open + 2 <= maxValueDepth;
  }
  // A slot a reader took whole from text whose events would have read it without a fault:
  // the same outcome as those events, without them.
  void WholeSlot(CubeData&& whole) {
    ++frames.back().count;
    slots->push_back(std::move(whole));
  }

 private:
  struct Value {
    enum Type : uint8_t { Null, Other, Integer, Unsigned, Float, Object, Array } type = Null;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool Container() const { return type == Object || type == Array; }
  };
  enum class Kind : uint8_t { Level, Table, Record, Slots, Slot, Vc, Ids };
  struct Frame {
    Kind kind;
    uint8_t field = 0;      // the member the last key named
    std::size_t count = 0;  // elements of an array, kept or not
  };

  static std::optional<int32_t> AsInt32(const Value& v);
  bool Begin(const Value& v);
  bool End();
  void Skip(const Value& v) {
    if (v.Container()) skip = 1;
  }
  void IntField(int32_t& out, const char* name, JsonReadFaults& fault, const Value& v);
  void FloatField(float& out, const char* name, JsonReadFaults& fault, const Value& v);
  void ListField(std::vector<CubeData>& out, JsonReadFaults& fault, const char* name, const Value& v);
  void SlotsElement(Frame& f, const Value& v);
  void SlotField(uint8_t field, const Value& v);
  void TableValue(const Value& v);

  Root root;
  int maxContainers;
  int maxValueDepth;
  int open = 0;  // containers open, skipped ones included
  int skip = 0;  // containers open inside a skipped value
  bool tooDeep = false, invalid = false, rootNotObject = false, rootSeen = false;
  std::vector<Frame> frames;

  LevelData level;
  LevelUseData use;
  std::vector<CubeData>* slots = nullptr;  // the list being read
  const char* slotsName = "";
  CubeData slot;
  std::vector<int32_t> ids;      // the covering list being read, gathered to be allocated once
  JsonReadFaults headFaults[3];  // id, typeCount or lvUsedTimes, the slot list
  JsonReadFaults slotFaults[4];  // id, layer, vc, ids
  JsonReadFaults vcFaults[3];    // x, y, z
  JsonReadFaults faults;

  LevelUseTable table;
  std::string tableKey;
  std::optional<int32_t> tableNumber;
  std::map<std::string, std::string> tableFaults;
};

// Sends the events of an already parsed value, as the library's pass over its text would
// (a repeated key is already one). Values the handler ignores are not descended into.
void WalkJson(const nlohmann::json& j, LayoutSax& handler);
