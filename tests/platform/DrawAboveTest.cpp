// An element lifted above another panel: drawn and pressed over that panel and beneath
// what follows it, back in its own place when the lift cannot hold, and the kept pixels
// under a dim see it where it is drawn.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "platform/loop/FrameLoop.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

constexpr int kW = 54, kH = 96;  // a twentieth of the canvas

tt::Element* Box(tt::Element* parent, const char* name, tt::Vec2 at, tt::Vec2 size, tt::Color color) {
  tt::Element* e = parent->CreateChild(name);
  e->SetLocalPosition(at);
  e->SetSize(size);
  e->AddComponent<tt::Image>()->color = color;
  return e;
}

tt::Element* Panel(tt::Element* parent, const char* name) {
  tt::Element* e = parent->CreateChild(name);
  e->SetSize({tt::kCanvasWidth, tt::kCanvasHeight});
  return e;
}

class DrawAbove : public testing::Test {
 protected:
  DrawAbove() : loop(scene, tt::Renderer::CreateHeadless(kW, kH)) {
    screen = Panel(scene.root(), "screen");
    ship = Box(screen, "ship", at, {200, 150}, shipColour);
    hud = Panel(scene.root(), "hud");
    Box(hud, "pill", at, {330, 84}, pillColour);
  }

  // The pixel drawn at canvas point `at`, on a frame drawn now.
  uint32_t Drawn() {
    loop.StepFixed(true);
    std::vector<uint32_t> px(kW * kH);
    EXPECT_EQ(SDL_RenderReadPixels(loop.renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0);
    const int x = static_cast<int>((at.x + tt::kCanvasWidth / 2) / 20),
              y = static_cast<int>((tt::kCanvasHeight / 2 - at.y) / 20);
    return px[y * kW + x] & 0xFFFFFFu;
  }
  tt::Element* Hit() const { return scene.HitTest(at); }

  static constexpr tt::Color shipColour{1, 0, 0, 1}, pillColour{0, 1, 0, 1}, modalColour{0, 0, 1, 1};
  static constexpr uint32_t kShip = 0xFF0000, kPill = 0x00FF00, kModal = 0x0000FF;
  const tt::Vec2 at{290, 690};
  tt::Scene scene;
  tt::FrameLoop loop;
  tt::Element* screen = nullptr;
  tt::Element* ship = nullptr;
  tt::Element* hud = nullptr;
};

TEST_F(DrawAbove, TheLiftedElementIsDrawnAndPressedOverThePanelAndBeneathWhatFollows) {
  EXPECT_EQ(Hit()->name(), "pill");
  EXPECT_EQ(Drawn(), kPill);

  scene.DrawAbove(ship, hud);
  EXPECT_EQ(scene.DrawnAbove(ship), hud);
  EXPECT_EQ(Hit(), ship);
  EXPECT_EQ(Drawn(), kShip);

  // A panel shown over the one lifted above covers the lifted element, for the eye and
  // for the pointer.
  tt::Element* modal = Panel(scene.root(), "modal");
  Box(modal, "body", at, {600, 400}, modalColour);
  EXPECT_EQ(Hit()->name(), "body");
  EXPECT_EQ(Drawn(), kModal);
  modal->SetActive(false);
  EXPECT_EQ(Hit(), ship);

  // Put back, it is drawn in its own place again.
  scene.DrawAbove(ship, nullptr);
  EXPECT_EQ(scene.DrawnAbove(ship), nullptr);
  EXPECT_EQ(Hit()->name(), "pill");
  EXPECT_EQ(Drawn(), kPill);
}

TEST_F(DrawAbove, WhereTheLiftCannotHoldTheElementStaysInItsPlace) {
  scene.DrawAbove(ship, hud);
  struct Case {
    const char* what;
    void (*apply)(tt::Element* screen, tt::Element* ship, tt::Element* hud);
    const char* hit;  // nullptr: nothing is hit
    uint32_t drawn;
  };
  const Case cases[] = {
      // The panel comes first: the element's own place is already over it.
      {"the panel beneath the element's", [](tt::Element*, tt::Element*, tt::Element* h) { h->SetAsFirstSibling(); },
       "ship", kShip},
      // A hidden panel lifts nothing: the element is drawn where it belongs.
      {"the panel hidden", [](tt::Element*, tt::Element*, tt::Element* h) { h->SetActive(false); }, "ship", kShip},
      // What hides the element's own place hides it lifted as well.
      {"the element's panel hidden", [](tt::Element* s, tt::Element*, tt::Element*) { s->SetActive(false); }, "pill",
       kPill},
      {"the element's panel at scale 0",
       [](tt::Element* s, tt::Element*, tt::Element*) {
         s->localScale = {0, 0};
       },
       "pill", kPill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply(screen, ship, hud);
    tt::Element* hit = Hit();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), c.hit);
    EXPECT_EQ(Drawn(), c.drawn);
    screen->SetActive(true);
    screen->localScale = {1, 1};
    hud->SetActive(true);
    hud->SetAsLastSibling();
    EXPECT_EQ(Hit(), ship);
  }
}

TEST_F(DrawAbove, ALiftGoesWithEitherElement) {
  scene.DrawAbove(ship, hud);
  hud->Destroy();
  loop.StepFixed(true);
  EXPECT_EQ(scene.DrawnAbove(ship), nullptr);
  EXPECT_EQ(Hit(), ship);

  tt::Element* other = Panel(scene.root(), "other");
  scene.DrawAbove(ship, other);
  ship->Destroy();
  loop.StepFixed(true);
  EXPECT_EQ(Hit(), nullptr);
  // A new element at the old one's address must not inherit its lift.
  EXPECT_EQ(scene.DrawnAbove(Box(screen, "next", at, {10, 10}, shipColour)), nullptr);
}

// Under a dim over everything, what lies beneath is kept as pixels while it stays the
// same: the lifted element lies beneath too, and its move must show.
TEST_F(DrawAbove, AMoveOfTheLiftedElementBeneathADimIsDrawn) {
  for (int i = 0; i < 10; ++i) Box(screen, "under", {-450.0f + i * 100, -400}, {90, 300}, {0.1f * i, 0.5f, 0.5f, 1});
  ship->SetAsLastSibling();
  scene.DrawAbove(ship, hud);
  tt::Element* modal = Panel(scene.root(), "modal");
  Box(modal, "dim", {0, 0}, {tt::kCanvasWidth, tt::kCanvasHeight}, {0, 0, 0, 0.5f});
  const uint32_t over = Drawn();
  Drawn();
  EXPECT_EQ(Drawn(), over);  // laid from the kept pixels
  ship->SetLocalPosition({-300, 690});
  EXPECT_NE(Drawn(), over);  // the pill shows through the dim where the ship was
}

}  // namespace
