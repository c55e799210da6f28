// The element tree's lifecycle: the order of Awake, OnEnable, Start, Update, OnDisable
// and OnDestroy, and what destroying an element takes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

// Records each lifecycle call of the probe behaviours as a "name.Hook" string in one shared
// journal, then compares that journal with the sequence expected after an attach, tick, hide or
// destroy. Tests drive the scene by hand through Tick, so nothing happens between steps that they
// did not ask for. They clear the journal between steps so that a comparison covers a single step.
// The last two tests leave the journal aside and check path lookup, sibling order and pointer hits
// on the same kind of scene.
std::vector<std::string> journal;

class Probe : public tt::Behaviour {
 public:
  explicit Probe(std::string n) : name(std::move(n)) {}
  const char* TypeName() const override { return "Probe"; }
  void Awake() override { journal.push_back(name + ".Awake"); }
  void Start() override { journal.push_back(name + ".Start"); }
  void OnEnable() override { journal.push_back(name + ".OnEnable"); }
  void OnDisable() override { journal.push_back(name + ".OnDisable"); }
  void Update(float) override { journal.push_back(name + ".Update"); }
  void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }
  std::string name;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives the fixture, so entries of an earlier test would otherwise turn up in
  // this one's comparisons.
  void SetUp() override { journal.clear(); }
  tt::Scene scene;
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideActivationStartOnTheNextFrameBeforeUpdate) {
  auto tree = std::make_unique<tt::Element>("Panel");
  // The probe joins while the tree is still detached, so the Awake and OnEnable seen later must
  // come from attaching the tree and not from adding the component.
  tree->AddComponent<Probe>("p");
  EXPECT_TRUE(journal.empty()) << "a detached tree runs nothing";
  scene.root()->AddChild(std::move(tree));
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  journal.clear();
  scene.Tick(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Start", "p.Update"}));
  journal.clear();
  scene.Tick(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Update"}));
}

TEST_F(LifecycleTest, HiddenBehavioursGetNoUpdateAndLoseTheirTimedSequences) {
  tt::Element* e = scene.root()->CreateChild("Panel");
  auto* p = e->AddComponent<Probe>("p");
  int fired = 0;
  scene.sequences().Wait(p, "later", 0.5f, [&] { ++fired; });
  // Spends the first frame, and the probe's Start with it, before the journal is cleared, so that
  // what follows shows the effect of hiding alone.
  scene.Tick(0.016f);
  journal.clear();
  e->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
  journal.clear();
  // 60 ticks of 0.016 s make 0.96 s, well past the 0.5 s wait, so a sequence still counting while
  // hidden would have fired by now.
  for (int i = 0; i < 60; ++i) scene.Tick(0.016f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(fired, 0) << "a hidden behaviour's sequence is cancelled, not resumed";
  e->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable"})) << "Awake runs once only";
  scene.Tick(0.016f);
  EXPECT_EQ(fired, 0);
}

TEST_F(LifecycleTest, DestroyIsDeferredChildrenFirstAndTakesAnimationsAndSequences) {
  tt::Element* parent = scene.root()->CreateChild("Parent");
  parent->AddComponent<Probe>("parent");
  tt::Element* child = parent->CreateChild("Child");
  auto* c = child->AddComponent<Probe>("child");
  auto* img = child->AddComponent<tt::Image>();
  // The two tweens and the repeating sequence are spread over parent and child, so destroying the
  // parent alone has to clear the child's as well for both sizes to reach 0.
  scene.tweens().Fade(img, 0, 1);
  scene.tweens().Scale(parent, {2, 2}, 1);
  scene.sequences().Repeat(c, "tick", 0.1f, [] {});
  scene.Tick(0.016f);
  journal.clear();
  parent->Destroy();
  EXPECT_EQ(scene.root()->childCount(), 1u) << "still there until the frame ends";
  EXPECT_TRUE(journal.empty());
  scene.Tick(0.016f);
  EXPECT_EQ(scene.root()->Find("Parent"), nullptr);
  // The comparison takes the last four entries because the same tick can journal other hooks, such
  // as Update, before the deferred destroy is carried out.
  std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_EQ(scene.tweens().size(), 0u);
  EXPECT_EQ(scene.sequences().size(), 0u);
}

// An element whose destroy is waiting can be freed before the frame ends: with an
// ancestor destroyed in the same frame after it was queued, or in a tree taken out and
// dropped (as the panel manager drops a panel that failed to open). The end of the frame
// must not reach it (under AddressSanitizer a use after free).
TEST_F(LifecycleTest, AnElementFreedWhileItsDestroyWaitsIsForgotten) {
  tt::Element* parent = scene.root()->CreateChild("Parent");
  tt::Element* child = parent->CreateChild("Child");
  child->AddComponent<Probe>("child");
  // The parent is queued ahead of its child, so freeing the parent takes the child along while the
  // child's own entry is still waiting.
  parent->Destroy();
  child->Destroy();
  tt::Element* panel = scene.root()->CreateChild("Panel");
  panel->CreateChild("Row")->Destroy();
  // RemoveChild hands the panel's ownership back and reset frees it at once, together with Row,
  // whose destroy is still queued when Tick runs.
  scene.root()->RemoveChild(panel).reset();
  scene.Tick(0.016f);
  EXPECT_EQ(scene.root()->childCount(), 0u);
  // Exactly one: 0 would mean the parent's teardown passed the child over, 2 that the child's own
  // queue entry was carried out as well.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyThatStep) {
  struct Thrower : tt::Behaviour {
    const char* TypeName() const override { return "Thrower"; }
    void Update(float) override { throw std::runtime_error("boom"); }
  };
  // The thrower is created ahead of the probe, so an exception that ended the whole frame would
  // cost the probe its Update.
  scene.root()->CreateChild("A")->AddComponent<Thrower>();
  scene.root()->CreateChild("B")->AddComponent<Probe>("b");
  scene.Tick(0.016f);
  // The second tick shows that a throw in one frame does not keep the next one from running.
  scene.Tick(0.016f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 2);
}

TEST_F(LifecycleTest, PathsAndSiblingOrder) {
  tt::Element* ui = scene.root()->CreateChild("UIManager");
  tt::Element* a = ui->CreateChild("A");
  tt::Element* b = ui->CreateChild("B");
  a->CreateChild("BG")->CreateChild("BtnClose");
  EXPECT_EQ(ui->Find("A/BG/BtnClose")->PathFrom(ui), "A/BG/BtnClose");
  EXPECT_EQ(ui->Find("A/Missing"), nullptr);
  // The order goes from A, B to B, A, so A is found at index 1 and B moves down to 0.
  a->SetAsLastSibling();
  EXPECT_EQ(ui->child(1), a);
  EXPECT_EQ(b->SiblingIndex(), 0);
}

TEST_F(LifecycleTest, PointerTapsTheTopmostHitAndOverlaysTakeTheTap) {
  tt::Element* back = scene.root()->CreateChild("Back");
  back->rect.sizeDelta = {400, 400};
  back->AddComponent<tt::Image>();
  auto* button = back->AddComponent<tt::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  scene.PointerDown({0, 0});
  scene.PointerUp({0, 0});
  EXPECT_EQ(clicks, 1);
  // The overlay has an image but no button: a graphic in front takes the tap even when it has
  // nothing to do with it. At 200 wide it reaches 100 from the centre, the button's element 200.
  tt::Element* overlay = scene.root()->CreateChild("Overlay");
  overlay->rect.sizeDelta = {200, 200};
  overlay->AddComponent<tt::Image>();
  scene.PointerDown({0, 0});
  scene.PointerUp({0, 0});
  EXPECT_EQ(clicks, 1) << "the overlay in front takes the tap";
  scene.PointerDown({150, 150});  // outside the overlay, inside the button
  scene.PointerUp({150, 150});
  EXPECT_EQ(clicks, 2);
  // A hit filter narrows the graphic: only the right half takes hits.
  back->Get<tt::Image>()->hitFilter = [](tt::Vec2 p) { return p.x > 0; };
  // x = -150 is inside the button's square and outside the overlay, so the filter alone can turn
  // this tap down.
  scene.PointerDown({-150, 150});
  scene.PointerUp({-150, 150});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
