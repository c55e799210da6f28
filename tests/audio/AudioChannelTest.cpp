/*
 * Drives tt::AudioChannel through play, pause, resume and stop, and checks the silent fallback and
 * the clip cache behind tt::Audio. The transport tests give the channel a recording output and
 * compare its reported state with the calls that output received. The volume and clip tests use
 * silent audio, since they need only the channel's own answers. The cache tests write small files
 * into a scratch resources folder and compare clip addresses and log lines.
 */
#include "platform/audio/AudioChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioTestSupport.h"
#include "platform/audio/Audio.h"
#include "support/LogCapture.h"

namespace {

// An output that writes down what the channel asked of it, so a test can tell a resume
// from a restart, which the silent backend cannot show.
class RecordingOutput final : public tt::ChannelOutput {
 public:
  // The list belongs to the test and is held by reference, so it has to outlive the channel that
  // owns this output.
  explicit RecordingOutput(std::vector<std::string>& calls) : calls(calls) {}
  void Start(const tt::AudioClip&, bool loop, float) override {
    calls.push_back(loop ? "start-loop" : "start");
    sounding = true;
  }
  void Halt() override {
    calls.push_back("halt");
    sounding = false;
  }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override { calls.push_back("resume"); }
  void SetVolume(float) override {}
  // Pause leaves this true, so a channel that is paused has to remember that itself; asking the
  // output alone would still say it sounds.
  bool Active() const override { return sounding; }
  std::vector<std::string>& calls;
  bool sounding = false;
};

const tt::AudioClip& PlayableClip() {
  // Static because a channel keeps the clip's address, which stays good here for every test. The
  // true matters: a clip made without it, like broken.ogg below, counts as empty.
  static tt::AudioClip clip("test.ogg", true);
  return clip;
}

struct Step {
  const char* name;
  std::function<void(tt::AudioChannel&)> act;
  bool playing;
  bool paused;
  std::vector<std::string> outputCalls;  // what the output saw for this step alone
};

TEST(AudioChannel, TransportFollowsPlayPauseResumeStop) {
  std::vector<std::string> calls;
  tt::AudioChannel channel(std::make_unique<RecordingOutput>(calls));
  channel.SetClip(&PlayableClip());
  // The steps share one channel and each starts from the state the one before left, so moving or
  // adding a step changes what the later ones should expect. Play gives halt then start even on a
  // channel that is already stopped.
  const std::vector<Step> steps = {
      {"pause before play does nothing", [](auto& c) { c.Pause(); }, false, false, {}},
      {"unpause before play does nothing", [](auto& c) { c.UnPause(); }, false, false, {}},
      {"play starts from the beginning", [](auto& c) { c.Play(); }, true, false, {"halt", "start"}},
      {"pause keeps the place", [](auto& c) { c.Pause(); }, false, true, {"pause"}},
      {"pause twice is one pause", [](auto& c) { c.Pause(); }, false, true, {}},
      {"resume goes on where it was", [](auto& c) { c.Resume(); }, true, false, {"resume"}},
      {"resume while playing leaves it", [](auto& c) { c.Resume(); }, true, false, {}},
      {"play while playing restarts", [](auto& c) { c.Play(); }, true, false, {"halt", "start"}},
      {"pause again", [](auto& c) { c.Pause(); }, false, true, {"pause"}},
      {"play while paused restarts", [](auto& c) { c.Play(); }, true, false, {"halt", "start"}},
      {"stop", [](auto& c) { c.Stop(); }, false, false, {"halt"}},
      {"unpause after stop does nothing", [](auto& c) { c.UnPause(); }, false, false, {}},
      {"resume after stop starts again", [](auto& c) { c.Resume(); }, true, false, {"halt", "start"}},
  };
  for (const auto& step : steps) {
    // Dropping the earlier calls, including any made by SetClip before the loop, leaves just this
    // step's calls to compare.
    calls.clear();
    step.act(channel);
    EXPECT_EQ(channel.isPlaying(), step.playing) << step.name;
    EXPECT_EQ(channel.isPaused(), step.paused) << step.name;
    EXPECT_EQ(calls, step.outputCalls) << step.name;
  }
}

TEST(AudioChannel, LoopIsHandedToTheOutputAtTheNextPlay) {
  std::vector<std::string> calls;
  tt::AudioChannel channel(std::make_unique<RecordingOutput>(calls));
  channel.SetClip(&PlayableClip());
  channel.SetLoop(true);
  channel.Play();
  // Only the last call is looked at, because Play halts the output before it starts it.
  EXPECT_EQ(calls.back(), "start-loop");
  EXPECT_TRUE(channel.loop());
}

TEST(AudioChannel, ClipEndingByItselfIsNoLongerPlaying) {
  std::vector<std::string> calls;
  auto output = std::make_unique<RecordingOutput>(calls);
  // The plain pointer is taken before the move, as the unique_ptr is empty afterwards; it stays
  // good while the channel lives.
  auto* out = output.get();
  tt::AudioChannel channel(std::move(output));
  channel.SetClip(&PlayableClip());
  channel.Play();
  // Setting the flag directly sends the channel no call, so it can learn of the end only by asking
  // Active().
  out->sounding = false;  // the mixer reached the end of a clip played once
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_FALSE(channel.isPaused());
}

TEST(AudioChannel, VolumeStaysBetweenZeroAndOne) {
  struct Case {
    float set;
    float expect;
  };
  // NaN needs its own handling to become 0, since it compares false with both bounds and
  // std::clamp would hand it back unchanged.
  const Case cases[] = {{0.7f, 0.7f},  {0.0f, 0.0f}, {1.0f, 1.0f},
                        {-0.5f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  auto audio = tt::Audio::OpenSilent("test");
  for (const auto& c : cases) {
    audio->music().SetVolume(c.set);
    EXPECT_FLOAT_EQ(audio->music().volume(), c.expect) << "set " << c.set;
  }
}

TEST(AudioChannel, EmptyClipCountsAsNoneAndPlaysSilence) {
  auto audio = tt::Audio::OpenSilent("test");
  tt::AudioClip broken("broken.ogg");
  auto& fx = audio->effects();
  fx.SetClip(&broken);
  // SetClip turns an empty clip into no clip, so callers need to test only for null and Play has
  // nothing to start.
  EXPECT_EQ(fx.clip(), nullptr);
  fx.Play();
  EXPECT_FALSE(fx.isPlaying());
}

TEST(AudioChannel, ChangingTheClipStopsTheChannel) {
  auto audio = tt::Audio::OpenSilent("test");
  tt::AudioClip a("a.ogg", true), b("b.ogg", true);
  auto& fx = audio->effects();
  fx.SetClip(&a);
  fx.Play();
  fx.SetClip(&a);
  EXPECT_TRUE(fx.isPlaying()) << "the same clip again changes nothing";
  fx.SetClip(&b);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.clip(), &b);
}

TEST(AudioOpen, DummyDriverFallsBackToSilenceWithOneLine) {
  // The variable must be set before Open, which reads the dummy driver as having no device; the 1
  // replaces any value already there.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  auto audio = tt::Audio::Open();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->silent());
  EXPECT_EQ(log.Warnings().size(), 1u) << "the missing device is reported once";
  audio->music().SetClip(&audio->Load("Sound/BGM1"));
  audio->music().Play();
  EXPECT_TRUE(audio->music().isPlaying());
}

TEST(AudioClipCache, OneClipPerFileAndOneLinePerBadPath) {
  audiotest::ScratchResources res("cache");
  std::ofstream(res.dir / "Sound/Broken.ogg") << "this is not an ogg stream";
  std::ofstream(res.dir / "Sound/Short.ogg") << "Og";
  // The length is given because the text holds zero bytes; without it the string would end after
  // OggS. Twelve bytes are no playable stream, yet the clip is not empty, so silent audio judges a
  // file by its opening bytes.
  std::ofstream(res.dir / "Sound/Fine.ogg", std::ios::binary) << std::string("OggS\0\2\0\0\0\0\0\0", 12);
  std::ofstream(res.dir / "Sound/Riff.wav", std::ios::binary) << std::string("RIFF\0\0\0\0WAVEfmt ", 16);
  struct Case {
    const char* path;
    bool empty;
    int warnings;  // log lines naming the path, after loading it three times
  };
  const Case cases[] = {
      {"Sound/Missing", true, 1}, {"Sound/Broken", true, 1}, {"Sound/Short", true, 1},
      {"Sound/Fine", false, 0},   {"Sound/Riff", false, 0},
  };
  auto audio = tt::Audio::OpenSilent("test");
  for (const auto& c : cases) {
    LogCapture log;
    // Comparing addresses shows that later loads return the same clip object. That holds for bad
    // paths too, which is why three loads leave one warning.
    const tt::AudioClip* first = &audio->Load(c.path);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(&audio->Load(c.path), first) << c.path << " is cached";
    EXPECT_EQ(first->empty(), c.empty) << c.path;
    std::string stem = std::filesystem::path(c.path).filename().string();
    EXPECT_EQ(log.Count(stem, spdlog::level::warn), c.warnings) << c.path;
  }
  EXPECT_EQ(&audio->clips().LoadFile(res.dir / "Sound/./Fine.ogg"), &audio->Load("Sound/Fine"))
      << "one clip per file, however the path is spelled";
}

TEST(AudioClipCache, ResourcePathsCannotLeaveTheResourcesFolder) {
  auto audio = tt::Audio::OpenSilent("test");
  EXPECT_TRUE(audio->Load("../resources/Sound/BGM1").empty());
  // Joining an absolute path to a folder with std::filesystem drops the folder, so such a path has
  // to be refused before it is joined.
  EXPECT_TRUE(audio->Load("/etc/passwd").empty());
}

}  // namespace
