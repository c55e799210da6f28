#pragma once
// The card area's coordinate system, fixed in one place for the layouts, their
// generator and validator, and the play screen's template.
//
// Units are canvas units of the 1080x1920 portrait canvas (the card area is not scaled).
// A slot's "vc" is the centre of its tile in the card area's local coordinates: origin at
// the centre of the area, x to the right, y up, as the fly-in's corners assume (a slot
// with negative x flies in from the left, negative y from below).
//
// From the top of the canvas down: the HUD (level, pause, balances) takes 300 units, the
// card area 1160, the tray of seven slots 260 and the prop buttons 200.
#include <cmath>

#include "data/LevelData.h"

namespace BoardGeometry {

inline constexpr float CanvasWidth = 1080;
inline constexpr float CanvasHeight = 1920;
inline constexpr float HudHeight = 300;
inline constexpr float TrayHeight = 260;
inline constexpr float PropBarHeight = 200;

// A tile as drawn: the tile art's size.
inline constexpr float TileWidth = 120;
inline constexpr float TileHeight = 132;

// The card area: 20 units of margin left and right, the full height between HUD and tray.
inline constexpr float CardAreaWidth = 1040;
inline constexpr float CardAreaHeight = CanvasHeight - HudHeight - TrayHeight - PropBarHeight;  // 1160
inline constexpr float CardAreaHalfWidth = CardAreaWidth / 2;
inline constexpr float CardAreaHalfHeight = CardAreaHeight / 2;
// Where the card area's origin lies, from the canvas centre (y up): its centre is 80 units
// above the canvas centre.
inline constexpr float CardAreaCentreX = 0;
inline constexpr float CardAreaCentreY = CanvasHeight / 2 - HudHeight - CardAreaHeight / 2;  // 80

// Layouts place tiles on a grid of half tiles: centres at (gx·HalfStepX, gy·HalfStepY),
// so a tile of the next layer can sit half a tile off the one below. |gx| and |gy| up to
// GridReach keep every tile inside the card area.
inline constexpr float HalfStepX = TileWidth / 2;   // 60
inline constexpr float HalfStepY = TileHeight / 2;  // 66
inline constexpr int GridReach = 7;

// Two tiles overlap visibly (and the upper one covers the lower) when their rectangles
// share more than a sliver: more than an eighth of a tile in both directions.
inline constexpr float CoverMinOverlapX = TileWidth / 8;   // 15
inline constexpr float CoverMinOverlapY = TileHeight / 8;  // 16.5

// The fly-in's start corner on the slot's side of the origin.
inline constexpr float FlyInCornerX = 800;
inline constexpr float FlyInCornerY = 1000;

inline bool TilesOverlap(const CubeData::Vector3& a, const CubeData::Vector3& b) {
  float overlapX = TileWidth - std::fabs(a.x - b.x);
  float overlapY = TileHeight - std::fabs(a.y - b.y);
  return overlapX > CoverMinOverlapX && overlapY > CoverMinOverlapY;
}

// Whether a tile centred at the position lies wholly inside the card area.
inline bool FitsCardArea(const CubeData::Vector3& centre) {
  return std::fabs(centre.x) + TileWidth / 2 <= CardAreaHalfWidth &&
         std::fabs(centre.y) + TileHeight / 2 <= CardAreaHalfHeight;
}

inline CubeData::Vector3 GridPosition(int gx, int gy) {
  return {static_cast<float>(gx) * HalfStepX, static_cast<float>(gy) * HalfStepY, 0};
}

inline CubeData::Vector3 FlyInStart(const CubeData::Vector3& slot) {
  return {slot.x < 0 ? -FlyInCornerX : FlyInCornerX, slot.y < 0 ? -FlyInCornerY : FlyInCornerY, 0};
}

}  // namespace BoardGeometry
