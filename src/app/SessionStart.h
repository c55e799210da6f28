#pragma once
// The start line of a recorded session, the first line of its script:
//
//   start --seed N --now yyyy-MM-dd-HH:mm:ss --sdk-organic yes ... --sdk-screens player
//
// It holds what the game was started with, and the game reads it before it starts (before
// the random source is first used and the save loaded), so the replay starts as the
// recording did: the seed, the date and time, the stand-in SDK's behaviour (organic, ads,
// reward, cashout, ad-seconds) and who ends the stand-in's ads and offer walls (`player`:
// they wait for a tap on their close button, as in a window; `self`: they end by
// themselves, as headless). A start line anywhere but first is an error.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Calendar.h"
#include "sdk/standin/StandInSettings.h"

struct SessionStart {
  std::optional<uint64_t> seed;
  std::optional<tt::DateTime> now;
  // --sdk-* flags and their values, applied over the command line's.
  std::vector<std::pair<std::string, std::string>> sdkFlags;
  std::optional<bool> sdkScreensEndThemselves;
};

// The start line of a session started with this seed, date and stand-in, whose stand-in
// screens the player closes.
std::string StartLineOf(uint64_t seed, const tt::DateTime& now, const QuorvaSDK::StandInSettings& standIn);

// The start line of the script at path: none (nullopt) when its first line is another;
// false with `error` naming the file and the line for a start line that cannot be used.
bool ReadSessionStart(const std::string& path, std::optional<SessionStart>& start, std::string& error);
