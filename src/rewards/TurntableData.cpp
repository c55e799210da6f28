/*
 * Turns random draws into a landing angle and the angle into a prize. DrawSpinAngle draws twice,
 * first for the weighted sector and then for a place in it; PrizeFor finds the sector again from
 * the angle and draws once more for the amount.
 */
#include "rewards/TurntableData.h"

namespace turntable {

int SectorStart(int draw) {
  if (draw <= 10) return 0;
  if (draw <= 25) return 45;
  if (draw <= 40) return 90;
  if (draw <= 55) return 135;
  if (draw <= 70) return 180;
  if (draw <= 85) return 225;
  if (draw <= 95) return 270;
  return 315;
}

int DrawSpinAngle(const RandomRange& range) {
  const int start = SectorStart(range(1, 101));
  // A first draw of 30 starts at 90 and lands on 90 to 134, never on the next sector's 135.
  return range(start, start + sectorDegrees);
}

int32_t SmallPropCount(int f) {
  if (f <= 5) return 1;
  if (f <= 8) return 2;
  return 3;
}

int32_t BigPropCount(int f) {
  if (f <= 6) return 3;
  if (f <= 8) return 4;
  return 5;
}

Prize PrizeFor(int spinAngle, const RandomRange& range) {
  // The remainder of a negative angle is negative, hence the second step: -10 becomes 350, sector
  // 7.
  const int angle = ((spinAngle % 360) + 360) % 360;
  switch (angle / sectorDegrees) {
    case 0: return {"Coin", range(10, 51), "coins 10-50"};
    case 1: return {"Return", SmallPropCount(range(0, 10)), "Return 1-3"};
    case 2: return {"Coin", range(50, 101), "coins 50-100"};
    case 3: return {"Refresh", SmallPropCount(range(0, 10)), "Refresh 1-3"};
    case 4: return {"Coin", range(100, 151), "coins 100-150"};
    case 5: return {"Prompt", SmallPropCount(range(0, 10)), "Prompt 1-3"};
    case 6: return {"Coin", range(150, 201), "coins 150-200"};
    default: return {"Refresh", BigPropCount(range(0, 10)), "Refresh 3-5"};
  }
}

}  // namespace turntable
