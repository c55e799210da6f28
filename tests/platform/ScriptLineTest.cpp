// How script lines are read: words and the text after them split at the same blanks,
// seconds written in full, dates that are on the calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/ScriptLine.h"

namespace {

namespace script = tt::script;

// A vertical tab, a form feed or a carriage return inside a line is part of a word, as it
// is of the text after the words: were the words split at them and the text not, a
// waitfor line's value could come out empty and be read past its start.
TEST(ScriptLineTest, WordsAndTheTextAfterThemSplitAtSpacesAndTabsOnly) {
  const std::string line = "waitfor\vPanel/A text A 5";
  const std::vector<std::string> words = script::Words(line);
  EXPECT_EQ(words, (std::vector<std::string>{"waitfor\vPanel/A", "text", "A", "5"}));
  EXPECT_EQ(script::TextAfter(line, 2), "A 5");
  EXPECT_EQ(script::Words(" \ttype  Name\ta b \r"), (std::vector<std::string>{"type", "Name", "a", "b", "\r"}));

  const std::vector<std::string> timed = script::Words("waitfor Panel/A text hello world 2 ");
  const script::WaitForParts parts = script::SplitWaitFor(timed, "waitfor Panel/A text hello world 2 ");
  EXPECT_EQ(parts.value, "hello world");
  EXPECT_EQ(parts.seconds, "2");
  EXPECT_EQ(script::SplitWaitFor(script::Words("waitfor P text nan"), "waitfor P text nan").value, "nan");
}

TEST(ScriptLineTest, SecondsAreWholeFiniteNumbersUpToADay) {
  struct Case {
    const char* text;
    long frames;  // -1: refused
  };
  const Case cases[] = {
      {"0.5", 30},
      {"2", 120},
      {"1e1", 600},
      {"0", 0},
      {"86400", 86400 * 60},
      // Once read as 2 s, as no wait at all, or as 16 s.
      {"2x", -1},
      {"nan", -1},
      {"inf", -1},
      {"0x10", -1},
      {"", -1},
      {"-1", -1},
      {"86401", -1},
      {"1e400", -1},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto frames = script::WaitFrames(c.text, &error);
    if (c.frames < 0) {
      EXPECT_FALSE(frames) << c.text;
      EXPECT_FALSE(error.empty()) << c.text;
    } else {
      EXPECT_EQ(frames, c.frames) << c.text << ": " << error;
    }
  }
}

TEST(ScriptLineTest, DatesMustBeOnTheCalendar) {
  std::string error;
  EXPECT_TRUE(script::ParseDate("2028-02-29-23:59:59", &error));
  // Once set as 2 March or 1 May without a word.
  for (const char* text : {"2026-02-30-12:00:00", "2027-02-29-00:00:00", "2026-04-31-00:00:00", "2026-1-01-00:00:00"}) {
    error.clear();
    EXPECT_FALSE(script::ParseDate(text, &error)) << text;
    EXPECT_NE(error.find(text), std::string::npos) << error;
  }
}

TEST(ScriptLineTest, EscapesNameBytesAndRefuseAnythingElse) {
  std::string error;
  EXPECT_EQ(script::Unescape("a\\tb\\\\c\\x41\\n", &error), "a\tb\\cA\n");
  for (const char* text : {"\\", "\\q", "\\x4", "\\xg0"}) {
    error.clear();
    EXPECT_FALSE(script::Unescape(text, &error)) << text;
    EXPECT_NE(error.find("unknown escape"), std::string::npos) << text;
  }
}

}  // namespace
