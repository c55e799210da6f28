#pragma once
// The SDK's settings: the nine configuration values from the settings file sdk.json, and
// the stand-in SDK's behaviour from the command line. The values are the app's
// registrations with the publisher's services; they go to QuorvaApp::Init unchanged and
// into no log line, record or other output.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/QuorvaConfig.h"
#include "sdk/standin/StandInSettings.h"

namespace QuorvaSDK {

struct SdkSettings {
  std::filesystem::path configFile;  // --sdk-config FILE; empty: the default place
  // --sdk-java CLASSPATH: the SDK's calls cross JNI into a JVM with this class path;
  // empty: the stand-in answers.
  std::string javaClassPath;
  StandInSettings standIn;

  // Whether the flag is one of the SDK's (--sdk-config or one of the stand-in's).
  static bool IsFlag(std::string_view flag);
  // Applies one flag with its value; false with `error` set for a value it does not take.
  bool ParseFlag(std::string_view flag, std::string_view value, std::string& error);
  // The --help lines of every SDK flag.
  static std::vector<std::string> HelpLines();

  // --sdk-config, else $XDG_CONFIG_HOME/tiletray/sdk.json, else $HOME/.config/tiletray/sdk.json;
  // empty when none of these can be named.
  std::filesystem::path ConfigPath() const;
  // The nine values read from ConfigPath().
  QuorvaConfig LoadConfig() const;
};

// The nine values of a settings file: one JSON object with the members named like the
// QuorvaConfig fields (tapjoy_offerwall is never set and is not read). A missing file
// leaves them all empty with one log line; a file that does not parse, or a value that is
// not a text, leaves that value (or all of them) empty with a log line naming the member,
// never the value.
QuorvaConfig LoadSdkConfig(const std::filesystem::path& file);

}  // namespace QuorvaSDK
