/*
 * Checks how AudioController turns game events into sound on two channels, one for looping music
 * and one for effects. SetPlaySource picks an effect by its enum value and RandomPlayBgm draws one
 * of five tracks; both load a clip through tt::Audio, put it on their channel and write a debug
 * line. Each controller test builds its own Scene on silent audio, so channel state does not carry
 * over, while the random generator and the resource root are shared by the whole process.
 */
#include "frame/AudioController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "audio/AudioTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "support/LogCapture.h"

namespace {

// The stem drops folder and extension, so the result compares directly with an effect or track
// name. It names the clip that is set, whether or not it is sounding.
std::string PlayingName(const tt::AudioChannel& channel) {
  return channel.clip() ? channel.clip()->path().stem().string() : std::string("(none)");
}

// A scene as the panel manager sets it up: silent audio, the controller, the scene's
// channel settings.
struct Scene {
  Scene() : audio(tt::Audio::OpenSilent("test")), controller(std::make_unique<AudioController>(*audio)) {
    ApplySceneAudioSettings(*controller);
  }
  // Declared before the controller because the controller points at this object's channels:
  // members are built in this order and destroyed in reverse.
  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> controller;
};

TEST(AudioSourceType, ValuesAndNamesMatchTheShippedSounds) {
  auto audio = tt::Audio::OpenSilent("test");
  // Going by number ties each enum value to its index in the name table, so a new effect needs its
  // value, its name and its sound file in matching places.
  for (std::size_t v = 0; v < audioSourceTypeNames.size(); ++v) {
    auto type = static_cast<AudioSourceType>(v);
    auto name = AudioSourceTypeName(type);
    EXPECT_EQ(AudioSourceTypeFromName(name), type) << name;
    EXPECT_FALSE(audio->Load("Sound/" + std::string(name)).empty()) << "no sound file for " << name;
  }
  EXPECT_EQ(AudioSourceTypeName(AudioSourceType::UniversalButtonSound), "UniversalButtonSound");
  EXPECT_EQ(static_cast<int>(AudioSourceType::GetPaypalStar), 10);
  // A value past the end of the table gives its number as text instead of reading outside the
  // table.
  EXPECT_EQ(AudioSourceTypeName(static_cast<AudioSourceType>(11)), "11");
  // Names are matched with their exact case, and an unknown one gives nullopt rather than some
  // default effect.
  EXPECT_EQ(AudioSourceTypeFromName("universalbuttonsound"), std::nullopt);
}

TEST(AudioController, StartsWithTheSceneSettings) {
  Scene scene;
  EXPECT_EQ(scene.controller->BGAudioSource, &scene.audio->music());
  EXPECT_EQ(scene.controller->OtherAudioSource, &scene.audio->effects());
  EXPECT_TRUE(scene.controller->BGAudioSource->loop());
  EXPECT_FALSE(scene.controller->OtherAudioSource->loop());
  EXPECT_FLOAT_EQ(scene.controller->BGAudioSource->volume(), 0.7f);
  EXPECT_FLOAT_EQ(scene.controller->OtherAudioSource->volume(), 1.0f);
}

TEST(AudioController, EveryEffectPlaysItsOwnSoundAndLogsIt) {
  Scene scene;
  for (auto name : audioSourceTypeNames) {
    LogCapture log;
    scene.controller->SetPlaySource(*AudioSourceTypeFromName(name));
    EXPECT_EQ(PlayingName(*scene.controller->OtherAudioSource), name);
    EXPECT_TRUE(scene.controller->OtherAudioSource->isPlaying()) << name;
    // The words on both sides close the name in, so a search for GetPaypal does not also match the
    // line for GetPaypalStar.
    EXPECT_EQ(log.Count("播放" + std::string(name) + "音效"), 1) << name;
    EXPECT_EQ(scene.controller->BGAudioSource->clip(), nullptr) << "effects leave the music alone";
  }
}

TEST(AudioController, SecondEffectInTheSameFrameCutsTheFirst) {
  Scene scene;
  scene.controller->SetPlaySource(AudioSourceType::ClickCubeSound);
  // Effects share one channel, so the second call replaces the clip of the first instead of mixing
  // with it.
  scene.controller->SetPlaySource(AudioSourceType::EliminateSound);
  EXPECT_EQ(PlayingName(*scene.controller->OtherAudioSource), "EliminateSound");
  EXPECT_TRUE(scene.controller->OtherAudioSource->isPlaying());
}

TEST(AudioController, SoundSwitchOffStillStartsEffectsAtVolumeZero) {
  Scene scene;
  auto* fx = scene.controller->OtherAudioSource;
  // Volume and transport are separate: at 0 the channel still takes the clip and reports playing,
  // and SetPlaySource must leave the volume as the player set it.
  fx->SetVolume(0.0f);  // what the settings panel does when the sound switch goes off
  scene.controller->SetPlaySource(AudioSourceType::GetCoin);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(PlayingName(*fx), "GetCoin");
  EXPECT_FLOAT_EQ(fx->volume(), 0.0f);

  fx->SetVolume(AudioController::soundOnVolume);  // and back on
  scene.controller->SetPlaySource(AudioSourceType::GetPaypal);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_FLOAT_EQ(fx->volume(), 1.0f);
}

TEST(AudioController, MusicTrackIsAlwaysOneToFiveAndEachComesUp) {
  Scene scene;
  // A fixed seed makes the 500 draws the same on each run. An even draw gives about 100 per track
  // with a spread of about 9, so the floor of 50 leaves wide room.
  tt::Random::SeedGlobal(20240601);
  std::map<std::string, int> seen;
  LogCapture log;
  for (int i = 0; i < 500; ++i) {
    scene.controller->RandomPlayBgm();
    ASSERT_TRUE(scene.controller->BGAudioSource->isPlaying());
    seen[PlayingName(*scene.controller->BGAudioSource)]++;
  }
  std::map<std::string, int> expected;
  for (int n = 1; n <= 5; ++n) expected["BGM" + std::to_string(n)] = 0;
  // Five different names seen, each of them found among the expected five, together prove that no
  // track is left out. Only the keys of expected matter; its zeros are never read.
  ASSERT_EQ(seen.size(), expected.size());
  for (const auto& [track, count] : seen) {
    EXPECT_TRUE(expected.count(track)) << track;
    EXPECT_GT(count, 50) << track << " comes up about one time in five";
    EXPECT_EQ(log.Count("播放" + track + "音效"), count) << track;
  }
}

TEST(AudioController, SameTrackDrawnAgainRestartsIt) {
  Scene scene;
  auto& music = *scene.controller->BGAudioSource;
  scene.controller->RandomPlayBgm();
  // Pausing first makes the next draw meet a paused channel, so the checks below show that playing
  // clears the pause.
  music.Pause();
  // Whatever is drawn next, the music channel ends up playing from the beginning.
  scene.controller->RandomPlayBgm();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(music.isPaused());
}

TEST(AudioController, MissingSoundPlaysSilenceAndIsReportedOnce) {
  // The root has to move to the empty folder before any sound is loaded, or the shipped files
  // would be found.
  audiotest::ScratchResources res("missing");
  Scene scene;
  LogCapture log;
  for (int i = 0; i < 3; ++i) scene.controller->SetPlaySource(AudioSourceType::LevelUpSound);
  scene.controller->RandomPlayBgm();
  EXPECT_EQ(scene.controller->OtherAudioSource->clip(), nullptr);
  EXPECT_FALSE(scene.controller->OtherAudioSource->isPlaying());
  EXPECT_EQ(scene.controller->BGAudioSource->clip(), nullptr);
  // The cache keeps the empty clip, so only the first of three plays looks for the file and warns.
  EXPECT_EQ(log.Count("Sound/LevelUpSound", spdlog::level::warn), 1);
  EXPECT_EQ(log.Count("播放LevelUpSound音效"), 3) << "each play still writes its debug line";
}

TEST(AudioController, MusicSwitchPausesAndResumesAtSevenTenths) {
  Scene scene;
  auto& music = *scene.controller->BGAudioSource;
  scene.controller->RandomPlayBgm();
  const tt::AudioClip* track = music.clip();
  ASSERT_NE(track, nullptr);

  // music switch off
  music.SetVolume(0.0f);
  music.Pause();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(music.isPaused());
  EXPECT_FLOAT_EQ(music.volume(), 0.0f);

  // effects go on while the music is off
  scene.controller->SetPlaySource(AudioSourceType::UniversalButtonSound);
  EXPECT_TRUE(music.isPaused());

  // music switch on
  music.SetVolume(AudioController::musicOnVolume);
  // The volume is raised before the resume, so the track does not come back silent.
  music.Resume();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(music.isPaused());
  EXPECT_FLOAT_EQ(music.volume(), 0.7f);
  EXPECT_EQ(music.clip(), track) << "the same track goes on";
  EXPECT_TRUE(music.loop());
}

}  // namespace
