#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/store/AsyncWriter.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace tt::store;

namespace {

std::vector<uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }
std::string Content(const fs::path& p) {
  std::vector<uint8_t> b;
  if (!ReadFile(p, b)) return "<none>";
  return {b.begin(), b.end()};
}
void Put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Accepts texts that start with "ok".
std::string Parse(std::span<const uint8_t> b) {
  return b.size() >= 2 && b[0] == 'o' && b[1] == 'k' ? "" : "not ok";
}

TEST(WriteFileAtomic, ReplacesAndKeepsThePreviousCopy) {
  TempDir t("store");
  const fs::path f = t.Path() / "PlayerData.txt";
  ASSERT_TRUE(WriteFileAtomic(f, B("ok one")));
  EXPECT_EQ(Content(f), "ok one");
  EXPECT_FALSE(FileExists(BackupPath(f)));
  ASSERT_TRUE(WriteFileAtomic(f, B("ok two")));
  EXPECT_EQ(Content(f), "ok two");
  EXPECT_EQ(Content(BackupPath(f)), "ok one");
  ASSERT_TRUE(WriteFileAtomic(f, B("")));
  EXPECT_EQ(Content(f), "");
  EXPECT_EQ(Content(BackupPath(f)), "ok two");
  // Nothing but the file and its backup is left behind.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(t.Path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2);
}

TEST(WriteFileAtomic, FailureLeavesTheOldFile) {
  TempDir t("store");
  const fs::path f = t.Path() / "sub" / "x.txt";  // folder missing
  const Status s = WriteFileAtomic(f, B("ok"));
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.message.find("sub"), std::string::npos) << s.message;

  // A file too large to be read back is not written, and the last good copy stays.
  const fs::path g = t.Path() / "PlayerData.txt";
  ASSERT_TRUE(WriteFileAtomic(g, B("ok small")));
  const Status big = WriteFileAtomic(g, std::vector<uint8_t>(kMaxFileSize + 1, 'x'));
  EXPECT_FALSE(big.ok);
  EXPECT_NE(big.message.find("previous copy is kept"), std::string::npos) << big.message;
  EXPECT_EQ(Content(g), "ok small");
  EXPECT_FALSE(FileExists(BackupPath(g)));
}

TEST(ReadFile, MissingAndTooLargeAreErrors) {
  TempDir t("store");
  std::vector<uint8_t> b;
  EXPECT_FALSE(ReadFile(t.Path() / "none", b));
  const fs::path big = t.Path() / "big";
  {
    std::ofstream out(big, std::ios::binary);
    out.seekp(static_cast<std::streamoff>(kMaxFileSize));
    out.put('x');
  }
  const Status s = ReadFile(big, b);
  EXPECT_FALSE(s.ok);
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(DeleteFile(big));
  EXPECT_TRUE(DeleteFile(big));  // already gone: fine
  EXPECT_FALSE(FileExists(big));
}

TEST(ReadFile, OnlyARegularFileIsOpened) {
  TempDir t("store");
  Put(t.Path() / "file", "ok file");
  ASSERT_EQ(::mkfifo((t.Path() / "pipe").c_str(), 0600), 0);
  fs::create_directory(t.Path() / "folder");
  fs::create_symlink(t.Path() / "pipe", t.Path() / "link-to-pipe");
  fs::create_symlink(t.Path() / "file", t.Path() / "link-to-file");
  struct Case {
    const char* name;
    bool read;
  } cases[] = {{"file", true}, {"link-to-file", true}, {"pipe", false}, {"link-to-pipe", false}, {"folder", false}};
  for (const Case& c : cases) {
    std::vector<uint8_t> b;
    const Status s = ReadFile(t.Path() / c.name, b);  // a pipe opened for reading would never return
    EXPECT_EQ(s.ok, c.read) << c.name << ": " << s.message;
    if (!c.read) {
      EXPECT_NE(s.message.find("not a regular file"), std::string::npos) << c.name << ": " << s.message;
      EXPECT_TRUE(b.empty()) << c.name;
    }
  }
  // In place of a save file, a pipe is set aside like a damaged file and the backup loads.
  const fs::path f = t.Path() / "pipe";
  Put(BackupPath(f), "ok bak");
  const ReadOutcome out = ReadWithFallback(f, Parse);
  EXPECT_EQ(out.source, ReadOutcome::Source::Backup);
  EXPECT_TRUE(fs::is_fifo(t.Path() / "pipe.corrupt"));
  EXPECT_EQ(Content(BackupPath(f)), "ok bak");
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheSavesTemporaryFiles) {
  TempDir t("store");
  enum Kind { File, Folder, Link };
  struct Case {
    const char* name;
    Kind kind;
    bool removed;
  } cases[] = {
      {"PlayerData.txt.tmp-a1B2c3", File, true},
      {"PlayerData.txt.bak.tmp-ZZZZZZ", File, true},
      {"sdk-settings.json.tmp-000000", File, true},
      {"PlayerData.txt", File, false},
      {"PlayerData.txt.bak", File, false},
      {"PlayerData.txt.corrupt", File, false},
      {"PlayerData.txt.tmp-abc", File, false},      // not six
      {"PlayerData.txt.tmp-abcdefg", File, false},  // not six
      {"PlayerData.txt.tmp-abc.de", File, false},
      {"PlayerData.txt.tmp-abc-de", File, false},
      {".tmp-abcdef", File, false},
      {"device-id.tmp", File, false},
      {"notes.tmp-abcdef.txt", File, false},
      {"photos.tmp-abcdef", Folder, false},
      {"link.tmp-abcdef", Link, false},
  };
  fs::create_directory(t.Path() / "sub");
  Put(t.Path() / "sub" / "PlayerData.txt.tmp-a1B2c3", "in a subfolder");
  Put(t.Path() / "target", "a link's target");
  for (const Case& c : cases) {
    const fs::path p = t.Path() / c.name;
    if (c.kind == File) Put(p, "x");
    if (c.kind == Folder) fs::create_directory(p);
    if (c.kind == Link) fs::create_symlink(t.Path() / "target", p);
  }
  const Sweep sweep = RemoveStaleTemporaries(t.Path());
  EXPECT_TRUE(sweep.messages.empty());
  int expected = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(fs::symlink_status(t.Path() / c.name)), !c.removed) << c.name;
    expected += c.removed;
  }
  EXPECT_EQ(sweep.removed, expected);
  EXPECT_TRUE(fs::exists(t.Path() / "sub" / "PlayerData.txt.tmp-a1B2c3"));
  EXPECT_EQ(Content(t.Path() / "target"), "a link's target");
  EXPECT_EQ(RemoveStaleTemporaries(t.Path() / "none").messages.size(), 1u);
}

TEST(ReadWithFallback, EachCaseEndsWithTheBestCopyAndKeepsTheDamagedOnes) {
  struct Case {
    const char* label;
    const char* main;  // nullptr: no file
    const char* bak;
    bool corruptExists;  // a NAME.corrupt from an earlier failure
    ReadOutcome::Source source;
    const char* movedTo;  // where the damaged main file went, or nullptr
  } cases[] = {
      {"missing", nullptr, nullptr, false, ReadOutcome::Source::Defaults, nullptr},
      {"good", "ok main", "ok bak", false, ReadOutcome::Source::File, nullptr},
      {"damaged, good backup", "garbage", "ok bak", false, ReadOutcome::Source::Backup, "x.txt.corrupt"},
      {"damaged, damaged backup", "garbage", "junk", false, ReadOutcome::Source::Defaults, "x.txt.corrupt"},
      {"damaged, no backup", "garbage", nullptr, false, ReadOutcome::Source::Defaults, "x.txt.corrupt"},
      {"damaged again", "garbage", "ok bak", true, ReadOutcome::Source::Backup, "x.txt.corrupt.1"},
      // Moved aside on an earlier start that quit before saving: the backup still counts.
      {"missing, backup left", nullptr, "ok bak", true, ReadOutcome::Source::Backup, nullptr},
      {"missing, damaged backup", nullptr, "junk", false, ReadOutcome::Source::Defaults, nullptr},
  };
  for (const Case& c : cases) {
    TempDir t("store");
    const fs::path f = t.Path() / "x.txt";
    if (c.main) Put(f, c.main);
    if (c.bak) Put(BackupPath(f), c.bak);
    if (c.corruptExists) Put(t.Path() / "x.txt.corrupt", "older damage");
    std::vector<std::string> seen;
    const ReadOutcome out = ReadWithFallback(f, [&](std::span<const uint8_t> b) {
      seen.emplace_back(b.begin(), b.end());
      return Parse(b);
    });
    EXPECT_EQ(out.source, c.source) << c.label;
    EXPECT_EQ(out.missing, c.main == nullptr && c.bak == nullptr) << c.label;
    if (c.movedTo) {
      EXPECT_EQ(Content(t.Path() / c.movedTo), c.main) << c.label;
      EXPECT_FALSE(fs::exists(f)) << c.label;
      EXPECT_FALSE(out.messages.empty()) << c.label;
    } else {
      EXPECT_TRUE(c.main == nullptr || Content(f) == c.main) << c.label;
      // Quiet when the file was fine or there was nothing at all.
      EXPECT_EQ(out.messages.empty(), out.source == ReadOutcome::Source::File || out.missing) << c.label;
    }
    if (c.corruptExists) {
      EXPECT_EQ(Content(t.Path() / "x.txt.corrupt"), "older damage");
    }
    if (c.bak) {
      EXPECT_EQ(Content(BackupPath(f)), c.bak) << c.label << ": the backup is never touched";
    }
    if (c.source == ReadOutcome::Source::Backup) {
      EXPECT_EQ(seen.back(), c.bak) << c.label;
    }
  }
}

TEST(AsyncWriter, WritesEverythingHandedOverAndFlushWaits) {
  TempDir t("store");
  std::mutex m;
  std::vector<std::string> failures;
  {
    AsyncWriter writer([&](const fs::path& p, const Status& s) {
      if (!s) {
        std::lock_guard<std::mutex> lock(m);
        failures.push_back(s.message);
      }
    });
    for (int i = 0; i < 200; ++i) {
      writer.Write(t.Path() / ("f" + std::to_string(i % 3)), B("ok " + std::to_string(i)));
    }
    writer.Flush();
    EXPECT_EQ(writer.Pending(), 0u);
    EXPECT_EQ(Content(t.Path() / "f0"), "ok 198");
    EXPECT_EQ(Content(t.Path() / "f1"), "ok 199");
    EXPECT_EQ(Content(t.Path() / "f2"), "ok 197");
    writer.Write(t.Path() / "sub" / "f", B("ok"));  // fails: no such folder
    writer.Write(t.Path() / "last", B("ok last"));
  }  // the destructor flushes
  EXPECT_EQ(Content(t.Path() / "last"), "ok last");
  ASSERT_EQ(failures.size(), 1u);
}

TEST(AsyncWriter, AFileHandedOverAgainIsWrittenInItsNewestPlace) {
  // A frame hands a claim's file over before the record that pays it; the record was
  // still waiting from an earlier frame. The claim must reach the disk first.
  TempDir t("store");
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::vector<std::string> order;
  {
    AsyncWriter writer([&](const fs::path& p, const Status&) {
      std::unique_lock<std::mutex> lock(m);
      order.push_back(p.filename().string());
      if (p.filename() == "busy") cv.wait(lock, [&] { return release; });
    });
    writer.Write(t.Path() / "busy", B("x"));  // holds the writer while the rest is handed over
    writer.Write(t.Path() / "record", B("earlier frame"));
    writer.Write(t.Path() / "claim", B("claimed"));
    writer.Write(t.Path() / "record", B("paid"));
    {
      std::lock_guard<std::mutex> lock(m);
      release = true;
    }
    cv.notify_all();
    writer.Flush();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"busy", "claim", "record"}));
  EXPECT_EQ(Content(t.Path() / "record"), "paid");
}

}  // namespace
