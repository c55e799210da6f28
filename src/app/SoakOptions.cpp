/*
 * Turns the soak's flags into settings and writes the settings back as flags for another process.
 * ParseFlag takes one flag and its value at a time and leaves the setting untouched when the value
 * is refused. Flags must write only text that ParseFlag accepts, so a new setting needs a place in
 * kFlags, ParseFlag and Flags alike.
 */
#include "app/SoakOptions.h"

#include <charconv>

namespace {

constexpr std::string_view kFlags[] = {"--soak-player", "--soak-sdk",   "--soak-day-minutes", "--soak-organic",
                                       "--soak-trace",  "--soak-break", "--soak-lose",        "--soak-segment",
                                       "--soak-draw",   "--soak-slow"};

// Always false, so ParseFlag can set the message and return in one statement.
bool Fail(std::string& error, std::string_view flag, std::string_view takes, const std::string& value) {
  error = std::string(flag) + " takes " + std::string(takes) + ", not '" + value + "'";
  return false;
}

}  // namespace

bool SoakOptions::IsFlag(std::string_view flag) {
  for (std::string_view f : kFlags)
    if (f == flag) return true;
  return false;
}

// ParseFlag compares against these names and Flags writes them, so both directions share one
// spelling.
const char* SoakOptions::PlayerName(Player p) {
  switch (p) {
    case Player::AllAds: return "all-ads";
    case Player::HalfAds: return "half-ads";
    case Player::NoAds: return "no-ads";
    case Player::Random: break;
  }
  return "random";
}

bool SoakOptions::ParseFlag(std::string_view flag, const std::string& value, std::string& error) {
  if (flag == "--soak-player") {
    for (Player p : {Player::Random, Player::AllAds, Player::HalfAds, Player::NoAds})
      if (value == PlayerName(p)) {
        player = p;
        return true;
      }
    return Fail(error, flag, "random, all-ads, half-ads or no-ads", value);
  }
  if (flag == "--soak-sdk") {
    if (value != "random" && value != "steady") return Fail(error, flag, "random or steady", value);
    steady = value == "steady";
    return true;
  }
  if (flag == "--soak-day-minutes") {
    double m = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), m);
    // The whole text must be used up: "5x" stops at the x and is refused. The range is tested in
    // negated form so that NaN, which fails every comparison, is refused too.
    if (ec != std::errc() || end != value.data() + value.size() || !(m >= 0 && m <= 100000))
      return Fail(error, flag, "minutes from 0 to 100000", value);
    dayMinutes = m;
    return true;
  }
  if (flag == "--soak-organic") {
    if (value != "yes" && value != "no") return Fail(error, flag, "yes or no", value);
    organic = value == "yes";
    return true;
  }
  if (flag == "--soak-trace") {
    if (value.empty()) return Fail(error, flag, "a file", value);
    trace = value;
    return true;
  }
  // The three step flags share one parse. Negative steps are refused because -1 in these fields
  // means not set.
  if (flag == "--soak-break" || flag == "--soak-lose" || flag == "--soak-slow") {
    long long s = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
    if (ec != std::errc() || end != value.data() + value.size() || s < 0) return Fail(error, flag, "a step", value);
    (flag == "--soak-break" ? breakAtStep : flag == "--soak-lose" ? loseAtStep : slowAtStep) = s;
    return true;
  }
  if (flag == "--soak-draw") {
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < 0 || n > 1000000)
      return Fail(error, flag, "a number of frames from 0 (none drawn) to 1000000", value);
    drawEvery = n;
    return true;
  }
  // Stored as given, without any check of its form.
  if (flag == "--soak-segment") {
    segment = value;
    return true;
  }
  error = "unknown flag " + std::string(flag);
  return false;
}

// Optional settings still at their defaults are left out, since the receiving process starts from
// the same ones. Minutes of 2.5 go out as "2.500000", which ParseFlag reads back as 2.5.
std::vector<std::string> SoakOptions::Flags() const {
  std::vector<std::string> f = {"--soak",           std::to_string(levels), "--soak-player",
                                PlayerName(player), "--soak-sdk",           steady ? "steady" : "random"};
  if (dayMinutes > 0) f.insert(f.end(), {"--soak-day-minutes", std::to_string(dayMinutes)});
  // Tests whether a value was given, not which one, so an explicit "no" is passed on as well.
  if (organic) f.insert(f.end(), {"--soak-organic", *organic ? "yes" : "no"});
  if (!trace.empty()) f.insert(f.end(), {"--soak-trace", trace});
  if (breakAtStep >= 0) f.insert(f.end(), {"--soak-break", std::to_string(breakAtStep)});
  if (loseAtStep >= 0) f.insert(f.end(), {"--soak-lose", std::to_string(loseAtStep)});
  if (slowAtStep >= 0) f.insert(f.end(), {"--soak-slow", std::to_string(slowAtStep)});
  // The default is 1, so 0, which draws nothing, has to be passed on.
  if (drawEvery != 1) f.insert(f.end(), {"--soak-draw", std::to_string(drawEvery)});
  return f;
}
