#pragma once
// Bounds that no real layout comes near; they keep a hostile file from costing more
// than a few milliseconds or megabytes. The reader (data/LayoutSax.h) keeps to them, and
// the file functions of data/LevelJson.h refuse a text beyond the first two.
#include <cstddef>

inline constexpr std::size_t MaxLayoutFileBytes = 4u << 20;
inline constexpr int MaxLayoutJsonDepth = 16;
inline constexpr std::size_t MaxLayoutSlots = 1000;
inline constexpr std::size_t MaxCoverIds = MaxLayoutSlots;
inline constexpr float MaxLayoutCoordinate = 100000.0f;
