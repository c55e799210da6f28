// The disabled look: an element marked with it draws, with everything under it, greyed and
// dimmed from its own sprites and colours; what is drawn after it keeps its colours; and a
// change of the mark under a panel's dim is drawn, not hidden by the kept pixels beneath.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

constexpr int kW = 108, kH = 192;  // a tenth of the canvas

std::vector<uint32_t> Pixels(tt::Renderer& r) {
  std::vector<uint32_t> px(kW * kH);
  EXPECT_EQ(SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0);
  return px;
}

// The pixel at canvas point p.
uint32_t At(const std::vector<uint32_t>& px, tt::Vec2 p) {
  const int x = static_cast<int>((p.x + 540) / 10), y = static_cast<int>((960 - p.y) / 10);
  return px[y * kW + x];
}

bool Grey(uint32_t argb) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return std::abs(r - g) <= 2 && std::abs(g - b) <= 2;
}

tt::Element* Box(tt::Element* parent, const char* name, tt::Vec2 at, tt::Vec2 size, tt::Color color,
                 const char* sprite = "") {
  tt::Element* e = parent->CreateChild(name);
  e->SetLocalPosition(at);
  e->SetSize(size);
  auto* image = e->AddComponent<tt::Image>();
  image->color = color;
  image->SetSprite(sprite);
  return e;
}

TEST(DisabledLook, GreysTheMarkedSubtreeOnly) {
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(kW, kH));
  Box(scene.root(), "ground", {0, 0}, {1080, 1920}, {0.9f, 0.8f, 0.6f, 1});
  // A green button sprite with a red child, marked; a blue box drawn after it, not marked.
  tt::Element* button = Box(scene.root(), "button", {0, 300}, {600, 300}, {1, 1, 1, 1}, "Image/UI/btn_green");
  Box(button, "badge", {0, 0}, {100, 100}, {0.9f, 0.1f, 0.1f, 1});
  Box(scene.root(), "after", {0, -300}, {300, 300}, {0.1f, 0.2f, 0.9f, 1});
  loop.StepFixed(true);
  const std::vector<uint32_t> live = Pixels(loop.renderer());
  EXPECT_FALSE(Grey(At(live, {-200, 300}))) << "the sprite's own green";
  EXPECT_FALSE(Grey(At(live, {0, 300})));

  button->disabledLook = true;
  loop.StepFixed(true);
  const std::vector<uint32_t> off = Pixels(loop.renderer());
  EXPECT_TRUE(Grey(At(off, {-200, 300}))) << std::hex << At(off, {-200, 300});
  EXPECT_TRUE(Grey(At(off, {0, 300}))) << "a child under the mark";
  EXPECT_EQ(At(off, {0, -300}), At(live, {0, -300})) << "drawn after the mark: its own colour";
  EXPECT_EQ(At(off, {-450, 800}), At(live, {-450, 800})) << "drawn before the mark";

  button->disabledLook = false;
  loop.StepFixed(true);
  EXPECT_EQ(Pixels(loop.renderer()), live);
}

TEST(DisabledLook, AMarkChangedBeneathADimIsDrawn) {
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(kW, kH));
  std::vector<tt::Element*> beneath;
  for (int i = 0; i < 10; ++i)
    beneath.push_back(Box(scene.root(), "under", {-450.0f + i * 100, 0}, {90, 900}, {0.1f * i, 0.5f, 1 - 0.1f * i, 1}));
  tt::Element* panel = scene.root()->CreateChild("panel");
  panel->SetSize({1080, 1920});
  Box(panel, "dim", {0, 0}, {1080, 1920}, {0.1f, 0.05f, 0.2f, 0.5f});
  for (int i = 0; i < 3; ++i) loop.StepFixed(true);  // kept beneath by now
  const std::vector<uint32_t> live = Pixels(loop.renderer());
  beneath[3]->disabledLook = true;
  loop.StepFixed(true);
  const std::vector<uint32_t> off = Pixels(loop.renderer());
  EXPECT_NE(At(off, {-150, 0}), At(live, {-150, 0}));
  EXPECT_EQ(At(off, {-450, 0}), At(live, {-450, 0}));
}

TEST(DisabledLook, PixelsAndColoursTurnGreyAndKeepTheirAlpha) {
  const uint32_t cases[] = {0xFF30C040u, 0x80FF0000u, 0xFF000000u, 0xFFFFFFFFu, 0x00123456u};
  for (uint32_t in : cases) {
    const uint32_t out = tt::Renderer::DisabledPixel(in);
    EXPECT_TRUE(Grey(out)) << std::hex << in;
    EXPECT_EQ(out >> 24, in >> 24) << std::hex << in;
  }
  // Flattened: black and white come closer together, so the picture reads dimmed.
  const int black = tt::Renderer::DisabledPixel(0xFF000000u) & 0xFF,
            white = tt::Renderer::DisabledPixel(0xFFFFFFFFu) & 0xFF;
  EXPECT_GT(black, 40);
  EXPECT_LT(white, 240);
  const tt::Color c = tt::Renderer::DisabledColor({0.9f, 0.2f, 0.1f, 0.5f});
  EXPECT_FLOAT_EQ(c.r, c.g);
  EXPECT_FLOAT_EQ(c.g, c.b);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

}  // namespace
