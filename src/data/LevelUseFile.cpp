/*
 * Writes the level-use table as compact JSON and reads it back. Saving has two steps: Snapshot
 * gathers ids, counts and shared slot texts, and Assemble joins them into bytes without needing
 * the table again. The writer keeps each layout's slot text between snapshots, so a changed use
 * count does not format the slots anew. Reading goes through LayoutSax, fed either straight from
 * the text or from a parsed tree, and both ways end in TableRead.
 */
#include "data/LevelUseFile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/LayoutSax.h"
#include "data/LevelJson.h"
#include "data/PlainJson.h"

namespace {

void AppendInt(std::string& out, int64_t value) {
  // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
  // room and ec needs no check.
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no such number; a reader takes null as 0
    return;
  }
  if (value == 0 && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char buffer[32];
  // Written as a double, the text reads back to exactly the same double and so to the same float.
  // The price is length: 0.1f becomes 0.10000000149011612.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  out.append(buffer, end);
}

// Keeps the key order of ToJson for a slot: id, vc, layer, ids.
void AppendSlots(std::string& out, const std::vector<CubeData>& slots) {
  out += '[';
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const CubeData& slot = slots[i];
    if (i > 0) out += ',';
    out += "{\"id\":";
    AppendInt(out, slot.id);
    out += ",\"vc\":{\"x\":";
    AppendFloat(out, slot.vc.x);
    out += ",\"y\":";
    AppendFloat(out, slot.vc.y);
    out += ",\"z\":";
    AppendFloat(out, slot.vc.z);
    out += "},\"layer\":";
    AppendInt(out, slot.layer);
    out += ",\"ids\":[";
    for (std::size_t k = 0; k < slot.ids.size(); ++k) {
      if (k > 0) out += ',';
      AppendInt(out, slot.ids[k]);
    }
    out += "]}";
  }
  out += ']';
}

}  // namespace

LevelUseSnapshot LevelUseTableWriter::Snapshot(const LevelUseTable& table) {
  LevelUseSnapshot snapshot;
  snapshot.entries.reserve(table.size());
  for (const auto& [number, use] : table) {
    Fragment& fragment = fragments[number];
    // The text is reused while the slots compare equal to those it was made from. A change makes a
    // new string rather than editing the old one, because earlier snapshots may still share it. A
    // NaN coordinate never equals itself, so such a list is written again each time.
    if (!fragment.text || fragment.slots != use.cardDataList) {
      fragment.slots = use.cardDataList;
      auto text = std::make_shared<std::string>();
      AppendSlots(*text, fragment.slots);
      fragment.text = std::move(text);
    }
    snapshot.entries.push_back({number, use.id, use.lvUsedTimes, fragment.text});
  }
  // Layouts that left the table leave the cache too.
  std::erase_if(fragments, [&](const auto& entry) { return !table.contains(entry.first); });
  return snapshot;
}

std::vector<uint8_t> LevelUseSnapshot::Assemble() const {
  std::string out;
  std::size_t size = 2;
  // An estimate, not a limit: the fixed text of an entry takes 42 characters, leaving 22 for its
  // three numbers. Longer numbers only cost a reallocation.
  for (const Entry& e : entries) size += e.slots->size() + 64;
  out.reserve(size);
  out += '{';
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (i > 0) out += ',';
    out += '"';
    AppendInt(out, e.number);
    out += "\":{\"id\":";
    AppendInt(out, e.id);
    out += ",\"lvUsedTimes\":";
    AppendInt(out, e.lvUsedTimes);
    out += ",\"cardDataList\":";
    out += *e.slots;
    out += '}';
  }
  out += '}';
  std::vector<uint8_t> bytes(out.size());
  std::memcpy(bytes.data(), out.data(), out.size());
  return bytes;
}

std::string LevelUseTableWriter::Write(const LevelUseTable& table) {
  const std::vector<uint8_t> bytes = Snapshot(table).Assemble();
  return std::string(bytes.begin(), bytes.end());
}

// A fresh writer has an empty cache, so every slot list is formatted; repeated saves gain only
// from a writer that is kept.
std::string LevelUseTableToJson(const LevelUseTable& table) { return LevelUseTableWriter().Write(table); }

namespace {

std::optional<LevelUseTable> Fail(std::string* fault, std::string why) {
  if (fault) *fault = std::move(why);
  return std::nullopt;
}

std::optional<LevelUseTable> TableRead(LayoutSax& reader, std::string* fault) {
  if (auto why = reader.TableFault()) return Fail(fault, std::move(*why));
  return std::move(reader.Table());
}

}  // namespace

std::optional<LevelUseTable> LevelUseTableFromJson(std::string_view text, std::string* fault) {
  if (text.size() > MaxLevelUseFileBytes)
    return Fail(fault, "the text has " + std::to_string(text.size()) + " bytes, more than a table can have");
  // The bounds of the tree reading's depth callback: no container opened at depth 9, no
  // key or value inside nine of them.
  const auto make = [] { return LayoutSax(LayoutSax::Root::Table, MaxLevelUseJsonDepth + 1, MaxLevelUseJsonDepth); };
  LayoutSax reader = make();
  const bool parsed = ReadJsonEvents(text, reader, make);
  // Depth is asked about first, so a text that is too deep gets that reason even when the read did
  // not succeed.
  if (reader.TooDeep()) return Fail(fault, "the JSON nests deeper than a table does");
  if (!parsed || reader.Invalid()) return Fail(fault, "the text is not valid JSON");
  if (reader.RootNotObject()) return Fail(fault, "the JSON is not an object");
  return TableRead(reader, fault);
}

std::optional<LevelUseTable> LevelUseTableFromJsonTree(std::string_view text, std::string* fault) {
  if (text.size() > MaxLevelUseFileBytes)
    return Fail(fault, "the text has " + std::to_string(text.size()) + " bytes, more than a table can have");

  bool tooDeep = false;
  // Once tooDeep is set the callback drops every further value, so the tree no longer mirrors the
  // text. That is why tooDeep is tested before the root is looked at.
  const nlohmann::json::parser_callback_t limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MaxLevelUseJsonDepth) tooDeep = true;
    return !tooDeep;  // stop keeping values once the text is known to be refused
  };
  const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), limitDepth, false);
  if (tooDeep) return Fail(fault, "the JSON nests deeper than a table does");
  if (root.is_discarded()) return Fail(fault, "the text is not valid JSON");
  if (!root.is_object()) return Fail(fault, "the JSON is not an object");
  // The depth was already bounded during the parse, so the reader's own limits are set out of
  // reach.
  LayoutSax reader(LayoutSax::Root::Table, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  WalkJson(root, reader);
  return TableRead(reader, fault);
}
