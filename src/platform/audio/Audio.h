#pragma once
// The game's sound: the music channel, the effects channel and the clips they play.
// Open() uses the sound device when there is one; with none (headless, CI, the dummy
// driver, a failed open) the silent backend stands in, and every call still works.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCache.h"

namespace tt {

namespace mixer {
class Device;
}

class Audio {
 public:
  // The device if it opens, else silence; either way one log line says which.
  static std::unique_ptr<Audio> Open();
  // Silence on purpose (--headless); why goes into the log line.
  static std::unique_ptr<Audio> OpenSilent(std::string_view why = "asked for");
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Background music: streams the clip from its file.
  AudioChannel& music() { return *musicChannel; }
  // Sound effects, one at a time: starting an effect cuts the one playing.
  AudioChannel& effects() { return *effectsChannel; }

  // The clip of a resource path such as "Sound/GetCoin", loaded once and kept.
  const AudioClip& Load(std::string_view resourcePath) { return clipCache->Load(resourcePath); }
  AudioClipCache& clips() { return *clipCache; }

  bool silent() const { return !device; }

 private:
  Audio() = default;
  static std::unique_ptr<Audio> MakeSilent();

  // Declared in the order they are made; destroyed in reverse, so the channels stop
  // before their clips are freed and the clips go before the device closes.
  std::unique_ptr<mixer::Device> device;
  std::unique_ptr<AudioClipCache> clipCache;
  std::unique_ptr<AudioChannel> musicChannel;
  std::unique_ptr<AudioChannel> effectsChannel;
};

}  // namespace tt
