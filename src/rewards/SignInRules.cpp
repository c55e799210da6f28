/*
 * Works out the sign-in cycle, its coins, the claim check and the timer text from the values
 * passed in; only CanClaimDay also looks at the clock. Counts and dates that cannot be used are
 * logged and still given an answer, so the sign-in goes on.
 */
#include "rewards/SignInRules.h"

#include <array>
#include <cstdio>
#include <limits>

#include "frame/Tool.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"

namespace signin {

int32_t DayAmount(int32_t day) {
  static constexpr std::array<int32_t, cycleDays> amounts{20, 30, 40, 50, 60, 70, 100};
  if (day < 1 || day > cycleDays) return 0;
  return amounts[static_cast<size_t>(day - 1)];
}

int32_t CurrentDayIndex(int32_t reciveSignDays) {
  if (reciveSignDays < 0) {
    tt::log::Warn("sign-in: {} days claimed is not a count; the cycle reads as day 1", reciveSignDays);
    return 0;
  }
  // Counts 0 to 6 give days 1 to 7, and a count of 7 gives index 0 again.
  return reciveSignDays % cycleDays;
}

int32_t NextClaimedDays(int32_t reciveSignDays) {
  if (reciveSignDays >= 0 && reciveSignDays < std::numeric_limits<int32_t>::max()) return reciveSignDays + 1;
  // At 2147483647 the index is 1, so the count goes on from 2, where adding one would overflow.
  const int32_t next = CurrentDayIndex(reciveSignDays) + 1;
  tt::log::Warn("sign-in: {} days claimed cannot count one more; the count goes on from {}", reciveSignDays, next);
  return next;
}

std::string PlayingTimeText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  return text;
}

bool CanClaimDay(const std::string& lastReciveSignDate) {
  if (lastReciveSignDate.empty()) return true;
  const auto last = tt::Calendar::Parse(lastReciveSignDate);
  if (!last) {
    // Never today, so the day can be claimed; the claim writes a readable date again.
    tt::log::Warn("sign-in: the last claim date \"{}\" cannot be read; today's claim is open", lastReciveSignDate);
    return true;
  }
  if (*last > tt::Calendar::Now())
    tt::log::Warn("sign-in: the last claim \"{}\" lies after now; today's claim is open", lastReciveSignDate);
  return !Tool::IsToday(lastReciveSignDate);
}

}  // namespace signin
