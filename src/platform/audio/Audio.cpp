/*
 * Assembles the game's sound from one of two backends. Each supplies a decoder for the clip cache
 * and an output for both channels, so the code above them is the same with or without a device.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentBackend.h"
#include "platform/log/Log.h"

namespace tt {

std::unique_ptr<Audio> Audio::Open() {
  std::string why;
  auto device = mixer::Device::Open(why);
  if (!device) {
    log::Warn("audio: no sound device ({}); the game runs silent", why);
    return MakeSilent();
  }
  std::unique_ptr<Audio> audio(new Audio());
  audio->device = std::move(device);
  audio->clipCache = std::make_unique<AudioClipCache>(mixer::Decode);
  audio->musicChannel = std::make_unique<AudioChannel>(mixer::MusicOutput());
  audio->effectsChannel = std::make_unique<AudioChannel>(mixer::ChannelOutputOn(mixer::kEffectChannel));
  return audio;
}

std::unique_ptr<Audio> Audio::OpenSilent(std::string_view why) {
  log::Info("audio: silent backend ({})", why);
  return MakeSilent();
}

std::unique_ptr<Audio> Audio::MakeSilent() {
  // The device stays null here, which is what silent() reports.
  std::unique_ptr<Audio> audio(new Audio());
  audio->clipCache = std::make_unique<AudioClipCache>(silent::Decode);
  audio->musicChannel = std::make_unique<AudioChannel>(silent::Output());
  audio->effectsChannel = std::make_unique<AudioChannel>(silent::Output());
  return audio;
}

// Defined here because the header only declares mixer::Device, and destroying its unique_ptr needs
// the full type.
Audio::~Audio() = default;

}  // namespace tt
