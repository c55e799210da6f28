#pragma once
// The check every shipped layout passes, stricter than the game's tolerant reading: the
// exact file format, slots in ascending id with lower layers first, covering that only
// names later slots of higher layers, covering that agrees with what the eye sees (every
// visible overlap is listed, every listed one is visible), tiles inside the card area,
// and slot and kind counts the deal accepts.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelData.h"

inline constexpr int MaxTypeCount = 30;

// The faults of a layout already read, each in one line; empty when it passes.
// expectedId is the number in the file's name (0: not known).
std::vector<std::string> CheckLayout(const LevelData& level, int expectedId = 0);

// The faults of a layout file's text, format first.
std::vector<std::string> CheckLayoutText(std::string_view text, int expectedId = 0);

// Every file LEVEL_1.json … LEVEL_count.json of the folder, and no others named LEVEL_*.
// Each fault line begins with the file name.
std::vector<std::string> CheckLayoutFolder(const std::filesystem::path& folder, int count = 135);
