#pragma once
// Choosing the SDK backend at start: the stand-in SDK, built from the command line's
// settings and installed as the bridge, and the way script lines reach it.
#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/SdkSettings.h"
#include "sdk/standin/StandInSdk.h"

namespace QuorvaSDK {

// Builds the stand-in from `settings` (its records go to `dataFolder`; `headless` makes
// ads and walls end by themselves) and installs it. The pointer stays valid until
// another bridge is installed.
StandInSdk* InstallStandInSdk(const SdkSettings& settings, const std::filesystem::path& dataFolder, bool headless);

// A script line "sdk ..." for the installed stand-in: "" when it was done, otherwise the
// reason it was not. Besides the stand-in's own lines (StandInSdk::HandleScriptLine) it
// takes three checks of what the game and the SDK's answers did on the main thread:
//   sdk expect organic yes|no     the player record's isOrganic
//   sdk expect offercoins N       the panel manager's offerCoinTotal
//   sdk expect event NAME N       how many analytics events NAME the stand-in SDK (or the
//                                 Java double, which counts them itself) got
std::string RunSdkScriptLine(std::string_view line);

}  // namespace QuorvaSDK
