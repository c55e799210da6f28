#include "app/SessionStart.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/script/ScriptLine.h"

namespace {

// The stand-in's flags a start line carries: its behaviour, no file of the machine.
bool IsBehaviourFlag(const std::string& flag) {
  for (const char* known : {"--sdk-organic", "--sdk-ads", "--sdk-reward", "--sdk-cashout", "--sdk-ad-seconds"})
    if (flag == known) return true;
  return false;
}

// Parses a start line's words after "start"; an error text, or empty when it reads.
std::string Parse(const std::vector<std::string>& words, SessionStart& start) {
  // The first word is start itself, so the rest must be even in number: "start --seed 7" leaves 2,
  // "start --seed" leaves 1 and is refused.
  if ((words.size() - 1) % 2 != 0) return "start takes flags each with a value";
  for (size_t i = 1; i + 1 < words.size(); i += 2) {
    const std::string& flag = words[i];
    const std::string& value = words[i + 1];
    if (flag == "--seed") {
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // ec catches a minus sign, a missing digit or a number past 64 bits; the end test catches
      // trailing text, as in 12x.
      if (ec != std::errc() || end != value.data() + value.size()) return "--seed needs a whole number, not " + value;
      start.seed = seed;
    } else if (flag == "--now") {
      std::string fault;
      auto now = tt::script::ParseDate(value, &fault);
      if (!now) return "--now: " + fault;
      start.now = *now;
    } else if (flag == "--sdk-screens") {
      if (value != "player" && value != "self") return "--sdk-screens takes player or self, not " + value;
      start.sdkScreensEndThemselves = value == "self";
    } else if (IsBehaviourFlag(flag)) {
      // Parsed into settings that are then dropped, so a bad value is reported while its line is
      // known. The flag and value are kept as text, in line order.
      QuorvaSDK::StandInSettings check;
      std::string error;
      if (!check.ParseFlag(flag, value, error)) return error;
      start.sdkFlags.emplace_back(flag, value);
    } else {
      return "start takes --seed, --now, --sdk-organic, --sdk-ads, --sdk-reward, --sdk-cashout, --sdk-ad-seconds "
             "and --sdk-screens, not " +
             flag;
    }
  }
  return "";
}

}  // namespace

std::string StartLineOf(uint64_t seed, const tt::DateTime& now, const QuorvaSDK::StandInSettings& standIn) {
  char seconds[32];
  // to_chars adds no closing null, so the text is built from the range up to end; 3 stands in if
  // the conversion fails.
  auto [end, ec] = std::to_chars(seconds, seconds + sizeof seconds, standIn.adSeconds);
  std::ostringstream line;
  line << "start --seed " << seed << " --now " << tt::Calendar::Format(now) << " --sdk-organic "
       << (standIn.organic ? "yes" : "no") << " --sdk-ads " << (standIn.adsReady ? "ready" : "none") << " --sdk-reward "
       << (standIn.rewardPays ? "yes" : "no") << " --sdk-cashout " << (standIn.cashoutAccepts ? "accept" : "refuse")
       << " --sdk-ad-seconds " << (ec == std::errc() ? std::string(seconds, end) : std::string("3"))
       << " --sdk-screens player";
  return line.str();
}

bool ReadSessionStart(const std::string& path, std::optional<SessionStart>& start, std::string& error) {
  start.reset();
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // the script runner names a script it cannot read
  std::string line;
  bool first = true;
  // Reads on after a start line is found, so a second one further down is refused. Blank and
  // comment lines are counted too, so the number matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = tt::script::Words(line);
    // These lines leave first set: a start after a comment is still taken, one after an open line
    // is an error.
    if (words.empty() || words[0][0] == '#') continue;
    const bool isStart = words[0] == "start";
    if (isStart && !first) {
      error = path + ":" + std::to_string(number) + ": " + line +
              "\n  a start line must be the script's first line: the game reads it before it starts";
      return false;
    }
    if (isStart) {
      // Filled apart from the result, so a line that fails halfway leaves start empty.
      SessionStart read;
      if (std::string fault = Parse(words, read); !fault.empty()) {
        error = path + ":" + std::to_string(number) + ": " + line + "\n  " + fault;
        return false;
      }
      start = std::move(read);
    }
    first = false;
  }
  return true;
}
