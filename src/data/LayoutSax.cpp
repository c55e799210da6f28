/*
 * Turns JSON events into level records with a stack of frames, one for each open container being
 * read, and a counter for containers inside an ignored value. Value events go through Begin, which
 * acts on the top frame and the field that the last key chose. End events go through End, which
 * pops the frame and hands its result and faults to the enclosing level. Faults wait in per-field
 * places until their container closes, so their order does not depend on the text. Events must
 * come properly nested, with a member's key before its value.
 */
#include "data/LayoutSax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Key comparison with the length known at compile time: a few compares, no library call.
template <std::size_t N>
bool Is(std::string_view key, const char (&name)[N]) {
  // N counts the literal's terminating zero, so "id" has N = 3 and two bytes are compared. The
  // size test comes first, which keeps memcmp within the key.
  return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
}

// A fault that ranks before those already noted: a list found too long is reported
// before the faults of its elements.
void NoteFirst(JsonReadFaults& faults, std::string what) {
  // Only the text is replaced; the faults already counted stay in the count.
  ++faults.count;
  faults.first = std::move(what);
}

// A layout number written as the table's writer writes it: plain decimal without
// leading zeros, so that each number has one key.
std::optional<int32_t> LayoutNumber(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  // "0" passes, while "007" and "-0" are refused. Ten digits are enough for any 32-bit number.
  if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && text.size() > 1)) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A ten-digit number can still overflow: 2147483648 sets ec. The end test refuses trailing
  // characters, as in "12a".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Most fields have no fault to forget; leaving those alone spares a string assignment each.
void Forget(JsonReadFaults& faults) {
  if (faults.count > 0) faults = {};
}

template <std::size_t N>
void Forget(JsonReadFaults (&faults)[N]) {
  for (JsonReadFaults& f : faults) Forget(f);
}

}  // namespace

std::optional<std::string> LayoutSax::TableFault() const {
  if (tableFaults.empty()) return std::nullopt;
  // The map is ordered by key text, so a fault under "10" is reported before one under "9".
  return tableFaults.begin()->second;
}

// Strings, booleans and binary values all become Other, since no field takes them and only their
// type matters for the fault.
bool LayoutSax::null() { return Begin({Value::Null}); }
bool LayoutSax::boolean(bool) { return Begin({Value::Other}); }
bool LayoutSax::number_integer(int64_t value) { return Begin({Value::Integer, value}); }
bool LayoutSax::number_unsigned(uint64_t value) { return Begin({Value::Unsigned, 0, value}); }
bool LayoutSax::number_float(double value, const std::string&) { return Begin({Value::Float, 0, 0, value}); }
bool LayoutSax::string(std::string&) { return Begin({Value::Other}); }
bool LayoutSax::binary(nlohmann::json::binary_t&) { return Begin({Value::Other}); }
bool LayoutSax::start_object(std::size_t) { return Begin({Value::Object}); }
bool LayoutSax::start_array(std::size_t) { return Begin({Value::Array}); }
bool LayoutSax::end_object() { return End(); }
bool LayoutSax::end_array() { return End(); }

bool LayoutSax::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
  invalid = true;
  return false;
}

bool LayoutSax::key(std::string& name) { return key(std::string_view(name)); }

bool LayoutSax::key(std::string_view name) {
  // Tested before the skip test below, so the depth limit also holds inside ignored values.
  if (open > maxValueDepth) {
    tooDeep = true;
    return false;
  }
  if (skip > 0 || frames.empty()) return true;
  Frame& f = frames.back();
  switch (f.kind) {
    // An unknown name gives 0, which Begin answers by skipping the value.
    case Kind::Level: f.field = Is(name, "id") ? 1 : Is(name, "typeCount") ? 2 : Is(name, "lstCD") ? 3 : 0; break;
    case Kind::Record:
      f.field = Is(name, "id") ? 1 : Is(name, "lvUsedTimes") ? 2 : Is(name, "cardDataList") ? 3 : 0;
      break;
    case Kind::Slot:
      f.field = Is(name, "id") ? 1 : Is(name, "layer") ? 2 : Is(name, "vc") ? 3 : Is(name, "ids") ? 4 : 0;
      break;
    case Kind::Vc: f.field = Is(name, "x") ? 1 : Is(name, "y") ? 2 : Is(name, "z") ? 3 : 0; break;
    case Kind::Table:
      // The text is kept as well as the number because faults are filed under it, some only when
      // the record closes. A name that is no layout number is reported by TableValue, not here.
      tableKey.assign(name);
      tableNumber = LayoutNumber(name);
      break;
    case Kind::Slots:
    case Kind::Ids: break;
  }
  return true;
}

// A 32-bit integer field: whole numbers, however written, bounded to the range.
std::optional<int32_t> LayoutSax::AsInt32(const Value& v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  switch (v.type) {
    // Compared while still unsigned, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    case Value::Unsigned: return v.u > static_cast<uint64_t>(hi) ? static_cast<int32_t>(hi) : static_cast<int32_t>(v.u);
    case Value::Integer: return static_cast<int32_t>(std::clamp(v.i, lo, hi));
    case Value::Float:
      // 3.0 gives 3 and 2.5 gives nothing. Infinity equals its own floor, so it needs the separate
      // test. The clamp comes before the cast because casting a double outside the target's range
      // is undefined.
      if (std::isfinite(v.d) && v.d == std::floor(v.d))
        return static_cast<int32_t>(std::clamp(v.d, static_cast<double>(lo), static_cast<double>(hi)));
      return std::nullopt;
    default: return std::nullopt;
  }
}

void LayoutSax::IntField(int32_t& out, const char* name, JsonReadFaults& fault, const Value& v) {
  // Value and fault are both reset first, so a repeated key leaves no trace of its earlier value:
  // "x" followed by 5 reads as 5 without a fault.
  Forget(fault);
  out = 0;
  if (v.type == Value::Null) return;
  if (const auto n = AsInt32(v)) {
    out = *n;
    return;
  }
  fault.Note(std::string("\"") + name + "\" is not a 32-bit integer");
  // A container refused here must be skipped, or its own events would be taken as members of the
  // enclosing frame.
  Skip(v);
}

void LayoutSax::FloatField(float& out, const char* name, JsonReadFaults& fault, const Value& v) {
  Forget(fault);
  out = 0;
  double d = 0;
  switch (v.type) {
    case Value::Null: return;
    case Value::Integer: d = static_cast<double>(v.i); break;
    case Value::Unsigned: d = static_cast<double>(v.u); break;
    case Value::Float: d = v.d; break;
    default:
      fault.Note(std::string("\"") + name + "\" is not a number");
      Skip(v);
      return;
  }
  // Unlike an integer out of range, which is bounded silently, a coordinate out of range is
  // bounded and also noted as a fault; one that is not finite becomes 0.
  if (!std::isfinite(d) || std::fabs(d) > MaxLayoutCoordinate) {
    fault.Note(std::string("\"") + name + "\" is out of range");
    out = std::isfinite(d) ? static_cast<float>(std::clamp<double>(d, -MaxLayoutCoordinate, MaxLayoutCoordinate)) : 0;
    return;
  }
  out = static_cast<float>(d);
}

void LayoutSax::ListField(std::vector<CubeData>& out, JsonReadFaults& fault, const char* name, const Value& v) {
  out.clear();
  Forget(fault);
  if (v.type == Value::Null) return;
  if (v.type != Value::Array) {
    fault.Note(std::string("\"") + name + "\" is not an array");
    Skip(v);
    return;
  }
  // The list belongs to level or use, and neither is replaced while its list is open, so the
  // pointer holds until the Slots frame closes.
  slots = &out;
  slotsName = name;
  frames.push_back({Kind::Slots});
}

void LayoutSax::SlotsElement(Frame& f, const Value& v) {
  // Counts elements that are left out too, so that End can tell when the list was too long.
  ++f.count;
  if (slots->size() == MaxLayoutSlots) {
    Skip(v);
  } else if (v.type != Value::Object) {
    headFaults[2].Note("a slot is not an object; it is left out");
    Skip(v);
  } else {
    // One slot object serves all elements; without this reset, a key missing here would keep what
    // the previous slot left.
    slot = CubeData();
    Forget(slotFaults);
    frames.push_back({Kind::Slot});
  }
}

void LayoutSax::SlotField(uint8_t field, const Value& v) {
  switch (field) {
    case 1: IntField(slot.id, "id", slotFaults[0], v); return;
    case 2: IntField(slot.layer, "layer", slotFaults[1], v); return;
    case 3:
      slot.vc = {};
      Forget(slotFaults[2]);
      if (v.type == Value::Object) {
        Forget(vcFaults);
        frames.push_back({Kind::Vc});
      } else if (v.type != Value::Null) {
        slotFaults[2].Note("\"vc\" is not an object");
        Skip(v);
      }
      return;
    case 4:
      slot.ids.clear();
      Forget(slotFaults[3]);
      if (v.type == Value::Array) {
        // Clearing keeps the capacity, so the gathering buffer is reused from slot to slot.
        ids.clear();
        frames.push_back({Kind::Ids});
      } else if (v.type != Value::Null) {
        slotFaults[3].Note("\"ids\" is not an array");
        Skip(v);
      }
      return;
    default: Skip(v); return;
  }
}

void LayoutSax::TableValue(const Value& v) {
  // A repeated key: only its last value counts.
  tableFaults.erase(tableKey);
  // The earlier record goes now, because the new one is stored only if it closes without faults;
  // otherwise the old one would survive a bad repeat.
  if (tableNumber) table.erase(*tableNumber);
  if (!tableNumber) {
    tableFaults[tableKey] = "the key \"" + tableKey.substr(0, 32) + "\" is not a layout number";
    Skip(v);
  } else if (v.type != Value::Object) {
    // Null lands here as well: a null record is a fault, though a null field is not.
    tableFaults[tableKey] = "the record of layout " + tableKey + " is not an object";
    Skip(v);
  } else {
    use = LevelUseData();
    Forget(headFaults);
    frames.push_back({Kind::Record});
  }
}

bool LayoutSax::Begin(const Value& v) {
  // A container counts itself before the comparison and a plain value does not: with maxContainers
  // at 3, the third nested container passes and the fourth is refused.
  if (v.Container() ? ++open > maxContainers : open > maxValueDepth) {
    tooDeep = true;
    return false;
  }
  if (skip > 0) {
    // Skip set the counter to 1 for the outermost ignored container; nested ones add to it, and
    // End counts back down to 0, where reading resumes.
    if (v.Container()) ++skip;
    return true;
  }
  if (frames.empty()) {
    if (rootSeen) return true;  // a strict pass ends after the first value
    rootSeen = true;
    if (v.type != Value::Object) {
      rootNotObject = true;
      Skip(v);
      return true;
    }
    frames.reserve(8);  // the deepest read nesting is five, so frames never move
    // The deepest path starts at a table: Table, Record, Slots, Slot, then Vc or Ids.
    frames.push_back({root == Root::Level ? Kind::Level : root == Root::Record ? Kind::Record : Kind::Table});
    return true;
  }
  Frame& f = frames.back();
  switch (f.kind) {
    case Kind::Level:
      if (f.field == 1)
        IntField(level.id, "id", headFaults[0], v);
      else if (f.field == 2)
        IntField(level.typeCount, "typeCount", headFaults[1], v);
      else if (f.field == 3)
        ListField(level.lstCD, headFaults[2], "lstCD", v);
      else
        Skip(v);
      break;
    case Kind::Record:
      if (f.field == 1)
        IntField(use.id, "id", headFaults[0], v);
      else if (f.field == 2)
        IntField(use.lvUsedTimes, "lvUsedTimes", headFaults[1], v);
      else if (f.field == 3)
        ListField(use.cardDataList, headFaults[2], "cardDataList", v);
      else
        Skip(v);
      break;
    case Kind::Table: TableValue(v); break;
    case Kind::Slots: SlotsElement(f, v); break;
    case Kind::Slot: SlotField(f.field, v); break;
    case Kind::Vc:
      if (f.field == 1)
        FloatField(slot.vc.x, "x", vcFaults[0], v);
      else if (f.field == 2)
        FloatField(slot.vc.y, "y", vcFaults[1], v);
      else if (f.field == 3)
        FloatField(slot.vc.z, "z", vcFaults[2], v);
      else
        Skip(v);
      break;
    case Kind::Ids: {
      ++f.count;
      // Once the list is full, further entries are not examined, so a bad one among them adds no
      // fault of its own.
      if (ids.size() == MaxCoverIds) {
        Skip(v);
      } else if (const auto n = AsInt32(v)) {
        ids.push_back(*n);
      } else {
        slotFaults[3].Note("an entry of \"ids\" is not a 32-bit integer; it is left out");
        Skip(v);
      }
      break;
    }
  }
  return true;
}

bool LayoutSax::End() {
  --open;
  // Skipped containers have no frame, so this must return before the pop below.
  if (skip > 0) {
    --skip;
    return true;
  }
  if (frames.empty()) return true;
  // Copied because the frame is popped before use; the stack then shows whether the closed
  // container was the root.
  const Frame f = frames.back();
  frames.pop_back();
  switch (f.kind) {
    case Kind::Level:
      for (const JsonReadFaults& h : headFaults) faults.Add(h);
      break;
    case Kind::Record: {
      JsonReadFaults record;
      for (const JsonReadFaults& h : headFaults) record.Add(h);
      // A record read as the root keeps its values in use along with its faults. Inside a table,
      // any fault keeps the record out, and just its first text is kept.
      if (frames.empty()) {
        faults = std::move(record);
      } else if (record.count > 0) {
        tableFaults[tableKey] = "the record of layout " + tableKey + ": " + record.first;
      } else {
        table.insert_or_assign(*tableNumber, std::move(use));
      }
      break;
    }
    case Kind::Table: break;
    case Kind::Slots:
      if (f.count > MaxLayoutSlots)
        NoteFirst(headFaults[2], std::string("\"") + slotsName + "\" has too many slots; the rest are ignored");
      break;
    case Kind::Slot:
      // Faults climb level by level: a bad "x" passes from vcFaults to slotFaults[2], then to
      // headFaults[2], and reaches the result when the head closes.
      for (const JsonReadFaults& s : slotFaults) headFaults[2].Add(s);
      // There is room for it: SlotsElement opens a Slot frame only while the list is below
      // MaxLayoutSlots.
      slots->push_back(std::move(slot));
      break;
    case Kind::Vc:
      for (const JsonReadFaults& c : vcFaults) slotFaults[2].Add(c);
      break;
    case Kind::Ids:
      if (f.count > MaxCoverIds) NoteFirst(slotFaults[3], "\"ids\" is too long; the rest are ignored");
      slot.ids.assign(ids.begin(), ids.end());
      break;
  }
  return true;
}

void WalkJson(const nlohmann::json& j, LayoutSax& handler) {
  using Type = nlohmann::json::value_t;
  std::string text;  // the handler reads no string's contents
  switch (j.type()) {
    case Type::object:
      handler.start_object(j.size());
      // Asked after the start event, since that event decides whether the value is ignored. The
      // end event is sent either way, because it brings the open and skip counters back down.
      if (!handler.Skipping()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
          std::string name = it.key();
          handler.key(name);
          WalkJson(*it, handler);
        }
      }
      handler.end_object();
      return;
    case Type::array:
      handler.start_array(j.size());
      if (!handler.Skipping())
        for (const auto& e : j) WalkJson(e, handler);
      handler.end_array();
      return;
    case Type::boolean: handler.boolean(j.get<bool>()); return;
    case Type::number_integer: handler.number_integer(j.get<int64_t>()); return;
    case Type::number_unsigned: handler.number_unsigned(j.get<uint64_t>()); return;
    case Type::number_float: handler.number_float(j.get<double>(), text); return;
    case Type::string:
    // The handler treats string and binary alike, so one event serves both.
    case Type::binary: handler.string(text); return;
    case Type::null:
    case Type::discarded: handler.null(); return;
  }
}
