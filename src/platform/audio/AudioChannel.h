#pragma once
// One voice of the game: music or effects. It keeps its own state (clip, volume, loop,
// playing, paused) so that the silent backend answers exactly like the real one, and
// tests can read it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ChannelOutput.h"

namespace tt {

class AudioChannel {
 public:
  explicit AudioChannel(std::unique_ptr<ChannelOutput> output);
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // The clip to play next; an empty clip counts as none. Changing the clip stops the
  // channel, as a different sound cannot carry on where the old one was.
  void SetClip(const AudioClip* clip);
  const AudioClip* clip() const { return current; }

  // Start the clip from its beginning, also when it was playing or paused. With no clip
  // the channel is started all the same and plays silence (isPlaying stays false).
  void Play();
  void Stop();
  // Pausing keeps the position; UnPause goes on from it. Both do nothing out of turn.
  void Pause();
  void UnPause();
  // Go on where it was paused, or start when it is stopped; a playing channel is left
  // alone. This is what turning the music back on does.
  void Resume();

  // 0 silences without stopping: a started effect at volume 0 still counts as playing.
  void SetVolume(float volume);
  float volume() const { return level; }
  // Whether the clip starts over when it ends; takes effect at the next Play.
  void SetLoop(bool loop);
  bool loop() const { return looping; }

  // Sounding now: started, not paused, not yet at the end of a clip played once.
  bool isPlaying() const;
  bool isPaused() const { return started && paused; }

 private:
  std::unique_ptr<ChannelOutput> output;
  const AudioClip* current = nullptr;
  float level = 1.0f;
  bool looping = false;
  bool started = false;
  bool paused = false;
};

}  // namespace tt
