// The SDK's settings file: where it is looked for, what it gives Init, and that no value
// of it reaches the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sdk/SdkSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace QuorvaSDK;

namespace {

// Sets (or clears) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    // The text is copied because a later setenv or unsetenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) previous = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (previous)
      setenv(name, previous->c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name;
  // Empty when the variable was not set before, so that the destructor removes it again instead of
  // leaving it set to an empty string.
  std::optional<std::string> previous;
};

// Holds the nine values that are read, plus two keys that must have no effect: tapjoy_offerwall,
// and an unknown key whose value is a number.
const char* fullFile = R"({
  "adjust_token": "adjusttoken1",
  "event_adv_token": "advtk1",
  "event_active_token": "acttk1",
  "topon_appid": "a5f00000000001",
  "topon_appkey": "0123456789abcdef0123456789abcdef",
  "topon_rewordvideo": "b5f00000000002",
  "topon_interstitial": "b5f00000000003",
  "tapjoy_sdkkey": "Tapjoy_Key_Of_Sixty_Characters_xxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
  "tapjoy_offerwall": "never read",
  "ironsource_appkey": "1a2b3c4d",
  "unknown": 5
})";

TEST(SdkSettings, TheNineValuesAreReadUnchanged) {
  TempDir folder("sdk");
  const QuorvaConfig config = LoadSdkConfig(folder.Write("sdk.json", fullFile));
  EXPECT_EQ(config, QuorvaConfig("adjusttoken1", "advtk1", "acttk1", "a5f00000000001",
                                 "0123456789abcdef0123456789abcdef", "b5f00000000002", "b5f00000000003",
                                 "Tapjoy_Key_Of_Sixty_Characters_xxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "1a2b3c4d"));
  // The file has text under this key, so an empty field shows that the loader passes it over.
  EXPECT_EQ(config.tapjoy_offerwall, "");
}

TEST(SdkSettings, AMissingFileLeavesThemEmptyWithOneLogLine) {
  TempDir folder("sdk");
  LogCapture log;
  const QuorvaConfig config = LoadSdkConfig(folder.Path() / "sdk.json");
  EXPECT_EQ(config, QuorvaConfig());
  // The count takes in all levels from info upwards, so a second message about the same missing
  // file would fail here.
  EXPECT_EQ(log.AtLeast(spdlog::level::info).size(), 1u);
}

// One damaged file and the configuration that must still come out of it. The text is a std::string
// because the "tooLarge" case is put together at run time.
struct BadFile {
  const char* name;
  std::string text;
  QuorvaConfig expected;
};

class SdkSettingsBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(SdkSettingsBadFile, GivesEmptyValuesAndLogsNoValue) {
  TempDir folder("sdk");
  const auto file = folder.Write("sdk.json", GetParam().text);
  // Capturing starts before the load, so the lines the load writes are among those searched below.
  LogCapture log;
  const QuorvaConfig config = LoadSdkConfig(file);
  EXPECT_EQ(config, GetParam().expected);
  EXPECT_FALSE(log.Warnings().empty());
  // The search takes in the number 12345 as well, the value of the wrong type, so a rejected value
  // may not be quoted in the warning either.
  for (const auto& line : log.Lines())
    for (const char* secret : {"adjusttoken1", "advtk1", "1a2b3c4d", "12345"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

QuorvaConfig OnlyAdjust() {
  QuorvaConfig c;
  c.adjust_token = "adjusttoken1";
  return c;
}

// A fault in the file as a whole gives nothing: "notJson" lacks just its closing brace, and
// "tooLarge" is valid JSON of a little over 70000 bytes. A fault in one field costs that field
// alone, so a wrong type or a missing key leaves adjust_token in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkSettingsBadFile,
    testing::Values(BadFile{"notJson", "{\"adjust_token\": \"adjusttoken1\"", QuorvaConfig()},
                    BadFile{"array", "[\"adjusttoken1\"]", QuorvaConfig()},
                    BadFile{"wrongType", R"({"adjust_token":"adjusttoken1","ironsource_appkey":12345})", OnlyAdjust()},
                    BadFile{"someMissing", R"({"adjust_token":"adjusttoken1"})", OnlyAdjust()},
                    BadFile{"tooLarge",
                            "{\"adjust_token\":\"adjusttoken1\",\"pad\":\"" + std::string(70000, 'x') + "\"}",
                            QuorvaConfig()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdkSettings, TheFileIsLookedForInTheConfigFolders) {
  SdkSettings settings;
  TempDir cfg("sdk"), home("sdk");
  {
    ScopedEnv x("XDG_CONFIG_HOME", cfg.Path().c_str());
    ScopedEnv h("HOME", home.Path().c_str());
    EXPECT_EQ(settings.ConfigPath(), cfg.Path() / "tiletray" / "sdk.json");
  }
  {
    // A relative XDG_CONFIG_HOME does not count, and the search falls back to .config under HOME.
    ScopedEnv x("XDG_CONFIG_HOME", "relative/ignored");
    ScopedEnv h("HOME", home.Path().c_str());
    EXPECT_EQ(settings.ConfigPath(), home.Path() / ".config" / "tiletray" / "sdk.json");
  }
  {
    ScopedEnv x("XDG_CONFIG_HOME", nullptr);
    ScopedEnv h("HOME", nullptr);
    // With neither variable set the path is empty, not one relative to the working directory.
    EXPECT_TRUE(settings.ConfigPath().empty());
  }
  {
    ScopedEnv x("XDG_CONFIG_HOME", cfg.Path().c_str());
    cfg.Write("tiletray/sdk.json", fullFile);
    EXPECT_EQ(settings.LoadConfig().ironsource_appkey, "1a2b3c4d");
  }
  std::string error;
  // From here the path given by the flag wins and is used as it stands, with no "tiletray" folder
  // added.
  ASSERT_TRUE(settings.ParseFlag("--sdk-config", "mine.json", error));
  EXPECT_EQ(settings.ConfigPath(), std::filesystem::path("mine.json"));
  EXPECT_FALSE(settings.ParseFlag("--sdk-config", "", error));
  EXPECT_TRUE(SdkSettings::IsFlag("--sdk-config"));
  EXPECT_TRUE(SdkSettings::IsFlag("--sdk-ads"));
  ASSERT_TRUE(settings.ParseFlag("--sdk-ads", "none", error));
  EXPECT_FALSE(settings.standIn.adsReady);
}

TEST(SdkSettings, HelpNamesEveryFlag) {
  std::string help;
  // The lines are joined first, so a flag may be named on any of them.
  for (const auto& line : SdkSettings::HelpLines()) help += line + "\n";
  for (const char* flag : {"--sdk-config", "--sdk-organic", "--sdk-ads", "--sdk-reward", "--sdk-cashout",
                           "--sdk-options", "--sdk-ad-seconds"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
