#pragma once
// Collects the lines the platform log writes while the object lives, debug included,
// with their levels, so a test can ask what was said and whether it was a warning.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

class LogCapture {
 public:
  explicit LogCapture(spdlog::level::level_enum from = spdlog::level::debug)
      : previousLevel(tt::log::Logger().level()) {
    tt::log::SetLevel(from);
    tt::log::SetCaptureWithLevel([this](spdlog::level::level_enum level, std::string_view text) {
      std::lock_guard lock(mutex);
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    tt::log::SetCaptureWithLevel(nullptr);
    tt::log::SetLevel(previousLevel);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line so far, in order.
  std::vector<std::string> Lines() const {
    return Select([](const Line&) { return true; });
  }
  // The lines that contain the text, of the level or above: Matching(path, warn) asks
  // "was a warning naming the file written" without holding the test to its words.
  std::vector<std::string> Matching(std::string_view text,
                                    spdlog::level::level_enum atLeast = spdlog::level::trace) const {
    return Select([=](const Line& line) { return line.level >= atLeast && line.text.find(text) != std::string::npos; });
  }
  bool Has(std::string_view text, spdlog::level::level_enum atLeast = spdlog::level::trace) const {
    return !Matching(text, atLeast).empty();
  }
  int Count(std::string_view text, spdlog::level::level_enum atLeast = spdlog::level::trace) const {
    return static_cast<int>(Matching(text, atLeast).size());
  }
  // The lines logged at the level or above: Warnings() for "was the player's problem reported".
  std::vector<std::string> AtLeast(spdlog::level::level_enum level) const {
    return Select([level](const Line& line) { return line.level >= level; });
  }
  std::vector<std::string> Warnings() const { return AtLeast(spdlog::level::warn); }
  std::vector<std::string> Errors() const { return AtLeast(spdlog::level::err); }
  void Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
  }

 private:
  struct Line {
    spdlog::level::level_enum level;
    std::string text;
  };
  template <typename Keep>
  std::vector<std::string> Select(Keep keep) const {
    std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (keep(line)) found.push_back(line.text);
    return found;
  }

  spdlog::level::level_enum previousLevel;
  mutable std::mutex mutex;
  std::vector<Line> lines;
};
