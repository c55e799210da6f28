#pragma once
// What the board and tray rules need to know about a tile: its dealt record. The play
// screen's ItemCube (its `ci`), the bot's plain CubeInfo records and pointers or handles to
// either all lead to one, so the same rule code runs over the screen's lists and the bot's.
#include <concepts>
#include <cstdint>
#include <memory>

#include "data/LevelData.h"

inline const CubeInfo& TileInfo(const CubeInfo& tile) { return tile; }
inline CubeInfo& TileInfo(CubeInfo& tile) { return tile; }

// A tile object holding its dealt record as `ci` (or a pointer to one).
template <class T>
requires requires(T& t) { TileInfo(t.ci); }
decltype(auto) TileInfo(T& tile) { return TileInfo(tile.ci); }

// Pointers and smart pointers to any of the above.
template <class P>
requires(!std::same_as<std::remove_cvref_t<P>, CubeInfo>) && requires(P& p) { TileInfo(*p); }
decltype(auto) TileInfo(P& pointer) { return TileInfo(*pointer); }

template <class T>
concept RuleTile = requires(const T& t) {
  { TileInfo(t).size } -> std::convertible_to<int32_t>;
};

template <RuleTile T>
int32_t TileKind(const T& tile) {
  return TileInfo(tile).size;
}

template <RuleTile T>
const CubeData& TileSlot(const T& tile) {
  return TileInfo(tile).cd;
}
