/*
 * Exercises the two helpers the other tests lean on: that a TempDir is unique, empty and gone
 * after its scope, and that a LogCapture filters by level and undoes its changes on destruction.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"

TEST(TempDirTest, EachFolderIsFreshAndGoesWithEverythingInIt) {
  std::filesystem::path kept;
  {
    TempDir a("support"), b("support");
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(std::filesystem::is_empty(a.Path()));
    EXPECT_EQ(a.Path().parent_path(), std::filesystem::temp_directory_path());
    // The explicit length keeps the zero byte inside the text; the size of 3 below shows that
    // Write doesn't stop at it.
    const auto file = a.Write("deep/er/file.bin", std::string("a\0b", 3));
    EXPECT_EQ(file, a / "deep/er/file.bin");
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
    kept = a.Path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(LogCaptureTest, KeepsLinesWithTheirLevelsAndPutsTheLevelBack) {
  // Info hides debug lines, so "quiet 1" appears only if the capture lowers the level itself.
  tt::log::SetLevel(spdlog::level::info);
  {
    LogCapture log;
    tt::log::Debug("quiet {}", 1);
    tt::log::Warn("loud {}", 2);
    tt::log::Error("louder {}", 3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"quiet 1", "loud 2", "louder 3"}));
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"loud 2", "louder 3"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"louder 3"}));
    // Matching is by substring, so "louder 3" counts too.
    EXPECT_EQ(log.Count("loud"), 2);
    EXPECT_EQ(log.Count("quiet", spdlog::level::warn), 0);
    EXPECT_EQ(log.Matching("loud", spdlog::level::err), (std::vector<std::string>{"louder 3"}));
    log.Clear();
    EXPECT_FALSE(log.Has("quiet"));
  }
  EXPECT_EQ(tt::log::Logger().level(), spdlog::level::info);
  tt::log::Warn("after");  // nothing is listening any more: must not crash
}
