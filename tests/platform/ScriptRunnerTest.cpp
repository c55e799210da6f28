// The script runner's paths ("#N" parts), waitfor, and game lines of two words, on a
// small scene of its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptRunResult.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

// Counts its frames and, from a given frame on, shows "ready" and adds a child "Late".
class Clock : public tt::Behaviour {
 public:
  explicit Clock(int readyAt) : readyFrame(readyAt) {}
  const char* TypeName() const override { return "Clock"; }
  void Update(float) override {
    // Tests for equality so that Late is created once and not again on every later frame. Setting
    // frames back to 0 arms it again, which the waitfor table relies on.
    if (++frames == readyFrame) {
      element()->Get<tt::Text>()->SetText("ready");
      element()->CreateChild("Late");
    }
  }
  int readyFrame;
  int frames = 0;
};

// Sets up a root with two children, Panel and Clock. Panel counts three children, A, B and C,
// because Gone is waiting to be destroyed; the indexes and the messages in the tests rest on these
// numbers.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : loop(scene, tt::Renderer::CreateHeadless(54, 96)), runner(loop) {
    tt::Element* panel = scene.root()->CreateChild("Panel");
    // Each child shows its own name as text, so an expect line on the text tells which child a
    // path led to.
    for (const char* name : {"A", "Gone", "B", "C"}) panel->CreateChild(name)->AddComponent<tt::Text>()->SetText(name);
    panel->Find("B")->CreateChild("Inner");
    // Being destroyed: no longer counted, as childcount does not count it.
    panel->Find("Gone")->Destroy();
    tt::Element* clockElement = scene.root()->CreateChild("Clock");
    clockElement->AddComponent<tt::Text>()->SetText("waiting");
    // Ready at frame 30, half a second at the 60 frames a second the waitfor cases count with.
    clock = clockElement->AddComponent<Clock>(30);
  }

  std::pair<int, std::string> Run(const std::string& script) { return RunScriptText(runner, script); }

  // loop is built from scene and runner from loop, so the three must stay declared in this order.
  tt::Scene scene;
  tt::FrameLoop loop;
  tt::ScriptRunner runner;
  Clock* clock = nullptr;
};

TEST_F(ScriptRunnerTest, ChildIndexPartsCountFromZeroOrFromTheEndAndSkipChildrenBeingDestroyed) {
  struct Case {
    std::string line;
    std::string failure;  // empty: the line passes
  };
  // With three children the valid parts run from #0 to #2 and from #-1 back to #-3, so #-2 is B
  // and #3 and #-4 are out of range. An index out of range fails a line that needs the element,
  // yet satisfies "exists false". A part such as #x is no index and gets the plain message.
  const Case cases[] = {
      {"expect Panel/#0 text A", ""},
      {"expect Panel/#1 text B", ""},
      {"expect Panel/#-1 text C", ""},
      {"expect Panel/#-3 text A", ""},
      {"expect Panel/#1/#0 exists true", ""},
      {"expect Panel/#-2/Inner exists true", ""},
      {"expect Panel/B/#0 childcount 0", ""},
      {"expect Panel/#3 exists false", ""},
      {"expect #0/#2 text C", ""},
      {"tap Panel/#3", "no element at Panel/#3: #3 is out of range, Panel has 3 children"},
      {"tap Panel/#-4", "no element at Panel/#-4: #-4 is out of range, Panel has 3 children"},
      {"expect Panel/#0/#0 text A", "no element at Panel/#0/#0: #0 is out of range, Panel/#0 has 0 children"},
      {"expect Panel/B/#1 text x", "no element at Panel/B/#1: #1 is out of range, Panel/B has 1 child"},
      {"expect #9/A text A", "no element at #9/A: #9 is out of range, the root has 2 children"},
      {"expect Panel/#x text A", "no element at Panel/#x"},
      {"expect Panel/#1 text A", "text is \"B\", expected \"A\""},
  };
  for (const Case& c : cases) {
    auto [code, failure] = Run(c.line);
    EXPECT_EQ(code, c.failure.empty() ? 0 : 1) << c.line;
    EXPECT_EQ(failure, c.failure) << c.line;
  }
}

TEST_F(ScriptRunnerTest, WaitforRunsFramesUntilTheExpectationHoldsAndNoLonger) {
  struct Case {
    std::string line;
    int framesRun;
    std::string failure;
  };
  // Seconds turn into frames at 60 a second: 0.25 gives 15 and 0.1 gives 6, both short of frame
  // 30. An expectation that already holds runs no frame, and neither does a line with an unknown
  // property, a bad number or bad seconds.
  const Case cases[] = {
      {"waitfor Clock text ready", 30, ""},
      {"waitfor Clock/Late exists true 1", 30, ""},
      {"waitfor Clock text waiting", 0, ""},
      {"waitfor Clock/#0 active true", 30, ""},
      {"waitfor Clock text ready 0.25", 15, "after 0.25 s, text is \"waiting\", expected \"ready\""},
      {"waitfor Clock/Late text ready 0.1", 6, "after 0.1 s, no element at Clock/Late"},
      {"waitfor Clock text ready 0", 0, "after 0 s, text is \"waiting\", expected \"ready\""},
      {"waitfor Clock colour ready", 0, "unknown property colour"},
      {"waitfor Clock slider high", 0, "not a number: high"},
      {"waitfor Clock text ready -1", 0, "seconds out of range: -1"},
      {"waitfor Clock", 0, "usage: waitfor PATH PROPERTY VALUE [SECONDS]"},
  };
  for (const Case& c : cases) {
    // The clock is counted from 0 for each line, so frames equals the frames that line ran and
    // "ready" falls due at its 30th.
    clock->frames = 0;
    auto [code, failure] = Run(c.line);
    EXPECT_EQ(code, c.failure.empty() ? 0 : 1) << c.line;
    EXPECT_EQ(failure, c.failure) << c.line;
    EXPECT_EQ(clock->frames, c.framesRun) << c.line;
    // Back to the start for the next case.
    scene.root()->Find("Clock")->Get<tt::Text>()->SetText("waiting");
    if (tt::Element* late = scene.root()->Find("Clock/Late")) late->Destroy();
    // Destroy is deferred, so a frame has to run to remove Late before the next case. That frame
    // advances the clock too, hence the reset after it.
    loop.StepFixed();
    clock->frames = 0;
  }
}

TEST_F(ScriptRunnerTest, WaitforTakesItsSecondsFromTheLastWordOnlyAfterAValue) {
  // Far beyond the 300 frames run below, so the clock does not replace the texts this test sets.
  clock->readyFrame = 1000;
  scene.root()->Find("Clock")->Get<tt::Text>()->SetText("Level 5");
  EXPECT_EQ(Run("waitfor Clock text Level 5 0.5").first, 0);
  // The last word is a number and a value stands before it, so 5 is read as seconds and "Level"
  // alone as the value, which does not match; the line waits its full time.
  EXPECT_EQ(Run("waitfor Clock text Level 5").second, "after 5 s, text is \"Level 5\", expected \"Level\"");
  // 5 s at 60 frames a second. The total also shows that the line before ran no frame, as its text
  // matched at once.
  EXPECT_EQ(clock->frames, 300);
  scene.root()->Find("Clock")->Get<tt::Text>()->SetText("5");
  // With a single word after the property there is nothing else to be the value, so 5 is the text
  // to expect and not a time.
  EXPECT_EQ(Run("waitfor Clock text 5").first, 0);
}

TEST_F(ScriptRunnerTest, AGameLineOfTwoWordsComesBeforeTheRunnersOwnLineAndGetsTheRestAsWritten) {
  std::vector<std::string> seenArgs;
  std::string seenRest;
  // Registered under two words, which are taken off before the handler is called. The handler gets
  // what remains both as separate words and as the text as written.
  runner.AddCommand("expect thing", [&](const std::vector<std::string>& args, const std::string& rest) {
    seenArgs = args;
    seenRest = rest;
    // Drops the first word of the rest and compares what follows. The double blank survives in
    // rest but is lost in args, so this needs the raw text. An empty result passes the line; any
    // other is the reason printed.
    return std::string(tt::ScriptRunner::TextAfter(rest, 1) == "two  words" ? "" : "wrong value");
  });
  EXPECT_EQ(Run("expect thing name two  words").first, 0);
  EXPECT_EQ(seenArgs, (std::vector<std::string>{"name", "two", "words"}));
  EXPECT_EQ(seenRest, "name two  words");
  EXPECT_EQ(Run("expect thing name other").second, "wrong value");
  // Other expect lines are still the runner's.
  EXPECT_EQ(Run("expect Panel/#0 text A").first, 0);
}

}  // namespace
