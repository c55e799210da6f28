#pragma once
// Reading and writing layouts as JSON. Reading is tolerant, as a layout file is outside
// input: a missing key leaves the field at its default, an unknown key is ignored, and a
// value of the wrong type or out of range is replaced by its default or bounded, with
// one summary log line per file. Only a text that is not a JSON object at all (or is too
// large or too deeply nested to be a layout) is refused. The rules are those of the one
// reader in data/LayoutSax.h, whether the text is read directly or a parsed tree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/JsonReadFaults.h"
#include "data/LayoutBounds.h"
#include "data/LevelData.h"

// Resource path of layout k: "DataFile/LEVEL_" followed by k, and the file ending the
// shipped layouts use.
inline constexpr std::string_view LevelFilePrefix = "DataFile/LEVEL_";
inline constexpr std::string_view LevelFileEnding = ".json";
std::string LevelResourcePath(int32_t layoutNumber);

// Tolerant readers of already parsed JSON (the layout check parses a tree anyway).
LevelData LevelDataFromJson(const nlohmann::json& j, JsonReadFaults& faults);
LevelUseData LevelUseDataFromJson(const nlohmann::json& j, JsonReadFaults& faults);

// Reads a layout text in one pass, building no JSON tree. nullopt (with an error line)
// when the text is not a JSON object; otherwise the layout with faults logged, and
// covering cycles broken (see BreakCoverCycles).
std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source);

// Reads the shipped layout k through the resource root. nullopt, with an error line,
// when the resource is missing or unreadable.
std::optional<LevelData> LoadLevelData(int32_t layoutNumber);

// A covering cycle (slots that lie over each other, or a slot over itself) would leave
// its tiles covered for good. When the layout has one, every reference to a slot that
// does not come later in the list is dropped, which leaves only the upward covering the
// format intends. Returns whether anything was dropped (and logs it).
bool BreakCoverCycles(LevelData& level, std::string_view source);

// Writers, keys in the order of the file format.
nlohmann::ordered_json ToJson(const CubeData& slot);
nlohmann::ordered_json ToJson(const LevelData& level);
nlohmann::ordered_json ToJson(const LevelUseData& use);
