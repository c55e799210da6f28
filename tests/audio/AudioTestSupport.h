#pragma once
// Shared pieces of the audio tests: the log lines written while a test runs, and a
// resources folder of the test's own.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

namespace audiotest {

// Collects every log line (debug included) for the lifetime of the object.
class LogLines {
 public:
  LogLines() {
    tt::log::SetLevel(spdlog::level::debug);
    tt::log::SetCapture([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() {
    tt::log::SetCapture(nullptr);
    tt::log::SetLevel(spdlog::level::info);
  }
  int CountContaining(std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  std::vector<std::string> lines;
};

// Points the resource root at a fresh folder for the test, and back afterwards.
class ScratchResources {
 public:
  explicit ScratchResources(const std::string& name)
      : previous(tt::res::Root()), dir(std::filesystem::temp_directory_path() / ("tt_audio_" + name)) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Sound");
    tt::res::SetRoot(dir);
  }
  ~ScratchResources() {
    tt::res::SetRoot(previous);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path previous;
  std::filesystem::path dir;
};

}  // namespace audiotest
