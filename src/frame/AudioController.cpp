/*
 * Turns an effect type or a drawn track number into a resource name under "Sound/", loads the clip
 * and plays it on the effects or the music channel. Both channels belong to the tt::Audio given at
 * construction. Playing does not touch loop or volume, which ApplySceneAudioSettings sets
 * beforehand.
 */
#include "frame/AudioController.h"

#include <string>

#include "platform/core/Random.h"
#include "platform/log/Log.h"

std::string_view AudioSourceTypeName(AudioSourceType type) {
  auto v = static_cast<int32_t>(type);
  if (v >= 0 && v < static_cast<int32_t>(audioSourceTypeNames.size())) return audioSourceTypeNames[v];
  // The returned view points into this per-thread string, so the text of a stray value lasts only
  // until the same thread asks for another stray value.
  thread_local std::string number;
  number = std::to_string(v);
  return number;
}

std::string BgmTrackName(int number) { return "BGM" + std::to_string(number); }

AudioController::AudioController(tt::Audio& audio)
    : BGAudioSource(&audio.music()), OtherAudioSource(&audio.effects()), audio(audio) {}

void AudioController::SetPlaySource(AudioSourceType type) {
  auto name = AudioSourceTypeName(type);
  const tt::AudioClip& clip = audio.Load("Sound/" + std::string(name));
  OtherAudioSource->SetClip(&clip);
  OtherAudioSource->Play();
  tt::log::Debug("播放{}音效", name);
}

void AudioController::RandomPlayBgm() {
  // The upper bound is itself left out of the draw, hence the + 1: numbers 1 to 5.
  int number = tt::Random::Global().Range(1, bgmCount + 1);
  std::string track = BgmTrackName(number);
  BGAudioSource->Stop();
  BGAudioSource->SetClip(&audio.Load("Sound/" + track));
  BGAudioSource->Play();
  tt::log::Debug("播放{}音效", track);
}

void ApplySceneAudioSettings(AudioController& controller) {
  controller.BGAudioSource->SetLoop(true);
  controller.BGAudioSource->SetVolume(AudioController::musicOnVolume);
  controller.OtherAudioSource->SetLoop(false);
  controller.OtherAudioSource->SetVolume(AudioController::soundOnVolume);
}
