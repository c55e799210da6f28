// A session recorded on a small scene and replayed by the script runner on a fresh copy of
// it: every tap, key typed and Back press lands on the same frame of the replay as it did
// while recording, on the same element (two of the same name are told apart by "#N"), and
// the typed text comes back byte for byte through the type line's escapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ScriptRunResult.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptLine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/SessionRecorder.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"
#include "support/TempDir.h"

namespace {

// Notes each Back press with the frame it is seen on.
class BackWatch : public tt::Behaviour {
 public:
  explicit BackWatch(std::vector<std::string>& l) : log(l) {}
  const char* TypeName() const override { return "BackWatch"; }
  void Update(float) override {
    if (element()->scene()->BackPressed()) log.push_back("back@" + std::to_string(element()->scene()->frameCount()));
  }
  std::vector<std::string>& log;
};

// A panel with a button, two rows of the same name and an input field; each click is
// noted with its frame.
struct Board {
  Board() : loop(scene, tt::Renderer::CreateHeadless(108, 192)) {
    tt::Element* panel = scene.root()->CreateChild("Panel");
    panel->AddComponent<BackWatch>(log);
    Button(panel, "Play", {0, 600}, "play");
    Button(panel, "Row", {0, 200}, "row A");
    Button(panel, "Row", {0, 0}, "row B");
    tt::Element* f = panel->CreateChild("Field");
    f->rect.anchoredPosition = {0, -400};
    f->rect.sizeDelta = {600, 120};
    f->AddComponent<tt::Image>();
    f->CreateChild("Text")->AddComponent<tt::Text>();
    field = f->AddComponent<tt::InputField>();
  }
  void Button(tt::Element* parent, const std::string& name, tt::Vec2 at, const std::string& note) {
    tt::Element* e = parent->CreateChild(name);
    e->rect.anchoredPosition = at;
    e->rect.sizeDelta = {300, 120};
    e->AddComponent<tt::Image>();
    e->AddComponent<tt::Button>()->onClick.AddListener(
        [this, note] { log.push_back(note + "@" + std::to_string(scene.frameCount())); });
  }
  // The centre of the panel's child of that index, as a press lands on it.
  tt::Vec2 Centre(size_t child) const {
    const tt::Element* e = scene.root()->Find("Panel")->child(child);
    const tt::Vec2 mn = e->RectMin(), sz = e->size();
    return e->WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
  }
  tt::Scene scene;
  tt::FrameLoop loop;
  tt::InputField* field = nullptr;
  std::vector<std::string> log;
};

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SessionRecorderTest, AReplayedSessionLandsEachInputOnItsFrameAndTypesTheSameText) {
  TempDir dir("recorder");
  const auto script = dir / "session.tts";
  // What the player types, a key at a time: a text that starts with the repeat form's
  // word, spaces at its end, a backslash and a tab the field drops, and a slip taken back.
  const std::string keys = "repeat 2 a\\\tbz";
  const std::string typed = "repeat 2 a\\b";
  Board recorded;
  {
    std::string error;
    auto recorder = tt::SessionRecorder::Open(recorded.loop, script.string(), "# a test session", error);
    ASSERT_TRUE(recorder) << error;
    // The frames as the window runs them in a recorded session: input first, then a step.
    auto steps = [&](int n) {
      for (int i = 0; i < n; ++i) {
        recorder->BeforeStep();
        recorded.loop.StepFixed();
      }
    };
    auto tap = [&](size_t child, int held) {
      recorder->PointerDown(recorded.Centre(child));
      steps(held);
      recorder->PointerUp(recorded.Centre(child));
    };
    const size_t play = 0, secondRow = 2, field = 3;
    steps(8);
    tap(play, 3);
    steps(61);
    tap(secondRow, 1);
    steps(5);
    // A press that slides off its element before the release is no tap.
    recorder->PointerDown(recorded.Centre(play));
    recorder->PointerUp(recorded.Centre(field));
    steps(2);
    tap(field, 0);
    steps(1);
    // Keys typed in one frame's time land on the frames after it, one a frame.
    for (char c : keys) recorder->TypeText(std::string(1, c));
    recorder->TypeBackspace();
    recorder->PressBack();
    steps(40);
  }
  EXPECT_EQ(recorded.field->text(), typed);
  // Each tap lands on the frame after its release; the Back press waits its turn behind the
  // fifteen keys queued before it (frames 81 to 95).
  const std::vector<std::string> want = {"play@11", "row B@73", "back@96"};
  EXPECT_EQ(recorded.log, want);

  const std::string lines = Read(script);
  EXPECT_NE(lines.find("\ntap Panel/#2\n"), std::string::npos) << lines;
  Board replayed;
  tt::ScriptRunner runner(replayed.loop);
  replayed.loop.StepFixed();  // the replay's first frame, before its first line
  auto [code, failure] = RunScriptText(runner, lines);
  ASSERT_EQ(code, 0) << failure << "\n" << lines;
  EXPECT_EQ(replayed.log, recorded.log) << lines;
  EXPECT_EQ(replayed.field->text(), typed) << lines;
  EXPECT_EQ(replayed.scene.frameCount(), recorded.scene.frameCount()) << lines;
}

TEST(SessionRecorderTest, WaitsAreWholeFramesOfTheFixedStep) {
  for (long frames : {1L, 2L, 7L, 59L, 61L, 119L, 3599L, 215999L}) {
    std::string error;
    const std::string seconds = tt::SessionRecorder::WaitSeconds(frames);
    EXPECT_EQ(tt::script::WaitFrames(seconds, &error), frames) << seconds << " " << error;
  }
}

}  // namespace
