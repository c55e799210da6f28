/*
 * Keeps the state of one voice and passes each change on to its output. The started and paused
 * flags record what was asked for; only isPlaying also asks the output whether the clip is still
 * sounding.
 */
#include "platform/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tt {

AudioChannel::AudioChannel(std::unique_ptr<ChannelOutput> output) : output(std::move(output)) {}

AudioChannel::~AudioChannel() { output->Halt(); }

void AudioChannel::SetClip(const AudioClip* clip) {
  if (clip && clip->empty()) clip = nullptr;
  if (clip == current) return;
  Stop();
  current = clip;
}

void AudioChannel::Play() {
  output->Halt();
  started = true;
  paused = false;
  if (current) output->Start(*current, looping, level);
}

void AudioChannel::Stop() {
  output->Halt();
  started = false;
  paused = false;
}

void AudioChannel::Pause() {
  // A clip that has run out is not playing, so it cannot become paused, and a later Resume starts
  // it over.
  if (!isPlaying()) return;
  output->Pause();
  paused = true;
}

void AudioChannel::UnPause() {
  if (!isPaused()) return;
  output->Resume();
  paused = false;
}

void AudioChannel::Resume() {
  if (isPaused())
    UnPause();
  else if (!isPlaying())
    Play();
}

void AudioChannel::SetVolume(float volume) {
  // NaN would pass through clamp unchanged, so it becomes silence; 1.5 becomes 1.
  level = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  output->SetVolume(level);
}

void AudioChannel::SetLoop(bool loop) { looping = loop; }

bool AudioChannel::isPlaying() const { return started && !paused && current && output->Active(); }

}  // namespace tt
