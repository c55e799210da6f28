// The frame loop's hooks: where in a frame they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/ui/Scene.h"

namespace {

// Notes its update, and destroys itself in it (a deferred destroy at the frame's end).
class Noting : public tt::Behaviour {
 public:
  explicit Noting(std::vector<std::string>& log) : log(log) {}
  const char* TypeName() const override { return "Noting"; }
  void Update(float) override {
    log.push_back("update");
    element()->Destroy();
  }
  void OnDestroy() override { log.push_back("destroyed"); }
  std::vector<std::string>& log;
};

TEST(FrameLoop, HooksRunAroundTheWholeFramesLogic) {
  std::vector<std::string> log;
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(54, 96));
  scene.AddFrameStep("answers", [&] { log.push_back("frame step"); });
  scene.root()->CreateChild("Noting")->AddComponent<Noting>(log);
  scene.sequences().Wait(&log, "due", 0.001f, [&] { log.push_back("sequence"); });
  loop.onFrameStart = [&] { log.push_back("start"); };
  loop.onFrameEnd = [&] { log.push_back("end"); };
  loop.StepFixed();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "frame step", "update", "sequence", "destroyed", "end"}));
  log.clear();
  loop.onFrameStart = nullptr;
  loop.StepFixed(true);  // drawn: nothing more of the logic runs
  EXPECT_EQ(log, (std::vector<std::string>{"frame step", "end"}));
}

}  // namespace
