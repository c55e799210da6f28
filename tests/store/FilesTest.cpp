#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/AsyncWriter.h"
#include "platform/store/Checksum.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace tt::store;

namespace tt::store {
void PrintTo(const Fingerprint& f, std::ostream* out) {
  *out << f.size << " bytes, crc " << std::hex << f.crc << std::dec;
}
}  // namespace tt::store

namespace {

std::vector<uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }
std::string Content(const fs::path& p) {
  std::vector<uint8_t> b;
  if (!ReadFile(p, b)) return "<none>";
  return {b.begin(), b.end()};
}
void Put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Accepts texts that start with "ok".
std::string Parse(std::span<const uint8_t> b) { return b.size() >= 2 && b[0] == 'o' && b[1] == 'k' ? "" : "not ok"; }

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
  // Nothing but the file, its backup and their checksums is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(t.Path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.bak", "PlayerData.txt.sum"}));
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

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileAtomic, ABackupThatIsALinkOfTheFileLeavesNoTemporaryFile) {
  // A save killed after keeping its backup leaves NAME.bak a second name of NAME.
  TempDir t("store");
  const fs::path f = t.Path() / "PlayerData.txt";
  ASSERT_TRUE(WriteFileAtomic(f, B("ok one")));
  fs::create_hard_link(f, BackupPath(f));
  ASSERT_TRUE(WriteFileAtomic(f, B("ok two")));
  EXPECT_EQ(Content(f), "ok two");
  EXPECT_EQ(Content(BackupPath(f)), "ok one");
  EXPECT_EQ(Names(t.Path()), (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.bak", "PlayerData.txt.sum"}));
  EXPECT_EQ(ReadWithFallback(f, Parse).source, ReadOutcome::Source::File);
}

bool Later(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Waits until the file system's clock is past the last change of these files, so that a
// change made now is stamped later (the stamps come from a clock that ticks every few
// milliseconds).
void WaitPastLastChange(std::initializer_list<fs::path> files) {
  timespec last{};
  for (const fs::path& p : files) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0 && Later(st.st_ctim, last)) last = st.st_ctim;
  }
  for (int i = 0; i < 2000; ++i) {
    timespec now;
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    if (Later(now, last)) return;
    ::usleep(500);
  }
}

// Writes `s` over the start of the file, in place: same inode, and the same size when
// `s` is as long as the file.
void Overwrite(const fs::path& p, const std::string& s) {
  std::fstream(p, std::ios::in | std::ios::out | std::ios::binary)
      .write(s.data(), static_cast<std::streamsize>(s.size()));
}

void SetTimes(const fs::path& p, const struct stat& from) {
  const timespec times[2] = {from.st_atim, from.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

// A save takes the contents it left on disk from memory, but only while the files are the
// ones it left: a file changed or replaced behind the store's back (same size, the mtime
// even set back) is read again. Seen in the checksum file: it lists the backup's content
// after the next save exactly when that content is one it listed before, and nothing of
// what the changed file held before.
TEST(WriteFileAtomic, AFileChangedBehindTheStoresBackIsReadAgain) {
  struct Case {
    const char* label;
    void (*change)(const fs::path& f);
    const char* backup;  // what NAME.bak holds after the next save
    bool listed;         // whether the checksum file then accepts it
  } cases[] = {
      {"file changed in place", [](const fs::path& f) { Overwrite(f, "ok TWO"); }, "ok TWO", false},
      {"file changed in place, its mtime set back",
       [](const fs::path& f) {
         struct stat st;
         ASSERT_EQ(::stat(f.c_str(), &st), 0);
         Overwrite(f, "ok TWO");
         SetTimes(f, st);
       },
       "ok TWO", false},
      {"file changed in place to the backup's content, its mtime set back",
       [](const fs::path& f) {
         struct stat st;
         ASSERT_EQ(::stat(f.c_str(), &st), 0);
         Overwrite(f, "ok one");
         SetTimes(f, st);
       },
       "ok one", true},
      {"file replaced by a copy of the backup with the file's times",
       [](const fs::path& f) {
         struct stat st;
         ASSERT_EQ(::stat(f.c_str(), &st), 0);
         const fs::path copy = f.parent_path() / "copy";
         fs::copy_file(BackupPath(f), copy);
         SetTimes(copy, st);
         fs::rename(copy, f);
       },
       "ok one", true},
      {"file set aside, backup changed in place to the file's content, its mtime set back",
       [](const fs::path& f) {
         fs::rename(f, CorruptPath(f));
         struct stat st;
         ASSERT_EQ(::stat(BackupPath(f).c_str(), &st), 0);
         Overwrite(BackupPath(f), "ok two");
         SetTimes(BackupPath(f), st);
       },
       "ok two", true},
  };
  for (const Case& c : cases) {
    TempDir t("store");
    const fs::path f = t.Path() / "PlayerData.txt";
    ASSERT_TRUE(WriteFileAtomic(f, B("ok one")));
    ASSERT_TRUE(WriteFileAtomic(f, B("ok two")));
    WaitPastLastChange({f, BackupPath(f)});
    c.change(f);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WriteFileAtomic(f, B("ok new"))) << c.label;
    EXPECT_EQ(Content(f), "ok new") << c.label;
    ASSERT_EQ(Content(BackupPath(f)), c.backup) << c.label;
    const Checksums sums = ReadChecksums(f);
    ASSERT_EQ(sums.state, Checksums::State::Valid) << c.label;
    std::vector<Fingerprint> expected{FingerprintOf(B("ok new"))};
    if (c.listed) expected.push_back(FingerprintOf(B(c.backup)));
    EXPECT_EQ(sums.accepted, expected) << c.label;
    // With the file damaged, the start falls back to the backup exactly when it is listed.
    Put(f, "ok damaged");
    EXPECT_EQ(ReadWithFallback(f, Parse).source, c.listed ? ReadOutcome::Source::Backup : ReadOutcome::Source::Defaults)
        << c.label;
  }
}

TEST(WriteFileAtomic, AFailedWriteSaysWhatIsLeft) {
  TempDir t("store");
  const fs::path f = t.Path() / "PlayerData.txt";
  EXPECT_EQ(AfterFailedWrite(f), "no earlier copy of the file exists");
  Put(BackupPath(f), "ok bak");
  EXPECT_NE(AfterFailedWrite(f).find("its backup"), std::string::npos) << AfterFailedWrite(f);
  ASSERT_TRUE(WriteFileAtomic(f, B("ok one")));
  EXPECT_EQ(AfterFailedWrite(f), "the previous file is kept");
  // The data folder removed while the game runs: nothing is left, and the line says so.
  fs::remove_all(t.Path());
  const Status s = WriteFileAtomic(f, B("ok two"));
  EXPECT_FALSE(s.ok);
  EXPECT_NE(AfterFailedWrite(f).find("is gone, and no copy of the file is left"), std::string::npos)
      << AfterFailedWrite(f);
  const Status big = WriteFileAtomic(f, std::vector<uint8_t>(kMaxFileSize + 1, 'x'));
  EXPECT_EQ(big.message.find("kept"), std::string::npos) << big.message;
  fs::create_directory(t.Path());  // for the folder's own removal
}

TEST(Checksum, KnownValuesAndItsOwnFileIsChecked) {
  EXPECT_EQ(Crc32(B("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(B("")), 0u);
  // Eight bytes at a time and one at a time agree, at every length and alignment.
  std::vector<uint8_t> data(100);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  for (std::size_t from = 0; from < 9; ++from) {
    for (std::size_t n = 0; from + n <= data.size(); n += 7) {
      uint32_t c = 0xFFFFFFFFu;
      for (std::size_t i = from; i < from + n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      EXPECT_EQ(Crc32(std::span(data).subspan(from, n)), ~c) << from << " " << n;
    }
  }
  const std::vector<Fingerprint> listed = {{12, 0xdeadbeef}, {0, 0}};
  const std::string text = ChecksumText(listed);
  std::vector<Fingerprint> back;
  ASSERT_TRUE(ParseChecksumText(text, back));
  EXPECT_EQ(back, listed);
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string changed = text;
    changed[i] ^= 0x04;
    EXPECT_FALSE(ParseChecksumText(changed, back)) << "byte " << i;
  }
  EXPECT_FALSE(ParseChecksumText(text.substr(0, text.size() - 1), back));
  EXPECT_FALSE(ParseChecksumText("", back));
}

TEST(ReadWithFallback, TheChecksumFileDecidesWhichCopyIsRead) {
  // Every content here parses: only the checksum file tells a changed byte.
  struct Case {
    const char* label;
    bool changeFile;
    bool changeBackup;
    const char* sum;  // "saved": as the saves left it; "none"; "damaged"
    ReadOutcome::Source source;
    const char* message;  // a line the outcome holds, or nullptr for none
  } cases[] = {
      {"both good", false, false, "saved", ReadOutcome::Source::File, nullptr},
      {"file changed", true, false, "saved", ReadOutcome::Source::Backup, "not the one"},
      {"both changed", true, true, "saved", ReadOutcome::Source::Defaults, "not the one"},
      {"file changed, no checksum file (as .NET writes)", true, false, "none", ReadOutcome::Source::File, nullptr},
      {"checksum file damaged", true, false, "damaged", ReadOutcome::Source::File, "read unchecked"},
  };
  for (const Case& c : cases) {
    TempDir t("store");
    const fs::path f = t.Path() / "x.txt";
    ASSERT_TRUE(WriteFileAtomic(f, B("ok 4 props")));
    ASSERT_TRUE(WriteFileAtomic(f, B("ok 3 props")));
    if (c.changeFile) Put(f, "ok 251 props");
    if (c.changeBackup) Put(BackupPath(f), "ok 252 props");
    if (std::string_view(c.sum) == "none") fs::remove(ChecksumPath(f));
    if (std::string_view(c.sum) == "damaged") Put(ChecksumPath(f), "tiletray checksums 1\n10 00000000\nend 0\n");
    std::vector<std::string> seen;
    const ReadOutcome out = ReadWithFallback(f, [&](std::span<const uint8_t> b) {
      seen.emplace_back(b.begin(), b.end());
      return Parse(b);
    });
    EXPECT_EQ(out.source, c.source) << c.label;
    if (c.source == ReadOutcome::Source::Backup) {
      EXPECT_EQ(seen, std::vector<std::string>{"ok 4 props"}) << c.label << ": the changed file is not parsed";
      EXPECT_EQ(Content(t.Path() / "x.txt.corrupt"), "ok 251 props") << c.label;
    }
    if (c.source == ReadOutcome::Source::Defaults) {
      EXPECT_TRUE(seen.empty()) << c.label;
    }
    if (c.message) {
      EXPECT_TRUE(std::any_of(out.messages.begin(), out.messages.end(), [&](const std::string& m) {
        return m.find(c.message) != std::string::npos;
      })) << c.label;
    } else {
      EXPECT_TRUE(out.messages.empty()) << c.label;
    }
  }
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
    AsyncWriter writer([&](const fs::path&, const Status& s) {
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
