#pragma once
// The sound player: background music and sound effects on the two channels of the
// platform's audio. Every panel plays through UIManager.audioController.
//
// The scene sets it up like this (the panel manager's scene set-up does it):
//   creation:     auto controller = std::make_unique<AudioController>(audio);
//                 ApplySceneAudioSettings(*controller);   // music loops; volumes 1 and 0.7
//                 keep it for the whole run (it survives scene changes: the scene owns it
//                 next to the audio, which must outlive it);
//   first frame:  UIManager.audioController = controller.get(); then the panel manager's
//                 first frame calls RandomPlayBgm().
// The stored switches isOnSound / isOnMusic are not applied at start; only the settings
// panel applies them, when a switch is toggled:
//   sound on/off: OtherAudioSource->SetVolume(on ? AudioController::soundOnVolume : 0)
//   music on:     BGAudioSource->SetVolume(AudioController::musicOnVolume); BGAudioSource->Resume()
//   music off:    BGAudioSource->SetVolume(0); BGAudioSource->Pause()
#include <string>

#include "frame/AudioSourceType.h"
#include "platform/audio/Audio.h"

class AudioController {
 public:
  static constexpr float soundOnVolume = 1.0f;
  static constexpr float musicOnVolume = 0.7f;
  static constexpr int bgmCount = 5;

  explicit AudioController(tt::Audio& audio);

  // Plays the effect on the effects channel, cutting the one playing.
  void SetPlaySource(AudioSourceType type);
  // Starts one of the five music tracks, drawn at random, from its beginning.
  void RandomPlayBgm();

  tt::AudioChannel* BGAudioSource;
  tt::AudioChannel* OtherAudioSource;

 private:
  tt::Audio& audio;
};

// The scene's settings of the two channels: the music loops, the effects play once;
// effects at full volume, music at 0.7.
void ApplySceneAudioSettings(AudioController& controller);

// "BGM1".."BGM5"; the resource is "Sound/" + this.
std::string BgmTrackName(int number);
