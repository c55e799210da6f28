#pragma once
// Owns every clip loaded so far, one per file, so a sound played a hundred times is
// read once and a missing or broken one is reported once.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tt {

class AudioClipCache {
 public:
  // Turns a file into a clip (an empty one when it cannot be played, after logging why).
  using Decoder = std::function<std::unique_ptr<AudioClip>(const std::filesystem::path&)>;

  explicit AudioClipCache(Decoder decoder);
  ~AudioClipCache();

  // A game resource path ("Sound/GetCoin"): the file under the resources folder with the
  // ending .ogg or .wav. A missing resource gives an empty clip, logged once per path.
  const AudioClip& Load(std::string_view resourcePath);
  const AudioClip& LoadFile(const std::filesystem::path& file);

  std::size_t size() const { return byFile.size() + missing.size(); }

 private:
  Decoder decoder;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> byFile;
  std::unordered_map<std::string, const AudioClip*> byResource;
  std::vector<std::unique_ptr<AudioClip>> missing;
};

}  // namespace tt
