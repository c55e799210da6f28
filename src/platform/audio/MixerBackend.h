#pragma once
// The real sound on SDL_mixer: the opened device, the two kinds of channel output and
// the clip decoder.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ChannelOutput.h"

namespace tt::mixer {

// The mixer channel the effects play on; reserved so nothing else takes it.
inline constexpr int kEffectChannel = 0;

// The opened sound device; closing it goes with it.
class Device {
 public:
  // Null when there is no usable device; why says what was missing. A driver without
  // speakers (dummy, disk) counts as none unless acceptMuteDriver: the mixer then runs
  // for real with nothing heard, which is how decoding and channels are checked on CI.
  static std::unique_ptr<Device> Open(std::string& why, bool acceptMuteDriver = false);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

 private:
  Device() = default;
};

// The mixer's one music stream: OGG and WAV stream from the file.
std::unique_ptr<ChannelOutput> MusicOutput();
// A mixer channel: starting a clip halts the one playing on it.
std::unique_ptr<ChannelOutput> ChannelOutputOn(int channel);

std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file);

}  // namespace tt::mixer
