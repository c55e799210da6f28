#pragma once
// Local date and time. The game reads "now" only through here, so tests and scripts
// can set the date (`now yyyy-MM-dd-HH:mm:ss` in a script).
#include <optional>
#include <string>
#include <string_view>

namespace tt {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
};

class Calendar {
 public:
  // The current local date and time: the system's, or the set one moved on by the
  // seconds that passed since it was set.
  static DateTime Now();
  // Sets "now" (it then runs on with the injected clock's seconds).
  static void Set(const DateTime& now);
  // Goes back to the system's local time.
  static void UseSystem();
  // Moves a set calendar on; the frame loop calls this with the frame time when the
  // clock is fixed-step, so a script's dates advance with its waits.
  static void Advance(double seconds);
  static bool IsSet();

  // The game's fixed date form yyyy-MM-dd-HH:mm:ss, whatever the locale.
  static std::string Format(const DateTime& t);
  static std::optional<DateTime> Parse(std::string_view text);
  // Seconds since 1970 of a local date-time read as UTC: good for differences.
  static long long ToSeconds(const DateTime& t);
  static DateTime FromSeconds(long long s);
};

}  // namespace tt
