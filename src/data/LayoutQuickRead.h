#pragma once
// A quick reader for the layout files, for building the level-use table at start: the
// shipped layouts are plain JSON of one fixed shape, and reading that shape directly
// costs a fraction of building a JSON tree first.
//
// It accepts only the plain shape: an object with "id", "typeCount" and "lstCD", slots
// with "id", "vc" ("x", "y", "z"), "layer" and "ids", integers written as integers, no
// nulls, no repeated or other keys, no escapes in keys, values within the layout bounds.
// Anything else is handed to the tolerant reader of play/LevelJson.h, so the result is
// always the one ParseLevelData gives.
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/LevelData.h"
#include "data/LevelManager.h"

// The layout a text holds, as ParseLevelData(text, source) reads it.
std::optional<LevelData> ParseLevelDataQuick(std::string_view text, std::string_view source);

// The plain shape only: nullopt when the text is anything else (nothing is logged).
std::optional<LevelData> ParseLevelDataPlain(std::string_view text);

// A level-use table file in the plain form its writer gives it, as the JSON reader would
// read it; nullopt for any other text (which the JSON reader then reads or refuses).
std::optional<LevelUseTable> ParseLevelUseTablePlain(std::string_view text);

// Shipped layout k, as LoadLevelData(k) reads it.
std::optional<LevelData> LoadLevelDataQuick(int32_t layoutNumber);

// The level-use table built from the shipped layouts 1 .. LayoutCount, as
// LevelManager::BuildLevelUseTable builds it.
LevelUseTable BuildLevelUseTableQuick();
