#pragma once
// How the stand-in SDK behaves: set by the --sdk-* flags before start, and changed while
// the game runs by the script lines "sdk ...".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaSDK {

struct StandInSettings {
  bool organic = true;                // --sdk-organic yes|no: the attribution answer
  bool adsReady = true;               // --sdk-ads ready|none: rewarded videos and interstitials
  bool rewardPays = true;             // --sdk-reward yes|no: a rewarded video watched to the end pays
  bool cashoutAccepts = true;         // --sdk-cashout accept|refuse
  std::filesystem::path optionsFile;  // --sdk-options FILE; empty: the shipped sdk/cashout-options.json
  double adSeconds = 3;               // --sdk-ad-seconds N: how long an ad plays
  // No window to press the ad's close button in: ads and offer walls end by themselves
  // (set from --headless, not a flag of its own).
  bool headless = false;
  // Script line "sdk walls close|stay": a headless offer wall reports closed after a
  // second (close), or stays open like a player still browsing it until "sdk closewall".
  bool headlessWallsClose = true;

  // Whether the flag is one of the stand-in's.
  static bool IsFlag(std::string_view flag);
  // Applies one flag with its value; false with `error` set when the value is not one the
  // flag takes.
  bool ParseFlag(std::string_view flag, std::string_view value, std::string& error);
  // The --help lines of the stand-in's flags.
  static std::vector<std::string> HelpLines();
};

}  // namespace QuorvaSDK
