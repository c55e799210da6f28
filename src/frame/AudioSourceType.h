#pragma once
// The game's sound effects. Each plays the sound resource "Sound/" + its member name, so
// the names are part of the shipped files and must not change.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class AudioSourceType : int32_t {
  CreateCubesSound = 0,
  LevelUpSound = 1,
  EliminateSound = 2,
  UniversalButtonSound = 3,
  RotarySound = 4,
  ClickCubeSound = 5,
  CollectCoinStar = 6,
  FaildSound = 7,
  GetCoin = 8,
  GetPaypal = 9,
  GetPaypalStar = 10,
};

// Member names in value order: the name of value v is audioSourceTypeNames[v].
inline constexpr std::array<std::string_view, 11> audioSourceTypeNames{
    "CreateCubesSound", "LevelUpSound",   "EliminateSound",  "UniversalButtonSound",
    "RotarySound",      "ClickCubeSound", "CollectCoinStar", "FaildSound",
    "GetCoin",          "GetPaypal",      "GetPaypalStar",
};

// The member's name; a value outside the enumeration (cast from a stray number) prints
// as that number, as the enumeration's own text form would.
std::string_view AudioSourceTypeName(AudioSourceType type);

// The member with that exact name, if any.
constexpr std::optional<AudioSourceType> AudioSourceTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < audioSourceTypeNames.size(); ++i)
    if (audioSourceTypeNames[i] == name) return static_cast<AudioSourceType>(i);
  return std::nullopt;
}
