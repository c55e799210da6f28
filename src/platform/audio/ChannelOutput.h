#pragma once
// What an AudioChannel drives underneath: the mixer's music stream, a mixer channel, or
// nothing at all when there is no sound device.
#include "platform/audio/AudioClip.h"

namespace tt {

class ChannelOutput {
 public:
  virtual ~ChannelOutput() = default;
  // Play clip (never null, never empty) from its beginning, cutting whatever played.
  virtual void Start(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Halt() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetVolume(float volume) = 0;
  // Still sounding (paused counts): false once a clip played once has ended.
  virtual bool Active() const = 0;
};

}  // namespace tt
