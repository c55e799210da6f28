// A save killed at any moment never leaves an unreadable file: a child process saves
// again and again and is killed with SIGKILL at random moments; after each kill the file
// (and its backup) must be one complete version, old or new. The checksum file must
// accept both (the newest good save never looks damaged) and refuse either with a byte
// changed; a second test kills a save before each of its system calls in turn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/store/Checksum.h"
#include "platform/store/Files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace tt::store;

namespace {

// Version n: 8-byte header (n, length), a payload big enough that writes take a while,
// and a checksum at the end, so a partial file is always recognised.
std::vector<uint8_t> Version(uint32_t n) {
  const uint32_t length = 64 * 1024 + (n % 7) * 1000;
  std::vector<uint8_t> b(8 + length + 4);
  uint32_t sum = 0;
  std::memcpy(b.data(), &n, 4);
  std::memcpy(b.data() + 4, &length, 4);
  for (uint32_t i = 0; i < length; ++i) {
    b[8 + i] = static_cast<uint8_t>((n * 31 + i) & 0xff);
    sum = sum * 131 + b[8 + i];
  }
  std::memcpy(b.data() + 8 + length, &sum, 4);
  return b;
}

// The version a file holds, or -1 if it is not a complete one.
int64_t Check(const std::vector<uint8_t>& b) {
  if (b.size() < 12) return -1;
  uint32_t n, length;
  std::memcpy(&n, b.data(), 4);
  std::memcpy(&length, b.data() + 4, 4);
  if (b.size() != 8 + uint64_t{length} + 4) return -1;
  return b == Version(n) ? int64_t{n} : -1;
}

std::vector<uint8_t> Bytes(const fs::path& p) {
  std::vector<uint8_t> b;
  if (!ReadFile(p, b)) b.clear();
  return b;
}

// The file and its backup as a start would find them: each a complete version that the
// checksum file accepts, and that it refuses with any one byte changed. Returns the file's
// version (-1 after a failed expectation).
int64_t ExpectSound(const fs::path& f, std::mt19937& rng, const std::string& when, bool fileMayBeMissing = false) {
  const Checksums sums = ReadChecksums(f);
  EXPECT_NE(sums.state, Checksums::State::Damaged) << when << ": " << sums.problem;
  int64_t version = -1;
  for (const fs::path& file : {f, BackupPath(f)}) {
    if (!FileExists(file)) {
      EXPECT_TRUE(file != f || fileMayBeMissing) << when << ": the file is gone";
      continue;
    }
    const std::vector<uint8_t> b = Bytes(file);
    const int64_t v = Check(b);
    EXPECT_GE(v, 0) << when << ": " << file.filename() << " is not a complete version";
    if (file == f) version = v;
    EXPECT_TRUE(sums.Accepts(FingerprintOf(b))) << when << ": " << file.filename() << " would be set aside";
    if (sums.state != Checksums::State::Valid) continue;
    for (int k = 0; k < 3; ++k) {
      std::vector<uint8_t> flipped = b;
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, flipped.size() - 1)(rng);
      flipped[at] ^= static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 255)(rng));
      EXPECT_FALSE(sums.Accepts(FingerprintOf(flipped)))
          << when << ": " << file.filename() << " with byte " << at << " changed would be read";
    }
  }
  return version;
}

TEST(KilledSave, FileIsAlwaysACompleteVersion) {
  TempDir t("store");
  const fs::path f = t.Path() / "PlayerData.txt";
  ASSERT_TRUE(WriteFileAtomic(f, Version(0)));
  std::mt19937 rng(12345);
  int64_t last = 0;
  int midSave = 0;
  for (int round = 0; round < 150; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (uint32_t n = static_cast<uint32_t>(last) + 1;; ++n) {
        if (!WriteFileAtomic(f, Version(n))) _exit(3);
      }
    }
    ::usleep(std::uniform_int_distribution<int>(0, 20000)(rng));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    std::vector<uint8_t> b;
    ASSERT_TRUE(ReadFile(f, b)) << "round " << round;
    const int64_t v = Check(b);
    ASSERT_GE(v, last) << "round " << round << ": file is not a complete version at least as new";
    if (FileExists(BackupPath(f))) {
      ASSERT_TRUE(ReadFile(BackupPath(f), b));
      ASSERT_GE(Check(b), 0) << "round " << round << ": the backup is damaged";
    }
    ASSERT_EQ(ExpectSound(f, rng, "round " + std::to_string(round)), v);
    // The start reads the newest version itself, never the backup.
    const ReadOutcome read = ReadWithFallback(f, [](std::span<const uint8_t> bytes) {
      return Check({bytes.begin(), bytes.end()}) >= 0 ? "" : "incomplete";
    });
    ASSERT_EQ(read.source, ReadOutcome::Source::File) << "round " << round;
    midSave += ReadChecksums(f).accepted.size() > 2;
    last = v;
  }
  std::printf("[ info ] %d of 150 kills found the checksum file listing the contents of a save in progress\n", midSave);
  // Temporary files of killed saves may remain; they never replace the file, and the
  // sweep at the next start takes every one of them and nothing else.
  const int left = static_cast<int>(std::distance(fs::directory_iterator(t.Path()), fs::directory_iterator()));
  const Sweep sweep = RemoveStaleTemporaries(t.Path());
  EXPECT_TRUE(sweep.messages.empty());
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(t.Path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.bak", "PlayerData.txt.sum"}));
  EXPECT_EQ(sweep.removed, left - 3);
}

enum class SaveRun { Killed, Completed, Untraceable };

// Runs WriteFileAtomic(f, Version(n)) in a child stopped before its `stop`-th system call
// and killed there; Completed when the save ended before that call.
SaveRun SaveKilledBeforeCall(const fs::path& f, uint32_t n, int stop) {
  const std::vector<uint8_t> bytes = Version(n);  // made before the child: no call of its own
  const pid_t child = fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(4);
    ::raise(SIGSTOP);
    _exit(WriteFileAtomic(f, bytes) ? 0 : 3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);  // stopped at the raise
  if (WIFEXITED(status)) return SaveRun::Untraceable;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(PTRACE_O_EXITKILL | PTRACE_O_TRACESYSGOOD));
  // Stops alternate between a call's entry and its exit; the raise's own exit comes first.
  int entries = 0;
  bool entry = false;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed by itself";
      return SaveRun::Completed;
    }
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
    entry = !entry;
    if (entry && ++entries == stop) break;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return SaveRun::Killed;
}

// Each instant of a save, one after another: from a file with a backup and a checksum
// file (saved by this process, which remembers what it left there, and by an earlier
// run, whose files the save reads back), from a file the .NET game wrote (no checksum file, no backup), from one whose
// backup is a link of the file itself (a save killed after keeping its backup), and from
// a file set aside at the last start (only the backup left). After each kill the start's
// view is sound, and so is it after the next save runs through.
TEST(KilledSave, AtEverySystemCallTheFilesStayReadable) {
  struct Start {
    const char* name;
    void (*make)(const fs::path& f);
  } starts[] = {
      {"saved twice",
       [](const fs::path& f) {
         ASSERT_TRUE(WriteFileAtomic(f, Version(1)));
         ASSERT_TRUE(WriteFileAtomic(f, Version(2)));
       }},
      // Saved by an earlier run: this process has no contents of its own to remember.
      {"saved twice by an earlier run",
       [](const fs::path& f) {
         const pid_t child = fork();
         ASSERT_GE(child, 0);
         if (child == 0) _exit(WriteFileAtomic(f, Version(1)) && WriteFileAtomic(f, Version(2)) ? 0 : 3);
         int status = 0;
         ::waitpid(child, &status, 0);
         ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
       }},
      {"written by .NET",
       [](const fs::path& f) {
         const auto b = Version(2);
         std::FILE* out = std::fopen(f.c_str(), "wb");
         ASSERT_NE(out, nullptr);
         std::fwrite(b.data(), 1, b.size(), out);
         std::fclose(out);
       }},
      {"backup a link of the file",
       [](const fs::path& f) {
         ASSERT_TRUE(WriteFileAtomic(f, Version(1)));
         ASSERT_TRUE(WriteFileAtomic(f, Version(2)));
         fs::remove(BackupPath(f));
         fs::create_hard_link(f, BackupPath(f));
       }},
      {"file set aside",
       [](const fs::path& f) {
         ASSERT_TRUE(WriteFileAtomic(f, Version(1)));
         ASSERT_TRUE(WriteFileAtomic(f, Version(2)));
         fs::rename(f, CorruptPath(f));
       }},
  };
  std::mt19937 rng(777);
  for (const Start& start : starts) {
    int calls = 0;
    for (int stop = 1;; ++stop) {
      TempDir t("store");
      const fs::path f = t.Path() / "PlayerData.txt";
      start.make(f);
      if (HasFatalFailure()) return;
      const std::string when = std::string(start.name) + ", killed before call " + std::to_string(stop);
      const SaveRun run = SaveKilledBeforeCall(f, 3, stop);
      if (run == SaveRun::Untraceable) GTEST_SKIP() << "this system lets no process trace its child";
      if (run == SaveRun::Completed) {
        calls = stop - 1;
        EXPECT_EQ(ExpectSound(f, rng, std::string(start.name) + ", not killed"), 3);
        break;
      }
      const int64_t v = ExpectSound(f, rng, when, std::string_view(start.name) == "file set aside");
      if (FileExists(f)) {
        EXPECT_TRUE(v == 2 || v == 3) << when;
      }
      ASSERT_TRUE(WriteFileAtomic(f, Version(4))) << when;
      EXPECT_EQ(ExpectSound(f, rng, when + ", then saved"), 4);
      EXPECT_EQ(RemoveStaleTemporaries(t.Path()).messages.size(), 0u);
      if (stop > 400) {
        ADD_FAILURE() << "the save never ends";
        break;
      }
    }
    EXPECT_GT(calls, 10) << start.name << ": the save was never stopped";
    std::printf("[ info ] %s: killed before each of %d system calls\n", start.name, calls);
  }
}

}  // namespace
