#pragma once
// Helpers shared by the data tests: reading the log, and a data folder of one's own.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/log/Log.h"

// Collects every log line (debug included) while it lives.
class LogCapture {
 public:
  LogCapture() {
    tt::log::SetLevel(spdlog::level::debug);
    tt::log::SetCapture([this](std::string_view line) {
      std::lock_guard lock(mutex);
      lines.emplace_back(line);
    });
  }
  ~LogCapture() {
    tt::log::SetCapture(nullptr);
    tt::log::SetLevel(spdlog::level::info);
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex);
    return lines;
  }
  // The lines that contain the text.
  std::vector<std::string> Matching(std::string_view text) const {
    std::vector<std::string> found;
    for (const auto& line : Lines())
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
  bool Has(std::string_view text) const { return !Matching(text).empty(); }
  void Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("tiletray-data-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};
