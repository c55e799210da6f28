#pragma once
// The lucky wheel's prize table and the last prize won, which the wheel and its two prize
// panels share for the rest of the run.
#include <cstdint>
#include <functional>
#include <string>

struct TurntableData {
  // "Coin", "Return", "Prompt" or "Refresh".
  static inline std::string GetPropType = "Coin";
  static inline int32_t GetPropCount = 0;
  // Set when a spin wins the prize, cleared when it is credited: a prize panel opened
  // again by name shows the last prize but pays it only once.
  static inline bool prizeOwed = false;
  // Counts the prizes won, so a panel can tell the prize it shows from a newer one.
  static inline uint32_t prizeSerial = 0;
};

namespace turntable {

// Draws a whole number from lo to hiExclusive - 1.
using RandomRange = std::function<int(int lo, int hiExclusive)>;

// The eight sectors are 45 degrees wide; sector k holds the landing offsets 45k to 45k + 44.
inline constexpr int sectorDegrees = 45;
inline constexpr int sectorCount = 8;

struct Prize {
  std::string type;
  int32_t count = 0;
  const char* label = "";  // for the debug line
};

// The start of the sector a draw of 1 to 100 lands in; the sectors' widths on the
// hundred draws are their chances.
int SectorStart(int draw);
// The whole landing offset, 0 to 359: a sector start drawn from the table, then a place in it.
int DrawSpinAngle(const RandomRange& range);
// The prize of a landing offset; an offset outside 0 to 359 is taken modulo 360.
Prize PrizeFor(int spinAngle, const RandomRange& range);
// 1, 2 or 3 props from a draw f of 0 to 9 (60, 30 and 10 in a hundred).
int32_t SmallPropCount(int f);
// 3, 4 or 5 props from a draw f of 0 to 9 (70, 20 and 10 in a hundred).
int32_t BigPropCount(int f);

}  // namespace turntable
