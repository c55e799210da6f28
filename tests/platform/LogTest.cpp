// The debug log: a message is one line whatever text from outside it quotes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/log/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Checks escaping at two levels: a table of messages goes straight through both forms of
// EscapeLine, then real Warn and Info calls are followed to the captured log and to the console. A
// table entry pairs a message with the exact text expected, and why names the case when it fails.
// For the second level, Stderr points file descriptor 2 at a file in a temporary directory while
// the calls run, so that the same two lines can be compared in both places.
struct EscapeCase {
  const char* why;
  std::string message;
  std::string written;
};

TEST(LogTest, EscapesControlsAndBytesThatAreNoUtf8AndKeepsTheRest) {
  // Some literals are split after a \x escape because the escape takes in every hex digit that
  // follows: "\x7F" joined to "b" would be read as one longer number. The C0 entry gives its
  // length, 10, because it contains a zero byte that would otherwise end the string. Ill-formed
  // sequences are expected escaped byte by byte, so E5 86 becomes \xE5\x86.
  const std::vector<EscapeCase> cases = {
      {"plain ASCII", "coin 350 (ledger 350)", "coin 350 (ledger 350)"},
      {"the empty message", "", ""},
      {"line feed", "US\n20:00:00.000 E forged log line", "US\\n20:00:00.000 E forged log line"},
      {"carriage return", "US\rE forged", "US\\rE forged"},
      {"tab", "a\tb", "a\\tb"},
      {"other C0 controls",
       std::string("a\x00"
                   "b\x01\x1B[31m\x1F",
                   10),
       "a\\x00b\\x01\\x1B[31m\\x1F"},
      {"DEL",
       "a\x7F"
       "b",
       "a\\x7Fb"},
      {"C1 controls, each byte",
       "a\xC2\x80"
       "b\xC2\x85"
       "c\xC2\x9F",
       "a\\xC2\\x80b\\xC2\\x85c\\xC2\\x9F"},
      {"the first character past C1",
       "\xC2\xA0"
       "and \xC3\xA9",
       "\xC2\xA0"
       "and \xC3\xA9"},
      {"Chinese", "write data\xEF\xBC\x9Apath\xEF\xBC\x9A \xE5\x86\x99\xE5\x85\xA5",
       "write data\xEF\xBC\x9Apath\xEF\xBC\x9A \xE5\x86\x99\xE5\x85\xA5"},
      {"emoji", "win \xF0\x9F\x8E\x89!", "win \xF0\x9F\x8E\x89!"},
      {"the highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a\\x80b"},
      {"a lead byte never used", "\xC0\xAF \xC1\xBF \xF5\x80\x80\x80 \xFF",
       "\\xC0\\xAF \\xC1\\xBF \\xF5\\x80\\x80\\x80 \\xFF"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"an overlong four-byte form", "\xF0\x80\x80\xAF", "\\xF0\\x80\\x80\\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a character cut short at the end", "ok \xE5\x86", "ok \\xE5\\x86"},
      {"a character cut short by a line feed", "\xE5\x86\n", "\\xE5\\x86\\n"},
      {"a backslash stays one", "C:\\x41 \\n", "C:\\x41 \\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tt::log::EscapeLine(c.message), c.written) << c.why;
    // Must live as long as view, which may point into it when something had to be escaped.
    std::string scratch;
    const std::string_view view = tt::log::EscapeLine(c.message, scratch);
    EXPECT_EQ(view, c.written) << c.why;
    // Nothing to escape: the message itself, not a copy.
    if (c.message == c.written) {
      // Compares addresses and not text, as a copy would have passed the check above.
      EXPECT_EQ(view.data(), c.message.data()) << c.why;
    }
  }
}

// Everything the process writes to stderr while f runs.
template <typename F>
std::string Stderr(const TempDir& dir, F f) {
  const auto file = dir / "stderr.txt";
  // Pushes out what is already buffered, so that earlier output does not land in the file.
  std::fflush(stderr);
  // Keeps a second descriptor for the real stderr, the way back once f has run.
  const int saved = ::dup(2);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (saved < 0 || !out) return "cannot redirect stderr";
  ::dup2(::fileno(out), 2);
  f();
  // The logger and stdio are both flushed while descriptor 2 still leads to the file; text left in
  // a buffer would come out on the real console after the switch back.
  tt::log::Logger().flush();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(out);
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogTest, ServerTextCannotWriteALineOfItsOwn) {
  TempDir dir("log");
  LogCapture log;
  const std::string country = "US\n20:00:00.000 E forged log line";
  const std::string console = Stderr(dir, [&] {
    tt::log::Warn("coin redemption: no flag picture for the country code \"{}\"", country);
    // The quoted argument brings a carriage return and an escape sequence, which must be escaped,
    // next to multi-byte characters in the format and the argument, which must come through
    // unchanged.
    tt::log::Info("\xE6\x8F\x90\xE7\x8E\xB0 {} \xF0\x9F\x92\xB0", "\xE2\x80\x94\r\x1B[2K");
  });
  const std::vector<std::string> want = {
      "coin redemption: no flag picture for the country code \"US\\n20:00:00.000 E forged log line\"",
      "\xE6\x8F\x90\xE7\x8E\xB0 \xE2\x80\x94\\r\\x1B[2K \xF0\x9F\x92\xB0"};
  EXPECT_EQ(log.Lines(), want);
  // The console has one line for each call, each with the log's own prefix.
  std::vector<std::string> lines;
  std::istringstream split(console);
  // Splits at line feeds, so one that slipped through from the country code would give a third
  // line and fail the count.
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u) << console;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find(want[i]), std::string::npos) << lines[i];
    EXPECT_EQ(lines[i].find('\r'), std::string::npos) << lines[i];
  }
}

}  // namespace
