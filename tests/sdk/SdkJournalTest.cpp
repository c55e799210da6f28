// The stand-in SDK's journals across restarts: what an earlier run left is kept, and each
// new record is one line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/standin/SdkJournal.h"
#include "support/Fifo.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace QuorvaSDK;

namespace {

// Runs the journal writer in folders prepared with what an earlier run could have left, then reads
// the files back as raw bytes. Each case puts the same old text in the calls and the analytics
// file, appends one record to each and splits the result into lines: the last must be the new
// record, the others the old text. The journal sits in an inner scope, so it is destroyed before
// its files are read. A second test puts a pipe where one file belongs and expects the other to
// get its record all the same.
std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdkJournal, EachNewRecordStartsOnALineOfItsOwn) {
  struct Case {
    const char* label;
    std::optional<std::string> before;  // what an earlier run left, nullopt: no file
    std::vector<std::string> keptLines;
  } cases[] = {
      {"no file", std::nullopt, {}},
      {"empty", "", {}},
      {"complete lines", "{\"n\":1}\n{\"n\":2}\n", {"{\"n\":1}", "{\"n\":2}"}},
      // A kill while a record was being written.
      {"cut record", "{\"n\":1}\n{\"time\":3.5,\"ki", {"{\"n\":1}", "{\"time\":3.5,\"ki"}},
      {"cut first record", "{", {"{"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir folder("sdk-journal");
    const auto calls = folder / std::string(SdkJournal::callsFile);
    const auto analytics = folder / std::string(SdkJournal::analyticsFile);
    // With nullopt no file is created at all, which is a different start from the "empty" case,
    // where both files exist with zero bytes.
    if (c.before) {
      folder.Write(std::string(SdkJournal::callsFile), *c.before);
      folder.Write(std::string(SdkJournal::analyticsFile), *c.before);
    }
    {
      SdkJournal journal(folder.Path());
      journal.Call(1, "com.quorva.sdk.QuorvaVexa", "Vibrator", {});
      journal.Analytics(2, "CUSTOM", "OpenMain", "1");
    }
    for (const auto& [file, key, value] :
         {std::tuple{calls, "call", "Vibrator"}, std::tuple{analytics, "name", "OpenMain"}}) {
      const std::string text = Text(file);
      EXPECT_TRUE(text.ends_with('\n')) << text;
      std::vector<std::string> lines;
      for (std::size_t at = 0; at < text.size();) {
        // A last line without a newline makes find return npos, and min turns that into the text's
        // length: "a\nb" gives "a", then "b", and the loop ends with at = 4.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
      }
      const std::string last = lines.empty() ? std::string() : lines.back();
      if (!lines.empty()) lines.pop_back();
      EXPECT_EQ(lines, c.keptLines) << text;
      // With exceptions off a bad line parses to a discarded value, which is no object, so the
      // check below fails and prints the line.
      const auto record = nlohmann::json::parse(last, nullptr, false);
      EXPECT_TRUE(record.is_object() && record.value(key, std::string()) == value) << last;
    }
  }
}

TEST(SdkJournal, APipeInPlaceOfAJournalIsLeftAloneAndTheOtherIsKept) {
  TempDir folder("sdk-journal");
  const auto calls = folder / std::string(SdkJournal::callsFile);
  MakeFifo(calls);
  LogCapture log;
  // Opening a pipe can block until its other end is opened, so the journal is made inside the
  // guarded call.
  EXPECT_TRUE(EndsWithoutBlockingOn(calls, [&] {
    SdkJournal journal(folder.Path());
    journal.Call(1, "com.quorva.sdk.QuorvaVexa", "Vibrator", {});
    journal.Analytics(2, "CUSTOM", "OpenMain", "1");
  }));
  EXPECT_TRUE(log.Has("not a plain file", spdlog::level::warn));
  EXPECT_TRUE(std::filesystem::is_fifo(calls));
  EXPECT_NE(Text(folder / std::string(SdkJournal::analyticsFile)).find("OpenMain"), std::string::npos);
}

}  // namespace
