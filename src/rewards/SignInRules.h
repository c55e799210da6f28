#pragma once
// The rules of the seven-day sign-in and the online timer, apart from the panel that
// shows them, so that tests reach them without a screen.
#include <cstdint>
#include <string>

namespace signin {

inline constexpr int32_t cycleDays = 7;

// Coins of a day of the cycle, 1 to 7; any other day pays nothing.
int32_t DayAmount(int32_t day);
// The day of the cycle (0 is day 1) for the days claimed so far. A negative count, which
// only a damaged save holds, reads as a fresh cycle.
int32_t CurrentDayIndex(int32_t reciveSignDays);
// The days claimed after one more claim. A count no claim can follow (below zero, or at the
// largest number, which only a damaged save holds) goes on from the day it reads as, so the
// cycle moves one day on as after any claim.
int32_t NextClaimedDays(int32_t reciveSignDays);
// The online time as hours:minutes:seconds, hours without leading zeros (3725 is 1:02:05).
std::string PlayingTimeText(int32_t seconds);
// Whether a day can be claimed now, given the date of the last claim. A date after now
// (a hand-edited save or a clock set back) does not block today's claim.
bool CanClaimDay(const std::string& lastReciveSignDate);

}  // namespace signin
