/*
 * Turns a set of save files into one indented JSON text and back. Writing sends each file that is
 * set through JsonOut, which places commas and line breaks itself. Reading takes two passes: the
 * parser fills a MarkedTree, then a Decoder moves that tree into typed records. Both directions
 * take the members of the plain records from RecordFields, while the level-use table is spelled
 * out by hand in WriteLevelUse, LevelUse and Slot, whose field names must agree. Reading is all or
 * nothing: the first fault stops it, and its message goes to the caller.
 */
#include "data/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/LevelJson.h"
#include "data/RecordFields.h"

namespace {

using Json = nlohmann::ordered_json;

// Writing.

class JsonOut {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The key takes the comma and line break of its item; afterKey then makes the value's own
  // Separate add nothing, which keeps the value on the key's line.
  void Key(std::string_view key) {
    Separate();
    text += Quote(key);
    text += ": ";
    afterKey = true;
  }
  void Raw(std::string_view value) {
    Separate();
    text += value;
  }
  void Int(int64_t v) { Raw(std::to_string(v)); }
  void Bool(bool v) { Raw(v ? "true" : "false"); }
  void String(std::string_view v) { Raw(Quote(v)); }
  template <class F>
  void Number(F v) {
    // JSON has no notation for NaN and the infinities, so they go out as texts, which
    // Decoder::Number turns back into the values when the field is a number.
    if (std::isnan(v)) return String("NaN");
    if (std::isinf(v)) return String(v > 0 ? "Infinity" : "-Infinity");
    if (v == 0 && std::signbit(v)) return Raw("-0.0");  // "-0" would read back as 0
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same F, so the
    // float 0.1 comes out as 0.1 and not with the longer digits of its double. A double needs at
    // most 24 characters, well inside the buffer.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    Raw(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  }
  // Moves the text out, so the writer is finished after this call.
  std::string Take() { return std::move(text) + "\n"; }

 private:
  static std::string Quote(std::string_view s) {
    // Non-ASCII characters stay as they are. Bytes that are not valid UTF-8 become the replacement
    // character, where the default handler would throw; such a text does not read back unchanged.
    return Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // Must run before each key, plain value and opening bracket. The first item of a container gets
  // a line break only, later ones a comma before it, because the count is still 0 when the first
  // is started. The outermost bracket has no container around it and gets nothing.
  void Separate() {
    if (afterKey) {
      afterKey = false;
      return;
    }
    if (!counts.empty()) {
      if (counts.back()++ > 0) text += ',';
      Indent();
    }
  }
  void Open(char c) {
    // The new container is itself an item of the one around it, so this has to run before its own
    // count is pushed.
    Separate();
    text += c;
    counts.push_back(0);
  }
  void Close(char c) {
    const bool empty = counts.back() == 0;
    // Popped before Indent, so that the closing bracket lines up with the line that opened the
    // container. An empty container skips the line break and stays as {} or [].
    counts.pop_back();
    if (!empty) Indent();
    text += c;
  }
  void Indent() {
    text += '\n';
    text.append(counts.size() * 2, ' ');
  }

  std::string text;
  std::vector<int> counts;  // items written in each open container
  bool afterKey = false;
};

template <class T>
void WriteRecord(JsonOut& out, const T& record) {
  out.BeginObject();
  for (const auto& field : RecordFields<T>()) {
    out.Key(field.name);
    // The member's type picks the JSON form at compile time; a record member of a further type
    // needs a branch here and one in Decoder::Record.
    std::visit(
        [&](auto member) {
          const auto& v = record.*member;
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int32_t>) out.Int(v);
          if constexpr (std::is_same_v<V, bool>) out.Bool(v);
          if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) out.Number(v);
          if constexpr (std::is_same_v<V, std::string>) out.String(v);
        },
        field.member);
  }
  out.EndObject();
}

template <class T>
void WriteList(JsonOut& out, const SavedList<T>& list) {
  out.BeginArray();
  for (const T& item : list) WriteRecord(out, item);
  out.EndArray();
}

void WriteLevelUse(JsonOut& out, const LevelUseTable& table) {
  out.BeginObject();
  for (const auto& [number, use] : table) {
    // JSON keys are texts, so the number goes out in plain decimal, the one form that LevelUse
    // accepts back.
    out.Key(std::to_string(number));
    out.BeginObject();
    out.Key("id");
    out.Int(use.id);
    out.Key("lvUsedTimes");
    out.Int(use.lvUsedTimes);
    out.Key("cardDataList");
    out.BeginArray();
    for (const CubeData& slot : use.cardDataList) {
      out.BeginObject();
      out.Key("id");
      out.Int(slot.id);
      out.Key("vc");
      out.BeginObject();
      out.Key("x");
      out.Number(slot.vc.x);
      out.Key("y");
      out.Number(slot.vc.y);
      out.Key("z");
      out.Number(slot.vc.z);
      out.EndObject();
      out.Key("layer");
      out.Int(slot.layer);
      out.Key("ids");
      out.BeginArray();
      for (int32_t id : slot.ids) out.Int(id);
      out.EndArray();
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
  }
  out.EndObject();
}

// Reading. The tree is built through the parser's event interface so that a number with
// a fraction or an exponent keeps its text: a float field reads that text as a float
// directly (through a double, one value in four billion would come out one step off).
// Such a number is held as a string that starts with a mark byte and 'n'; a real string
// that starts with the mark is held with the mark and 's' before it.

constexpr char kMark = '\x01';

// Receives the parser's events; a handler that returns false stops the parse. The number 0.1 is
// held as the mark, n and 0.1, while a whole number that fits 64 bits stays a number.
class MarkedTree {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  // The writer's own deepest nesting is six: the root, the level-use table, a layout's record,
  // cardDataList, a slot, then vc or ids.
  static constexpr std::size_t kMaxDepth = 16;

  // A null gets into the tree, but no Decoder reader accepts one, so it is refused there with its
  // place named.
  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool v) { return Put(v) != nullptr; }
  bool number_integer(number_integer_t v) { return Put(v) != nullptr; }
  bool number_unsigned(number_unsigned_t v) { return Put(v) != nullptr; }
  bool number_float(number_float_t, const string_t& s) { return Put(std::string(1, kMark) + 'n' + s) != nullptr; }
  // A real text made of the mark, n and 5 is held as the mark, s, the mark, n and 5, so it cannot
  // pass for the number 5. Decoder::String takes the two added bytes off again.
  bool string(string_t& s) { return Put(!s.empty() && s[0] == kMark ? std::string(1, kMark) + 's' + s : s) != nullptr; }
  bool binary(binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Push(Json::object()); }
  bool key(string_t& k) {
    // Without this test Put would find the existing slot and silently replace the earlier value.
    if (stack.back()->contains(k)) return Fail("the key \"" + k.substr(0, 40) + "\" is repeated");
    pendingKey = k;
    return true;
  }
  bool end_object() {
    stack.pop_back();
    return true;
  }
  bool start_array(std::size_t) { return Push(Json::array()); }
  bool end_array() {
    stack.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    return Fail("not valid JSON at byte " + std::to_string(position) + ": " + e.what());
  }

  Json root;
  std::string fault;

 private:
  bool Fail(std::string why) {
    // Keeps the first message, the one closest to the cause.
    if (fault.empty()) fault = std::move(why);
    return false;
  }
  // Places the value as the root, as the next array element or under pendingKey, and returns its
  // address in the tree. Keys of a nested object may overwrite pendingKey, since the slot for that
  // object exists by then.
  Json* Put(Json value) {
    if (stack.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& top = *stack.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    Json& slot = top[pendingKey];
    slot = std::move(value);
    return &slot;
  }
  bool Push(Json container) {
    // Tested before the container is placed: 16 may be open at once, and the 17th stops the parse.
    if (stack.size() >= kMaxDepth) return Fail("the JSON nests deeper than save files do");
    Json* placed = Put(std::move(container));
    stack.push_back(placed);
    return true;
  }

  // The pointers lead into the parents' storage, which can move when a parent grows. They stay
  // valid because only the innermost container gains elements; a parent gets its next one after
  // the child is popped.
  std::vector<Json*> stack;  // the open containers, innermost last
  std::string pendingKey;
};

bool IsMarkedNumber(const Json& v) {
  return v.is_string() && v.get_ref<const std::string&>().size() >= 2 && v.get_ref<const std::string&>()[0] == kMark &&
         v.get_ref<const std::string&>()[1] == 'n';
}

// The readers return false once a fault is noted, and callers pass that up at once. The where
// argument is the path so far, such as LevelUseData.12.cardDataList[3].vc.x. After a failure a
// target may be partly filled, so its content counts only when the result is true.
class Decoder {
 public:
  std::string fault;

  bool Fail(const std::string& where, const std::string& why) {
    if (fault.empty()) fault = where + ": " + why;
    return false;
  }

  bool Int(const Json& v, const std::string& where, int32_t& out) {
    int64_t value = 0;
    // This case comes first because is_number_integer is true for unsigned values too. The limit
    // is tested before the cast: 18446744073709551615 would otherwise turn into -1 and pass the
    // range check below.
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return Fail(where, "out of the 32-bit range");
      value = static_cast<int64_t>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
      value = v.get<int64_t>();
    } else {
      // Numbers with a fraction or an exponent arrive as marked strings, so 3.0 and 1e3 are
      // refused for a whole-number field.
      return Fail(where, "not a whole number");
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
      return Fail(where, "out of the 32-bit range");
    out = static_cast<int32_t>(value);
    return true;
  }

  template <class F>
  bool Number(const Json& v, const std::string& where, F& out) {
    // The writer gives a float of 3 as 3, without a point, so whole numbers must be accepted for
    // these fields.
    if (v.is_number_unsigned()) {
      out = static_cast<F>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
      out = static_cast<F>(v.get<int64_t>());
    } else if (IsMarkedNumber(v)) {
      const std::string& s = v.get_ref<const std::string&>();
      const char* first = s.data() + 2;
      const char* last = s.data() + s.size();
      // Starts after the mark and the n. The range depends on F: 1e39 is fine for a double field
      // but out of range for a float one.
      const auto [end, ec] = std::from_chars(first, last, out);
      if (ec == std::errc::result_out_of_range) return Fail(where, "out of range");
      if (ec != std::errc() || end != last) return Fail(where, "not a number");
    } else if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      if (s == "NaN")
        out = std::numeric_limits<F>::quiet_NaN();
      else if (s == "Infinity")
        out = std::numeric_limits<F>::infinity();
      else if (s == "-Infinity")
        out = -std::numeric_limits<F>::infinity();
      else
        return Fail(where, "not a number");
    } else {
      return Fail(where, "not a number");
    }
    return true;
  }

  bool Bool(const Json& v, const std::string& where, bool& out) {
    if (!v.is_boolean()) return Fail(where, "not true or false");
    out = v.get<bool>();
    return true;
  }

  bool String(const Json& v, const std::string& where, std::string& out) {
    if (!v.is_string() || IsMarkedNumber(v)) return Fail(where, "not a text");
    const std::string& s = v.get_ref<const std::string&>();
    out = !s.empty() && s[0] == kMark ? s.substr(2) : s;
    return true;
  }

  // Goes by the keys present, in whatever order they come. A member without a key keeps the value
  // out came with, while a key that matches no field is a fault.
  template <class T>
  bool Record(const Json& v, const std::string& where, T& out) {
    if (!v.is_object()) return Fail(where, "not an object");
    // Named references, not a structured binding: clang before 16 cannot capture one in the lambda below.
    for (const auto& item : v.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      const std::string at = where + "." + key;
      bool known = false;
      for (const auto& field : RecordFields<T>()) {
        if (key != field.name) continue;
        known = true;
        const bool ok = std::visit(
            [&](auto member) {
              auto& target = out.*member;
              using V = std::decay_t<decltype(target)>;
              if constexpr (std::is_same_v<V, int32_t>) return Int(value, at, target);
              if constexpr (std::is_same_v<V, bool>) return Bool(value, at, target);
              if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) return Number(value, at, target);
              if constexpr (std::is_same_v<V, std::string>) return String(value, at, target);
            },
            field.member);
        if (!ok) return false;
      }
      if (!known) return Fail(at, "no such field");
    }
    return true;
  }

  template <class T>
  bool List(const Json& v, const std::string& where, SavedList<T>& out) {
    if (!v.is_array()) return Fail(where, "not an array");
    for (std::size_t i = 0; i < v.size(); ++i) {
      // A fresh item each round, so a member left out of one record cannot take its value from the
      // record before.
      T item;
      if (!Record(v[i], where + "[" + std::to_string(i) + "]", item)) return false;
      out.Add(std::move(item));
    }
    return true;
  }

  bool Coordinate(const Json& v, const std::string& where, float& out) {
    if (!Number(v, where, out)) return false;
    // Number lets the texts NaN and Infinity through. A comparison with NaN is false, so the limit
    // alone would not refuse it. The limit itself is allowed.
    if (!std::isfinite(out) || std::fabs(out) > MaxLayoutCoordinate) return Fail(where, "out of the layout's range");
    return true;
  }

  bool Slot(const Json& v, const std::string& where, CubeData& slot) {
    if (!v.is_object()) return Fail(where, "not an object");
    for (const auto& [key, value] : v.items()) {
      const std::string at = where + "." + key;
      if (key == "id") {
        if (!Int(value, at, slot.id)) return false;
      } else if (key == "layer") {
        if (!Int(value, at, slot.layer)) return false;
      } else if (key == "vc") {
        if (!value.is_object()) return Fail(at, "not an object");
        for (const auto& [axis, c] : value.items()) {
          float* target = axis == "x" ? &slot.vc.x : axis == "y" ? &slot.vc.y : axis == "z" ? &slot.vc.z : nullptr;
          if (!target) return Fail(at + "." + axis, "no such field");
          if (!Coordinate(c, at + "." + axis, *target)) return false;
        }
      } else if (key == "ids") {
        if (!value.is_array()) return Fail(at, "not an array");
        for (std::size_t i = 0; i < value.size(); ++i) {
          int32_t id = 0;
          if (!Int(value[i], at + "[" + std::to_string(i) + "]", id)) return false;
          // Appending is enough: the slot starts new, and MarkedTree::key lets ids appear only
          // once in it.
          slot.ids.push_back(id);
        }
      } else {
        return Fail(at, "no such field");
      }
    }
    return true;
  }

  bool LevelUse(const Json& v, const std::string& where, LevelUseTable& out) {
    if (!v.is_object()) return Fail(where, "not an object");
    for (const auto& [key, record] : v.items()) {
      const std::string at = where + "." + key;
      int32_t number = 0;
      const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
      // Comparing with to_string refuses other spellings of a number: 007 parses as 7 but is not
      // the text 7. Otherwise two different keys could name the same layout.
      if (ec != std::errc() || end != key.data() + key.size() || key.empty() || std::to_string(number) != key)
        return Fail(at, "not a layout number");
      if (!record.is_object()) return Fail(at, "not an object");
      LevelUseData use;
      for (const auto& [field, value] : record.items()) {
        const std::string fieldAt = at + "." + field;
        if (field == "id") {
          if (!Int(value, fieldAt, use.id)) return false;
        } else if (field == "lvUsedTimes") {
          if (!Int(value, fieldAt, use.lvUsedTimes)) return false;
        } else if (field == "cardDataList") {
          if (!value.is_array()) return Fail(fieldAt, "not an array");
          // Tested before the loop, so an overlong list adds no slots; exactly MaxLayoutSlots
          // passes.
          if (value.size() > MaxLayoutSlots) return Fail(fieldAt, "more slots than a layout has");
          for (std::size_t i = 0; i < value.size(); ++i)
            if (!Slot(value[i], fieldAt + "[" + std::to_string(i) + "]", use.cardDataList.emplace_back())) return false;
        } else {
          return Fail(fieldAt, "no such field");
        }
      }
      out.emplace(number, std::move(use));
    }
    return true;
  }
};

}  // namespace

// A file that is not set gets no key, which keeps it apart from an empty list, written as []. With
// nothing set the result is {} and a line end.
std::string SaveFilesToJson(const SaveFiles& files) {
  JsonOut out;
  out.BeginObject();
  if (files.playerData) {
    out.Key("PlayerData");
    WriteRecord(out, *files.playerData);
  }
  if (files.taskData) {
    out.Key("TaskData");
    WriteList(out, *files.taskData);
  }
  if (files.onlineRewardData) {
    out.Key("OnlineRewardData");
    WriteList(out, *files.onlineRewardData);
  }
  if (files.withdrawalRecordData) {
    out.Key("WithdrawalRecordData");
    WriteList(out, *files.withdrawalRecordData);
  }
  if (files.skinData) {
    out.Key("SkinData");
    WriteList(out, *files.skinData);
  }
  if (files.levelUseData) {
    out.Key("LevelUseData");
    WriteLevelUse(out, *files.levelUseData);
  }
  out.EndObject();
  return out.Take();
}

// The fault pointer may be null and is written only on failure. A file whose key is absent stays
// unset in the result.
std::optional<SaveFiles> SaveFilesFromJson(std::string_view text, std::string* fault) {
  auto fail = [&](std::string why) -> std::optional<SaveFiles> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  MarkedTree tree;
  // The parser takes the whole text, so anything but white space after the closing bracket is an
  // error too.
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &tree);
  if (!parsed) return fail(tree.fault.empty() ? "not valid JSON" : tree.fault);
  if (!tree.root.is_object()) return fail("the JSON is not an object");

  SaveFiles files;
  Decoder d;
  for (const auto& [key, value] : tree.root.items()) {
    bool ok = true;
    if (key == "PlayerData") {
      // Here and below, emplace sets the file before it is decoded; on a fault the whole of files
      // is dropped, so a half-read one does not reach the caller.
      ok = d.Record(value, key, files.playerData.emplace());
    } else if (key == "TaskData") {
      ok = d.List(value, key, files.taskData.emplace());
    } else if (key == "OnlineRewardData") {
      ok = d.List(value, key, files.onlineRewardData.emplace());
    } else if (key == "WithdrawalRecordData") {
      ok = d.List(value, key, files.withdrawalRecordData.emplace());
    } else if (key == "SkinData") {
      ok = d.List(value, key, files.skinData.emplace());
    } else if (key == "LevelUseData") {
      ok = d.LevelUse(value, key, files.levelUseData.emplace());
    } else {
      ok = d.Fail(key, "not a save file");
    }
    if (!ok) return fail(d.fault);
  }
  return files;
}
