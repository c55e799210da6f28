/*
 * Stands in for the mixer when there is no device: an output only remembers whether it was
 * started, and a file is judged by its first 12 bytes.
 */
#include "platform/audio/SilentBackend.h"

#include <array>
#include <cstring>
#include <fstream>

#include "platform/log/Log.h"

namespace tt::silent {
namespace {

class Output final : public ChannelOutput {
 public:
  void Start(const AudioClip&, bool, float) override { sounding = true; }
  void Halt() override { sounding = false; }
  void Pause() override {}
  void Resume() override {}
  void SetVolume(float) override {}
  bool Active() const override { return sounding; }

 private:
  bool sounding = false;
};

// In a RIFF file bytes 0 to 3 are the tag, 4 to 7 a size that is skipped here, and 8 to 11 the
// form name.
bool LooksLikeAudio(const std::array<char, 12>& head) {
  if (std::memcmp(head.data(), "OggS", 4) == 0) return true;
  return std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

// The function hides the class of the same name, so the type needs the word class.
std::unique_ptr<ChannelOutput> Output() { return std::make_unique<class Output>(); }

std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file) {
  std::array<char, 12> head{};
  std::ifstream in(file, std::ios::binary);
  // A file shorter than 12 bytes fails the read, even if it begins with OggS.
  if (!in.read(head.data(), head.size()) || !LooksLikeAudio(head)) {
    log::Warn("audio: {} is not a sound file (unreadable, or neither Ogg nor WAVE); it plays as silence",
              file.string());
    return std::make_unique<AudioClip>(file);
  }
  return std::make_unique<AudioClip>(file, true);
}

}  // namespace tt::silent
