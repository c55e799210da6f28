/*
 * Keeps the game's date, either the system's local time or a set date held as seconds since 1970.
 * Set converts a date to seconds, Advance adds to them and Now converts them back. One mutex
 * guards that state, so these calls may come from different threads. The conversions use plain
 * calendar arithmetic with no time zone, so each day has 86400 seconds.
 */
#include "platform/core/Calendar.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace tt {
namespace {

std::mutex mutex;
bool isSet = false;
// A double keeps the fractions of short frames, which whole seconds would lose; Now drops the
// fraction only when reading.
double setSeconds = 0;  // the set date in seconds, moved on by Advance

// The caller must make sure that s reaches at + n. Signs and spaces are refused, so a result is
// never negative.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last. 2024-03-01 gives era 5, yoe 24,
  // doy 0 and doe 8766, so 730485 + 8766 - 719468 = 19783 days.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

DateTime Calendar::Now() {
  {
    std::lock_guard lock(mutex);
    if (isSet) return FromSeconds(static_cast<long long>(setSeconds));
  }
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Calendar::Set(const DateTime& now) {
  std::lock_guard lock(mutex);
  isSet = true;
  setSeconds = static_cast<double>(ToSeconds(now));
}

void Calendar::UseSystem() {
  std::lock_guard lock(mutex);
  isSet = false;
}

void Calendar::Advance(double seconds) {
  std::lock_guard lock(mutex);
  // Without a set date this does nothing, so the system's time is never shifted.
  if (isSet) setSeconds += seconds;
}

bool Calendar::IsSet() {
  std::lock_guard lock(mutex);
  return isSet;
}

std::string Calendar::Format(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::optional<DateTime> Calendar::Parse(std::string_view s) {
  // The size is tested first, so every index and digit group below exists.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != '-' || s[13] != ':' || s[16] != ':') return std::nullopt;
  DateTime t;
  if (!Digits(s, 0, 4, t.year) || !Digits(s, 5, 2, t.month) || !Digits(s, 8, 2, t.day) || !Digits(s, 11, 2, t.hour) ||
      !Digits(s, 14, 2, t.minute) || !Digits(s, 17, 2, t.second))
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

long long Calendar::ToSeconds(const DateTime& t) {
  return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400LL +
         t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime Calendar::FromSeconds(long long s) {
  // Rounds down for times before 1970 too: -1 gives day -1 and a remainder of 86399, which is
  // 23:59:59 on 1969-12-31.
  long long days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  long long rem = s - days * 86400;
  // civil_from_days
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  // Takes the leap days out before dividing by 365: doe 8766 loses 6, and 8760 / 365 is year 24.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 0 is March and 10 is January; January and February then belong
  // to the next civil year.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime t;
  t.year = static_cast<int>(y + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

}  // namespace tt
