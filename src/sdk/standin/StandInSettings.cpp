/*
 * Turns pairs of flag and value into fields of StandInSettings, matching flags and words exactly,
 * case included. ParseFlag writes a field only once its value is accepted, so a refused value
 * leaves the earlier setting in place and fills `error`. IsFlag, ParseFlag and HelpLines each
 * spell out the flag names, so a new flag has to be added to all three.
 */
#include "sdk/standin/StandInSettings.h"

#include <charconv>
#include <cmath>

namespace QuorvaSDK {
namespace {

// `value` as one of two words, or false.
bool Choice(std::string_view value, std::string_view yes, std::string_view no, bool& out) {
  if (value == yes) {
    out = true;
    return true;
  }
  if (value == no) {
    out = false;
    return true;
  }
  return false;
}

// The result is false on purpose: in `Choice(...) || Fail(...)` the message is built only when
// neither word matched, and ParseFlag returns the outcome directly.
bool Fail(std::string& error, std::string_view flag, std::string_view takes, std::string_view value) {
  error = std::string(flag) + " takes " + std::string(takes) + ", not '" + std::string(value) + "'";
  return false;
}

}  // namespace

bool StandInSettings::IsFlag(std::string_view flag) {
  for (std::string_view known :
       {"--sdk-organic", "--sdk-ads", "--sdk-reward", "--sdk-cashout", "--sdk-options", "--sdk-ad-seconds"})
    if (flag == known) return true;
  return false;
}

bool StandInSettings::ParseFlag(std::string_view flag, std::string_view value, std::string& error) {
  if (flag == "--sdk-organic") return Choice(value, "yes", "no", organic) || Fail(error, flag, "yes or no", value);
  if (flag == "--sdk-ads") return Choice(value, "ready", "none", adsReady) || Fail(error, flag, "ready or none", value);
  if (flag == "--sdk-reward") return Choice(value, "yes", "no", rewardPays) || Fail(error, flag, "yes or no", value);
  if (flag == "--sdk-cashout")
    return Choice(value, "accept", "refuse", cashoutAccepts) || Fail(error, flag, "accept or refuse", value);
  if (flag == "--sdk-options") {
    // An empty path already stands for the shipped list, so an empty value is refused. Whether the
    // file exists is not checked here.
    if (value.empty()) return Fail(error, flag, "a file", value);
    optionsFile = std::filesystem::path(std::string(value));
    return true;
  }
  if (flag == "--sdk-ad-seconds") {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // from_chars succeeds on a leading number: "3s" gives 3 with `end` at the "s", which the end
    // check refuses. It also reads "nan", which would pass both range comparisons, hence isfinite.
    // 0 and 3600 themselves are accepted.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0 ||
        seconds > 3600)
      return Fail(error, flag, "a number of seconds from 0 to 3600", value);
    adSeconds = seconds;
    return true;
  }
  error = "unknown flag " + std::string(flag);
  return false;
}

std::vector<std::string> StandInSettings::HelpLines() {
  return {
      "  --sdk-organic yes|no       stand-in SDK: the install is organic (default yes)",
      "  --sdk-ads ready|none       stand-in SDK: rewarded videos and interstitials are ready (default ready)",
      "  --sdk-reward yes|no        stand-in SDK: a rewarded video watched to the end pays (default yes)",
      "  --sdk-cashout accept|refuse  stand-in SDK: the answer to cash-out requests (default accept)",
      "  --sdk-options FILE         stand-in SDK: the cash-out option list to answer with",
      "                             (default: the shipped sdk/cashout-options.json)",
      "  --sdk-ad-seconds N         stand-in SDK: how long an ad plays, in seconds (default 3)",
  };
}

}  // namespace QuorvaSDK
