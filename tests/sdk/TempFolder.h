/*
 * Gives a test a private directory: the constructor makes it empty, Write puts files in it and the
 * destructor deletes everything.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace sdktest {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("tt-sdk-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // A crashed run may have left this name behind, since process ids get reused.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::filesystem::path path;
};

}  // namespace sdktest
