// The panel manager: the registry, showing on top, hiding and destroying, and the
// event pump of five names a frame.
#include <gtest/gtest.h>

#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIPanel.h"
#include "panels/UISetting.h"
#include "panels/UITips.h"

namespace {

// Owns the closures a test registers.
struct TestOwner {
} testOwner;

TEST(UIManagerTest, ReopeningAHiddenPanelShowsTheSameObjectOnTop) {
  PanelTestScene t;
  // GetUIComponent is more than a getter: it opens the panel if need be, so it sets up the case
  // here and does the reopening below.
  auto* settings = t.manager->GetUIComponent(UIName::UISetting);
  t.manager->OpenUI(UIName::UINotice);
  EXPECT_EQ(t.root->child(t.root->childCount() - 1)->name(), "UINotice");
  t.manager->CloseUI(UIName::UISetting, false);
  // Opened means registered and active means shown: closing with false hides the panel but keeps
  // its object.
  EXPECT_TRUE(t.manager->GetUIIsOpened(UIName::UISetting));
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UISetting));
  EXPECT_EQ(t.manager->GetUIComponent(UIName::UISetting), settings) << "no second copy";
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UISetting));
  EXPECT_EQ(t.root->child(t.root->childCount() - 1)->name(), "UISetting");
  // An equal pointer would not rule out a stray second tree under the root, so the children are
  // counted by name.
  size_t copies = 0;
  for (size_t i = 0; i < t.root->childCount(); ++i) copies += t.root->child(i)->name() == "UISetting";
  EXPECT_EQ(copies, 1u);
}

TEST(UIManagerTest, OpeningAPanelWhileItShrinksShowsItAgain) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "closing to be destroyed" : "closing to hide");
    PanelTestScene t;
    auto* settings = dynamic_cast<UIPanel*>(t.manager->GetUIComponent(UIName::UISetting));
    ASSERT_NE(settings, nullptr);
    for (int i = 0; i < 60; ++i) t.Frame();
    if (destroy)
      settings->CloseAndDestroy();
    else
      settings->Close();
    // Two frames leave the shrink under way, which closing() confirms; after a finished close this
    // would be a plain reopening.
    t.Frame();
    t.Frame();
    EXPECT_TRUE(settings->closing());
    EXPECT_EQ(t.manager->GetUIComponent(UIName::UISetting), settings) << "the same panel, not a new one";
    // Runs well past the interrupted close, so that a hide or destroy still pending from it would
    // show up in the checks below.
    for (int i = 0; i < 60; ++i) t.Frame();
    EXPECT_TRUE(t.manager->GetUIActive(UIName::UISetting));
    EXPECT_FALSE(settings->closing());
    EXPECT_FLOAT_EQ(settings->element()->Find("BG")->localScale.x, 1);
    // And it still closes as before.
    settings->Close();
    for (int i = 0; i < 60; ++i) t.Frame();
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UISetting));
  }
}

TEST(UIManagerTest, DestroyingClosesAndTheNextOpenBuildsAFreshPanel) {
  PanelTestScene t;
  auto* first = t.manager->GetUIComponent(UIName::UISetting);
  t.Frame();
  t.manager->CloseUI(UIName::UISetting, true);
  EXPECT_FALSE(t.manager->GetUIIsOpened(UIName::UISetting));
  t.Frame();  // the tree goes at the end of the frame
  EXPECT_EQ(t.root->Find("UISetting"), nullptr);
  // The two pointers are not compared: a new object may get the address of the freed one.
  auto* second = t.manager->GetUIComponent(UIName::UISetting);
  EXPECT_TRUE(t.manager->GetUIIsOpened(UIName::UISetting));
  EXPECT_NE(second, nullptr);
  (void)first;
  t.manager->CloseUI("NeverOpened", true);  // only logs
}

TEST(UIManagerTest, AnUnknownPanelIsAProgrammingErrorAndTheGameGoesOn) {
  PanelTestScene t;
  EXPECT_THROW(t.manager->OpenUI("UINoSuchPanel"), std::runtime_error);
  // The failed open must leave no entry behind in the registry.
  EXPECT_FALSE(t.manager->GetUIIsOpened("UINoSuchPanel"));
  t.Frame();
}

TEST(UIManagerTest, QueuedNamesAreDispatchedFivePerFrame) {
  PanelTestScene t;
  int seen = 0;
  auto token = EventManager::AddEvent(EventName::GetTaskReward, &testOwner, [&] { ++seen; });
  for (int i = 0; i < 6; ++i) EventManager::MainThreadDispatchEvent(EventName::GetTaskReward);
  t.Frame();
  // Six entries of one name are not merged: five go out in the first frame, the sixth in the
  // second.
  EXPECT_EQ(seen, 5);
  t.Frame();
  EXPECT_EQ(seen, 6);
  // The closure holds seen by reference and testOwner outlives the test, so the handler has to go
  // before the test returns.
  EventManager::RemoveEvent(EventName::GetTaskReward, token);
}

TEST(UIManagerTest, TheFirstTipShowsLikeEveryLaterOne) {
  PanelTestScene t;
  // No frame runs before the checks: this one call must build the panel, show it and set its text.
  t.manager->ShowTips("No Ads");
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UITips));
  EXPECT_EQ(t.root->Find("UITips/tipBg/txtTips")->Get<tt::Text>()->text(), "No Ads");
}

TEST(UIManagerTest, ADestroyedPanelsHandlersLeaveTheBus) {
  PanelTestScene t;
  struct Listener : tt::Behaviour {
    const char* TypeName() const override { return "Listener"; }
    // Start has run by the end of the first Frame, hence the frame before the first dispatch.
    // Nothing here unsubscribes; destroying the component must do it.
    void Start() override { EventManager::AddEvent(EventName::LevelUp, this, &Listener::OnLevelUp); }
    void OnLevelUp() { ++*count; }
    int* count = nullptr;
  };
  int count = 0;
  tt::Element* e = t.root->CreateChild("Listener");
  e->AddComponent<Listener>()->count = &count;
  t.Frame();
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(count, 1);
  e->Destroy();
  t.Frame();
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(count, 1);
}

}  // namespace
