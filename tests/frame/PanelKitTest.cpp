// The kit's pieces that reach beyond a panel: opening another panel by name, a button's
// sound as a choice, animations bound to the panel by default, and the body's grow and
// shrink over a duration of the panel's choosing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "frame/PanelTestScene.h"
#include "frame/UIPanel.h"
#include "platform/res/Resources.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"

namespace {

struct KitPanel : UIPanel {
  const char* TypeName() const override { return "UIKitPanel"; }
  void Awake() override {
    // One handler serves all three buttons and differs only in the sound, so a difference between
    // them in the log comes from that choice.
    for (auto [path, sound] : {std::pair{"BG/BtnSound", ClickSound::Button},
                               std::pair{"BG/BtnSilent", ClickSound::None}, std::pair{"BG/BtnAd", ClickSound::AdGate}})
      OnClick(
          path, [this] { ++presses; }, sound);
  }
  int presses = 0;
};

class PanelKit : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tt::BehaviourRegistry::Register("UIKitPanel", [] { return std::unique_ptr<tt::Behaviour>(new KitPanel()); });
    nlohmann::json button = {{"size", {100, 100}}, {"components", {{{"type", "Button"}}}}};
    nlohmann::json body = {{"name", "BG"}, {"children", nlohmann::json::array()}};
    for (const char* name : {"BtnSound", "BtnSilent", "BtnAd"}) {
      nlohmann::json b = button;
      b["name"] = name;
      // Stores a copy, so the body must have all its buttons before it is placed in the template
      // below.
      body["children"].push_back(b);
    }
    tt::res::RegisterTemplate(
        "Prefabs/UI/UIKitPanel",
        {{"name", "UIKitPanel"}, {"stretch", true}, {"components", {{{"type", "UIKitPanel"}}}}, {"children", {body}}});
  }
  // Builds the panel and gives it its first frame. The manager keeps the panel, so the pointer is
  // good only until the panel is destroyed.
  KitPanel* Open() {
    auto* panel = t.manager->GetUIComponent<KitPanel>("UIKitPanel");
    t.Frame();
    return panel;
  }
  PanelTestScene t;
};

TEST_F(PanelKit, TryOpenUIOpensAPanelAndLogsOneThatCannotOpen) {
  KitPanel* panel = Open();
  // Closing with false keeps the object, so `panel` can still be used to reopen itself; the run
  // after it gives the closing time to finish.
  t.manager->CloseUI("UIKitPanel", false);
  t.Run(1.0f);
  ASSERT_FALSE(t.manager->GetUIActive("UIKitPanel"));
  EXPECT_TRUE(panel->TryOpenUI("UIKitPanel"));
  EXPECT_TRUE(t.manager->GetUIActive("UIKitPanel"));

  LogCapture log;
  // An unknown name comes back as false with an error naming the asking panel, not as an
  // exception.
  EXPECT_FALSE(panel->TryOpenUI("UINoSuchPanel"));
  EXPECT_TRUE(log.Has("UIKitPanel: cannot open UINoSuchPanel", spdlog::level::err));
}

TEST_F(PanelKit, AButtonPlaysTheSoundItsOwnerChose) {
  KitPanel* panel = Open();
  struct Case {
    const char* button;
    bool sounds;
  };
  for (const Case& c : {Case{"BG/BtnSound", true}, Case{"BG/BtnSilent", false}, Case{"BG/BtnAd", false}}) {
    SCOPED_TRACE(c.button);
    LogCapture log;
    const int before = panel->presses;
    // Raises the click event directly, so both the handler and the sound must hang on onClick.
    panel->Part<tt::Button>(c.button)->onClick.Invoke();
    EXPECT_EQ(panel->presses, before + 1);
    // The sound is recognised by its name in the log; the AdGate button must leave it out just as
    // the silent one does.
    EXPECT_EQ(log.Has("UniversalButtonSound"), c.sounds);
  }
}

TEST_F(PanelKit, ItsAnimationsEndWithThePanelWhereverTheirElementLives) {
  KitPanel* panel = Open();
  tt::Element* elsewhere = t.root->CreateChild("Elsewhere");
  bool completed = false;
  // No BoundTo here: Tweens() itself must tie the animation to the panel, since the scaled element
  // lives outside it.
  panel->Tweens().Scale(elsewhere, {2, 2}, 1.0f).OnComplete([&] { completed = true; });
  t.Frame();
  t.manager->CloseUI("UIKitPanel", true);
  t.Run(1.5f);
  EXPECT_FALSE(completed);
  EXPECT_LT(elsewhere->localScale.x, 2.0f);
}

TEST_F(PanelKit, TheBodyGrowsAndShrinksOverTheDurationGiven) {
  KitPanel* panel = Open();
  tt::Element* body = panel->Find("BG");
  panel->GrowIn("BG", 2.0f);
  t.Run(1.0f);
  // Measured as a distance from 1 in either direction, so an easing that overshoots passes too; a
  // body already at rest at full size fails.
  EXPECT_GT(std::abs(body->localScale.x - 1.0f), 0.01f) << "half way through two seconds";
  // Brings the total to 2.1 s, a little past the end, so small errors in adding up frame steps do
  // not matter.
  t.Run(1.1f);
  EXPECT_FLOAT_EQ(body->localScale.x, 1.0f);

  bool done = false;
  // The callback must wait for the full two seconds: not yet called after 1.0 s, called by 2.1 s
  // with the body at scale 0.
  panel->ShrinkOut([&] { done = true; }, "BG", 2.0f);
  t.Run(1.0f);
  EXPECT_FALSE(done);
  t.Run(1.1f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(body->localScale.x, 0.0f);
}

}  // namespace
