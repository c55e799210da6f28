// The SDL_mixer side, run on the dummy driver: the mixer decodes and mixes for real,
// nothing is heard. Checks that every shipped sound decodes both ways (streamed music
// and a decoded effect) and that the channel outputs drive the mixer.
#include "platform/audio/MixerBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioTestSupport.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/MixerClip.h"
#include "platform/res/ResourceRoot.h"
#include "support/LogCapture.h"

namespace {

class MixerBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    device = tt::mixer::Device::Open(why, true);
    if (device) return;
    // SDL always has its dummy driver, so a mixer that does not open is a fault to see,
    // not a machine to pass over, unless someone asks for that on purpose.
    if (const char* allow = std::getenv("TT_ALLOW_NO_AUDIO"); allow && std::string(allow) == "1")
      GTEST_SKIP() << "the mixer does not open here and TT_ALLOW_NO_AUDIO=1: " << why;
    FAIL() << "the mixer does not open on the dummy driver: " << why << " (set TT_ALLOW_NO_AUDIO=1 to skip on purpose)";
  }
  std::unique_ptr<tt::mixer::Device> device;
};

TEST_F(MixerBackend, EveryShippedSoundDecodesAsMusicAndAsEffect) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tt::res::Root() / "Sound")) {
    if (entry.path().extension() != ".ogg") continue;
    ++count;
    auto clip = tt::mixer::Decode(entry.path());
    ASSERT_FALSE(clip->empty()) << entry.path();
    ASSERT_NE(clip->mixer(), nullptr);
    EXPECT_NE(clip->mixer()->music, nullptr) << entry.path();
    EXPECT_NE(clip->mixer()->Chunk(), nullptr) << entry.path();
  }
  EXPECT_EQ(count, 16) << "eleven effects and five music tracks";
}

TEST_F(MixerBackend, BrokenFileIsAnEmptyClipWithOneLine) {
  audiotest::ScratchResources res("mixer");
  auto file = res.dir / "Sound/Broken.ogg";
  std::ofstream(file) << "OggS but nothing after it";
  LogCapture log;
  auto clip = tt::mixer::Decode(file);
  EXPECT_TRUE(clip->empty());
  EXPECT_EQ(log.Count("Broken.ogg", spdlog::level::warn), 1);
}

TEST_F(MixerBackend, ChannelsDriveTheMixer) {
  auto clip = tt::mixer::Decode(tt::res::Root() / "Sound/BGM2.ogg");
  ASSERT_FALSE(clip->empty());

  struct Case {
    const char* name;
    std::unique_ptr<tt::ChannelOutput> output;
  } cases[] = {{"music stream", tt::mixer::MusicOutput()},
               {"effects channel", tt::mixer::ChannelOutputOn(tt::mixer::kEffectChannel)}};
  for (auto& c : cases) {
    tt::AudioChannel channel(std::move(c.output));
    channel.SetLoop(true);
    channel.SetVolume(0.5f);
    channel.SetClip(clip.get());
    channel.Play();
    EXPECT_TRUE(channel.isPlaying()) << c.name;
    channel.Pause();
    EXPECT_TRUE(channel.isPaused()) << c.name;
    channel.UnPause();
    EXPECT_TRUE(channel.isPlaying()) << c.name;
    channel.Stop();
    EXPECT_FALSE(channel.isPlaying()) << c.name;
  }
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Mix_Playing(tt::mixer::kEffectChannel), 0);
}

TEST_F(MixerBackend, StartingAnEffectCutsThePreviousOne) {
  auto first = tt::mixer::Decode(tt::res::Root() / "Sound/LevelUpSound.ogg");
  auto second = tt::mixer::Decode(tt::res::Root() / "Sound/FaildSound.ogg");
  tt::AudioChannel fx(tt::mixer::ChannelOutputOn(tt::mixer::kEffectChannel));
  fx.SetLoop(true);  // so neither can end by itself while the test looks
  fx.SetClip(first.get());
  fx.Play();
  fx.SetClip(second.get());
  fx.Play();
  EXPECT_EQ(Mix_GetChunk(tt::mixer::kEffectChannel), second->mixer()->Chunk());
  EXPECT_TRUE(fx.isPlaying());
}

}  // namespace
