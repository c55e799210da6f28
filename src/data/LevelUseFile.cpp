#include "data/LevelUseFile.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "data/LayoutQuickRead.h"
#include "data/LevelJson.h"

namespace {

// A layout number written as the writer writes it: plain decimal without leading zeros.
std::optional<int32_t> LayoutNumber(std::string_view key) {
  const std::string_view digits = key.starts_with('-') ? key.substr(1) : key;
  if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && key.size() > 1)) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return value;
}

}  // namespace

namespace {

void AppendInt(std::string& out, int64_t value) {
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
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  out.append(buffer, end);
}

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

std::string LevelUseTableToJson(const LevelUseTable& table) { return LevelUseTableWriter().Write(table); }

std::optional<LevelUseTable> LevelUseTableFromJson(std::string_view text, std::string* fault) {
  auto fail = [&](std::string why) -> std::optional<LevelUseTable> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  if (text.size() > MaxLevelUseFileBytes)
    return fail("the text has " + std::to_string(text.size()) + " bytes, more than a table can have");
  // The file as its writer wrote it reads without building a JSON tree first.
  if (auto table = ParseLevelUseTablePlain(text)) return table;
  return LevelUseTableFromJsonTree(text, fault);
}

std::optional<LevelUseTable> LevelUseTableFromJsonTree(std::string_view text, std::string* fault) {
  auto fail = [&](std::string why) -> std::optional<LevelUseTable> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  if (text.size() > MaxLevelUseFileBytes)
    return fail("the text has " + std::to_string(text.size()) + " bytes, more than a table can have");

  bool tooDeep = false;
  const nlohmann::json::parser_callback_t limitDepth = [&](int depth, nlohmann::json::parse_event_t,
                                                          nlohmann::json&) {
    if (depth > MaxLevelUseJsonDepth) tooDeep = true;
    return !tooDeep;  // stop keeping values once the text is known to be refused
  };
  const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), limitDepth, false);
  if (tooDeep) return fail("the JSON nests deeper than a table does");
  if (root.is_discarded()) return fail("the text is not valid JSON");
  if (!root.is_object()) return fail("the JSON is not an object");

  LevelUseTable table;
  for (const auto& [key, value] : root.items()) {
    const auto number = LayoutNumber(key);
    if (!number) return fail("the key \"" + key.substr(0, 32) + "\" is not a layout number");
    if (!value.is_object()) return fail("the record of layout " + key + " is not an object");
    JsonReadFaults faults;
    LevelUseData use = LevelUseDataFromJson(value, faults);
    if (faults.count > 0) return fail("the record of layout " + key + ": " + faults.first);
    table.emplace(*number, std::move(use));
  }
  return table;
}
