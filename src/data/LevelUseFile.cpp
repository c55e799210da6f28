#include "data/LevelUseFile.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "play/LevelJson.h"

namespace {

// A layout number written as the writer writes it: plain decimal, no sign, no leading 0.
std::optional<int32_t> LayoutNumber(std::string_view key) {
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || end != key.data() + key.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::string LevelUseTableToJson(const LevelUseTable& table) {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [number, use] : table) root[std::to_string(number)] = ToJson(use);
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<LevelUseTable> LevelUseTableFromJson(std::string_view text, std::string* fault) {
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
