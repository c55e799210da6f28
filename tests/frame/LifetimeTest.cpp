// Everything that calls back into a panel later is keyed by the panel, and the panel's
// destruction drops it, whichever path destroys it: the registry, the tips, the event
// bus, timers and animations; a panel whose creation throws is removed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIPanel.h"
#include "panels/UITips.h"
#include "platform/res/Resources.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"

namespace {

// Bodies of throwing panels, and a panel that counts what reaches it after it is gone.
int reached = 0;

// Fails at the earliest step, before it has subscribed to anything, so what is left to undo is the
// half-built panel itself.
struct ThrowsInAwake : UIPanel {
  const char* TypeName() const override { return "UIThrowsInAwake"; }
  void Awake() override { throw std::runtime_error("missing part"); }
};
// Subscribes first and fails afterwards, so a clean-up that removed the element but left the
// subscription would show up in `reached`.
struct ThrowsInOnEnable : UIPanel {
  const char* TypeName() const override { return "UIThrowsInOnEnable"; }
  void Awake() override {
    Listen(EventName::LevelUp, [] { ++reached; });
  }
  void OnEnable() override { throw std::runtime_error("bad data"); }
};
// Counts in `reached`, which outlives the panel and can still be read once the panel is gone. The
// write to `seen` goes through `this`, so a late event call would also touch the destroyed object.
struct Listener : UIPanel {
  const char* TypeName() const override { return "UIListener"; }
  void Awake() override {
    Listen(EventName::LevelUp, [this] {
      ++reached;
      seen = true;
    });
    Every("tick", 0.1f, [] { ++reached; });
  }
  bool seen = false;
};

// The one name serves as the factory's key, the end of the template path and the component type
// inside the template. All three must agree for a panel opened by name to get its behaviour.
template <class Panel>
void RegisterTestPanel(const char* name) {
  tt::BehaviourRegistry::Register(name, [] { return std::unique_ptr<tt::Behaviour>(new Panel()); });
  tt::res::RegisterTemplate(
      std::string("Prefabs/UI/") + name,
      {{"name", name}, {"stretch", true}, {"components", {{{"type", name}}}}, {"children", {{{"name", "BG"}}}}});
}

class Lifetime : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterTestPanel<ThrowsInAwake>("UIThrowsInAwake");
    RegisterTestPanel<ThrowsInOnEnable>("UIThrowsInOnEnable");
    RegisterTestPanel<Listener>("UIListener");
  }
  // `reached` is shared by the whole test program, so a count left by an earlier test has to be
  // cleared.
  void SetUp() override { reached = 0; }
  PanelTestScene t;
};

TEST_F(Lifetime, TipsAfterTheTipsPanelWasDestroyedComeFromAFreshOne) {
  t.manager->ShowTips("first");
  t.Frame();  // the tips panel's first frame: the manager now keeps it
  t.manager->CloseUI(UIName::UITips, true);
  // The frame carries out the destruction that CloseUI asked for; the tree is checked only after
  // it.
  t.Frame();
  EXPECT_EQ(t.root->Find("UITips"), nullptr);
  t.manager->ShowTips("second");
  tt::Element* tips = t.root->Find("UITips/tipBg/txtTips");
  ASSERT_NE(tips, nullptr) << "a fresh tips panel is made";
  EXPECT_EQ(tips->Get<tt::Text>()->text(), "second");
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UITips));
}

// Destroys the element directly, without CloseUI, so the manager has to learn of it from the
// destruction itself.
TEST_F(Lifetime, APanelThatDestroysItselfLeavesTheRegistry) {
  tt::Behaviour* first = t.manager->GetUIComponent(UIName::UISetting);
  t.Frame();
  first->element()->Destroy();
  // Destroy() waits for the end of the frame, so the element still exists here, yet the registry
  // must already answer no.
  EXPECT_FALSE(t.manager->GetUIIsOpened(UIName::UISetting)) << "on its way out already";
  t.Frame();
  EXPECT_FALSE(t.manager->GetUIIsOpened(UIName::UISetting));
  EXPECT_EQ(t.manager->FindUI(UIName::UISetting), nullptr);
  t.manager->OpenUI(UIName::UISetting);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UISetting)) << "the next open builds a fresh panel";
  EXPECT_NE(t.root->Find("UISetting"), nullptr);
}

TEST_F(Lifetime, APanelWhoseCreationThrowsIsLoggedAndRemoved) {
  for (const char* name : {"UIThrowsInAwake", "UIThrowsInOnEnable"}) {
    SCOPED_TRACE(name);
    // Made anew for each panel, so an error logged for the first cannot satisfy the check for the
    // second.
    LogCapture log;
    EXPECT_NO_THROW(t.manager->OpenUI(name));
    EXPECT_TRUE(log.Has(name, spdlog::level::err));
    EXPECT_FALSE(t.manager->GetUIIsOpened(name));
    EXPECT_EQ(t.root->Find(name), nullptr) << "the half-built panel is gone at once";
    // OpenUI logs the failure and returns, while this call must hand back an object and so throws.
    // It tries to build the panel again, so the dispatch below covers what two failed creations
    // might have left behind.
    EXPECT_THROW(t.manager->GetUIComponent(name), std::runtime_error) << "callers of its object end their step";
    t.Frame();
    EventManager::DispatchEvent(EventName::LevelUp);
    EXPECT_EQ(reached, 0) << "its subscriptions went with it";
  }
  t.manager->OpenUI(UIName::UISetting);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UISetting)) << "the game goes on";
}

// Each pass opens a fresh listener, proves that it is reachable, destroys it one way and then
// offers both the event and the timer a chance to call it.
TEST_F(Lifetime, SubscriptionsAndTimersEndWithTheirPanelOnEveryPath) {
  struct Path {
    const char* name;
    void (*destroy)(PanelTestScene&);
  };
  const Path paths[] = {
      {"CloseUI with destroy", [](PanelTestScene& s) { s.manager->CloseUI("UIListener", true); }},
      {"the panel destroys itself", [](PanelTestScene& s) { s.manager->FindUI("UIListener")->element()->Destroy(); }},
      // Taken out of the tree and deleted at once: no end-of-frame destroy step runs.
      {"deleted outside the frame",
       [](PanelTestScene& s) { s.root->RemoveChild(s.manager->FindUI("UIListener")->element()).reset(); }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    t.manager->OpenUI("UIListener");
    t.Frame();
    EventManager::DispatchEvent(EventName::LevelUp);
    // One frame of 1/60 s is shorter than the timer's 0.1 s, so the single count comes from the
    // event alone. It also needs `reached` to be 0 at the start of the pass, which the final check
    // of the pass before confirms.
    ASSERT_EQ(reached, 1);
    path.destroy(t);
    t.Frame();
    // Cleared after the destroying frame, so that only calls made once the panel is gone are
    // counted.
    reached = 0;
    EventManager::DispatchEvent(EventName::LevelUp);
    // Half a second is 30 frames, about five periods of the 0.1 s timer, so a timer that survived
    // would be counted.
    t.Run(0.5f);
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(t.manager->GetUIIsOpened("UIListener"));
  }
}

TEST_F(Lifetime, AnAnimationBoundToAPanelEndsWithItWithoutCompleting) {
  auto* panel = t.manager->GetUIComponent<Listener>("UIListener");
  tt::Element* elsewhere = t.root->CreateChild("Elsewhere");
  bool completed = false;
  // The animated element lies outside the panel and stays alive, so only the binding can end this
  // animation.
  t.scene->tweens().Scale(elsewhere, {2, 2}, 1.0f).BoundTo(*panel).OnComplete([&] { completed = true; });
  t.Frame();
  t.manager->CloseUI("UIListener", true);
  // Longer than the animation's 1.0 s: left running, it would have reached scale 2 and called
  // OnComplete.
  t.Run(1.5f);
  EXPECT_FALSE(completed);
  EXPECT_LT(elsewhere->localScale.x, 2.0f);
}

// A scene with no panel manager installs no clean-up of its own: the bus still knows.
TEST(LifetimeWithoutManager, ASubscriberDestroyedAnyWayIsNeverCalledAgain) {
  struct Counter : tt::Behaviour {
    const char* TypeName() const override { return "Counter"; }
    void OnLevelUp() { ++reached; }
  };
  // These tests have no fixture to clear the count for them.
  reached = 0;
  tt::Scene scene;
  for (bool viaFrame : {true, false}) {
    tt::Element* e = scene.root()->CreateChild("Counter");
    auto* counter = e->AddComponent<Counter>();
    EventManager::AddEvent(EventName::LevelUp, counter, &Counter::OnLevelUp);
    // Destroy() needs the tick to take effect, whereas RemoveChild hands over ownership and
    // reset() deletes the element on the spot.
    if (viaFrame) {
      e->Destroy();
      scene.Tick(1.0f / 60);
    } else {
      scene.root()->RemoveChild(e).reset();
    }
    EventManager::DispatchEvent(EventName::LevelUp);
    EXPECT_EQ(reached, 0) << (viaFrame ? "destroyed at the end of a frame" : "deleted at once");
    // Read after the dispatch, so this holds whether the entry was dropped at the destruction or
    // while dispatching.
    EXPECT_EQ(EventManager::events().count(EventName::LevelUp), 0u) << "and its registration is gone";
  }
}

TEST(LifetimeWithoutManager, ALaterCallBoundToAComponentRunsOnlyWhileItExists) {
  struct Panel : tt::Component {
    const char* TypeName() const override { return "Panel"; }
  };
  auto panel = std::make_unique<Panel>();
  int shown = 0;
  // The wrapper outlives the panel and turns into a call that does nothing: 2 is added while the
  // panel exists, 3 is ignored after the reset, and the sum stays 2 instead of 5.
  std::function<void(int)> answer = tt::WhileAlive(*panel, [&](int n) { shown += n; });
  answer(2);
  panel.reset();
  answer(3);
  EXPECT_EQ(shown, 2);
}

// Every closure on the event bus has an owner: one without cannot be registered.
template <class F>
concept RegistersWithoutOwner = requires(F f) {
  // Well formed only if some overload takes a name and a callable with nothing to say who owns it.
  EventManager::AddEvent(std::string_view{}, f);
};
// Checked while compiling: adding an overload that accepts a bare closure stops the build here.
static_assert(!RegistersWithoutOwner<decltype([] {})>);

}  // namespace
