#pragma once
// A resources folder of the audio test's own, with its Sound/ folder.
#include <filesystem>
#include <string>

#include "platform/res/ResourceRoot.h"
#include "support/TempDir.h"

namespace audiotest {

// Points the resource root at a fresh folder for the test, and back afterwards.
class ScratchResources {
 public:
  explicit ScratchResources(const std::string& name)
      : previous(tt::res::Root()), folder("audio-" + name), dir(folder.Path()) {
    std::filesystem::create_directories(dir / "Sound");
    tt::res::SetRoot(dir);
  }
  ~ScratchResources() { tt::res::SetRoot(previous); }
  std::filesystem::path previous;
  TempDir folder;
  std::filesystem::path dir;
};

}  // namespace audiotest
