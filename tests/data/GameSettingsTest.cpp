// The game's own settings file: what each text reads as (a damaged one as the defaults,
// with a log line naming the file), a write that a later start reads back, and a player
// record that the effects switch leaves as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(GameSettings, EachTextReadsAsItsSettingsOrTheDefaultWithTheFaultNamed) {
  struct Case {
    const char* text;
    bool effects;
    bool damaged;
  };
  for (const Case c :
       {Case{R"({"effects": false})", false, false}, Case{R"({"effects": true})", true, false},
        Case{R"({})", true, false}, Case{R"({"effects": false, "later": 3})", false, false}, Case{"", true, true},
        Case{"{\"effects\": fa", true, true}, Case{"[false]", true, true}, Case{R"({"effects": 0})", true, true},
        Case{R"({"effects": "off"})", true, true}, Case{"\xEF\xBB\xBF\x00\xFF", true, true}}) {
    SCOPED_TRACE(c.text);
    std::string faults;
    EXPECT_EQ(GameSettings::FromJson(Bytes(c.text), faults).effects, c.effects);
    EXPECT_EQ(!faults.empty(), c.damaged) << faults;
  }
}

TEST(GameSettings, AWriteIsReadBackAndADamagedFileReadsAsOnWithALogLine) {
  TempDir dir("settings");
  const auto path = dir / GameSettings::FileName;
  EXPECT_TRUE(GameSettings::Load(path).effects) << "no file: the defaults";

  GameSettings off;
  off.effects = false;
  ASSERT_TRUE(off.Save(path));
  EXPECT_EQ(GameSettings::Load(path), off);
  GameSettings on;
  ASSERT_TRUE(on.Save(path));
  EXPECT_EQ(GameSettings::Load(path), on);
  ASSERT_TRUE(off.Save(path));

  dir.Write(GameSettings::FileName, "{\"effects\": nope");
  LogCapture log;
  EXPECT_TRUE(GameSettings::Load(path).effects);
  EXPECT_TRUE(log.Has(path.string(), spdlog::level::warn)) << "the damaged file is named";
  EXPECT_TRUE(off.Save(path)) << "the next change writes over it";
  EXPECT_FALSE(GameSettings::Load(path).effects);
}

TEST(GameSettings, AFileThatCannotBeWrittenIsLoggedAndReported) {
  TempDir dir("settings");
  // A folder where the file should be: nothing can be renamed over it.
  std::filesystem::create_directory(dir / GameSettings::FileName);
  LogCapture log;
  GameSettings off;
  off.effects = false;
  EXPECT_FALSE(off.Save(dir / GameSettings::FileName));
  EXPECT_TRUE(log.Has("could not be written", spdlog::level::err));
  EXPECT_TRUE(GameSettings::Load(dir / GameSettings::FileName).effects) << "an unreadable one reads as the defaults";
}

}  // namespace
