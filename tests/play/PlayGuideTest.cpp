// The beginner guide's hint rules, and the hint on the shipped overlay piece: where the
// hole goes, what it says, what it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "play/HollowOutMask.h"
#include "play/PlayBehaviours.h"
#include "play/PlayGuide.h"
#include "sdk/FakeBridge.h"

namespace {

using Target = GuideHint::Target;

// NextHint takes guideStep by reference and counts each hint it shows, so the repeated calls act
// as one player's progress. Hints one to three carry the first text, four to six the second, and
// calls seven to nine return no target and leave the step at 6.
TEST(PlayGuide, LevelOneShowsSixHintsOverThePlayScreensLife) {
  int32_t guideStep = 0;
  std::vector<std::string> values, texts;
  for (int call = 0; call < 9; ++call) {
    // The tray flag alternates between calls to show that it has no bearing on the level 1 hints.
    const GuideHint hint = PlayGuide::NextHint(1, guideStep, true, true, call % 2 == 0);
    if (hint.target == Target::None) continue;
    EXPECT_EQ(hint.target, Target::Tile);
    EXPECT_EQ(hint.eventName, "StartGuide");
    values.push_back(hint.eventValue);
    texts.emplace_back(hint.text);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  const std::string first = "Choose and match three same blocks", later = "Match three same blocks again";
  EXPECT_EQ(texts, (std::vector<std::string>{first, first, first, later, later, later}));
  EXPECT_EQ(guideStep, 6);
}

// Without a tile to point at, a hint must not use up one of the six steps, so the count stays at
// 2.
TEST(PlayGuide, LevelOneWithAnEmptyBoardShowsAndCountsNothing) {
  int32_t guideStep = 2;
  EXPECT_EQ(PlayGuide::NextHint(1, guideStep, true, false, true).target, Target::None);
  EXPECT_EQ(guideStep, 2);
}

// From level 2 on, a hint depends on the level's own prop still being unused. Level 2 also needs a
// tile in the tray, since Return has nothing to take back from an empty one, while level 3 hints
// even with the tray empty. From level 5 on there are none.
TEST(PlayGuide, PropHintsFollowTheLevelTheTrayAndWhetherAPropWasUsed) {
  struct Case {
    int32_t level;
    bool propGuidePending, trayEmpty;
    Target target;
    std::string_view eventName, text;
  };
  const Case cases[] = {
      {2, true, true, Target::None, "", ""},  // before the first tile lands in the tray
      {2, true, false, Target::Return, "GuideSecond", "Use it to recall the latest block of the box"},
      {2, false, false, Target::None, "", ""},  // Return was used
      {3, true, true, Target::Prompt, "GuideThird", "Use it to help make a match"},
      {3, false, false, Target::None, "", ""},
      {4, true, false, Target::Refresh, "GuideFourth", "Use it to reset the current layout"},
      {4, false, true, Target::None, "", ""},
      {5, true, false, Target::None, "", ""},
      {5, true, true, Target::None, "", ""},
      {12, true, false, Target::None, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " pending " << c.propGuidePending << " tray empty "
                                    << c.trayEmpty);
    int32_t guideStep = 0;
    const GuideHint hint = PlayGuide::NextHint(c.level, guideStep, c.propGuidePending, true, c.trayEmpty);
    EXPECT_EQ(hint.target, c.target);
    EXPECT_EQ(hint.eventName, c.eventName);
    EXPECT_EQ(hint.text, c.text);
    // Prop hints report the fixed value 1 and leave guideStep alone, unlike the level 1 hints,
    // whose value is the running step.
    EXPECT_EQ(hint.eventValue, c.target == Target::None ? "" : "1");
    EXPECT_EQ(guideStep, 0);
  }
}

// A play screen's root with the shipped guide piece, a tile and the three prop buttons.
struct GuideScene {
  // Builds the screen in drawing order: the tile and buttons first, the guide piece last, so that
  // the overlay lies above them and can catch their taps.
  GuideScene() {
    RegisterPlayBehaviours();
    tt::Element* screen = scene.root()->CreateChild("UIMain");
    // Anchors at both corners with no size difference stretch the screen over its whole parent.
    screen->rect.anchorMin = {0, 0};
    screen->rect.anchorMax = {1, 1};
    screen->rect.sizeDelta = {0, 0};
    auto button = [&](const char* name, tt::Vec2 at) {
      tt::Element* e = screen->CreateChild(name);
      e->rect.anchoredPosition = at;
      e->rect.sizeDelta = {150, 150};
      e->AddComponent<tt::Image>();
      return e;
    };
    tile = button("Tile", {-120, 200});
    btnReturn = button("BtnReturn", {-300, -800});
    btnPrompt = button("BtnPrompt", {0, -800});
    btnRefresh = button("BtnRefresh", {300, -800});
    overlay = screen->AddChild(tt::Instantiate("Prefabs/UI/Parts/BeginnersGuide"));
    guide.Attach(screen);
    scene.Tick(1.0f / 60);
  }
  // Runs the hint rules and then one frame, so the checks that follow see the overlay as it stands
  // after the change. The step is kept in the scene and carries over from one call to the next.
  void Update(int32_t level, bool pending, bool trayEmpty) {
    guide.UpdateHints(level, guideStep, pending, tile, trayEmpty, btnReturn, btnPrompt, btnRefresh);
    scene.Tick(1.0f / 60);
  }
  // Keeps only the custom events and joins name and value, so a first hint reads StartGuide=1. The
  // method name is tested first because the arguments of other calls need not have this shape.
  std::vector<std::string> SentEvents() {
    std::vector<std::string> out;
    for (const auto& call : sdk->calls)
      if (call.method == "Event" && std::get<std::string>(call.args[0]) == "CUSTOM")
        out.push_back(std::get<std::string>(call.args[1]) + "=" + std::get<std::string>(call.args[2]));
    return out;
  }
  // Declared ahead of the scene and guide, so the fake bridge is in place before either can send
  // anything and goes away after them.
  sdktest::ScopedFakeBridge sdk;
  tt::Scene scene;
  tt::Element *tile = nullptr, *btnReturn = nullptr, *btnPrompt = nullptr, *btnRefresh = nullptr;
  tt::Element* overlay = nullptr;
  PlayGuide guide;
  int32_t guideStep = 0;
};

// The hole is checked by hit tests: a press at the tile's position reaches the tile, while one at
// a prop button's position stops at the overlay. Hiding the guide gives the button its presses
// back.
TEST(PlayGuide, TheLevelOneHintPutsTheHoleOnTheTileAndOnlyItTakesTaps) {
  GuideScene s;
  EXPECT_FALSE(s.guide.Shown());
  s.Update(1, true, true);
  ASSERT_TRUE(s.guide.Shown());
  EXPECT_EQ(s.guide.Highlighted(), s.tile);
  EXPECT_EQ(s.overlay->Find("txtGuideTips")->Get<tt::Text>()->text(), "Choose and match three same blocks");
  EXPECT_EQ(s.overlay->Find("trsItemTarget")->WorldPosition(), s.tile->WorldPosition());
  EXPECT_TRUE(s.overlay->Find("trsItemTarget")->activeSelf());
  EXPECT_FALSE(s.overlay->Find("trsPropTarget")->activeSelf());
  // The mask cuts its hole around the image inside the target, which moves along when the target
  // is placed over the tile.
  EXPECT_EQ(s.overlay->Get<HollowOutMask>()->target(), s.overlay->Find("trsItemTarget/imgItemTarget"));
  EXPECT_EQ(s.scene.HitTest(s.tile->WorldPosition()), s.tile);
  EXPECT_EQ(s.scene.HitTest(s.btnPrompt->WorldPosition()), s.overlay);
  EXPECT_EQ(s.SentEvents(), std::vector<std::string>{"StartGuide=1"});

  s.guide.Hide();
  EXPECT_FALSE(s.guide.Shown());
  EXPECT_EQ(s.guide.Highlighted(), nullptr);
  EXPECT_EQ(s.scene.HitTest(s.btnPrompt->WorldPosition()), s.btnPrompt);
}

// Takes one scene through an empty tray, which shows nothing, then a filled one, which puts the
// hole on the Return button. The tile is now blocked in its turn, and the item marker gives way to
// the prop marker.
TEST(PlayGuide, APropHintPutsTheHoleOnItsButton) {
  GuideScene s;
  s.Update(2, true, true);
  EXPECT_FALSE(s.guide.Shown());
  s.Update(2, true, false);
  ASSERT_TRUE(s.guide.Shown());
  EXPECT_EQ(s.guide.Highlighted(), s.btnReturn);
  EXPECT_FALSE(s.overlay->Find("trsItemTarget")->activeSelf());
  EXPECT_TRUE(s.overlay->Find("trsPropTarget")->activeSelf());
  EXPECT_EQ(s.overlay->Find("trsPropTarget")->WorldPosition(), s.btnReturn->WorldPosition());
  EXPECT_EQ(s.scene.HitTest(s.btnReturn->WorldPosition()), s.btnReturn);
  EXPECT_EQ(s.scene.HitTest(s.tile->WorldPosition()), s.overlay);
  // The first call, with the tray empty, must not have reported anything, so a single event is on
  // record.
  EXPECT_EQ(s.SentEvents(), std::vector<std::string>{"GuideSecond=1"});
  s.guide.Hide();
  s.Update(5, true, false);
  EXPECT_FALSE(s.guide.Shown());
}

}  // namespace
