// A save killed at any moment never leaves an unreadable file: a child process saves
// again and again and is killed with SIGKILL at random moments; after each kill the file
// (and its backup) must be one complete version, old or new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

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

TEST(KilledSave, FileIsAlwaysACompleteVersion) {
  TempDir t("store");
  const fs::path f = t.Path() / "PlayerData.txt";
  ASSERT_TRUE(WriteFileAtomic(f, Version(0)));
  std::mt19937 rng(12345);
  int64_t last = 0;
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
    last = v;
  }
  // Temporary files of killed saves may remain; they never replace the file, and the
  // sweep at the next start takes every one of them and nothing else.
  const int left = static_cast<int>(std::distance(fs::directory_iterator(t.Path()), fs::directory_iterator()));
  const Sweep sweep = RemoveStaleTemporaries(t.Path());
  EXPECT_TRUE(sweep.messages.empty());
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(t.Path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.bak"}));
  EXPECT_EQ(sweep.removed, left - 2);
}

}  // namespace
