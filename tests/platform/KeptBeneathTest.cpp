// What lies under a picture covering the canvas (a panel's dim) is kept as drawn pixels
// while it stays the same: frames laid from them must equal frames drawn in full, and a
// change beneath must be drawn on its own frame; headless and in a window (whose kept
// pixels are read back once into a texture).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/loop/FrameLoop.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

constexpr int kW = 54, kH = 96;

std::vector<uint32_t> Pixels(tt::Renderer& r) {
  std::vector<uint32_t> px(kW * kH);
  EXPECT_EQ(SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0);
  return px;
}

tt::Image* Box(tt::Element* parent, const char* name, tt::Vec2 at, tt::Vec2 size, tt::Color color) {
  tt::Element* e = parent->CreateChild(name);
  e->SetLocalPosition(at);
  e->SetSize(size);
  auto* image = e->AddComponent<tt::Image>();
  image->color = color;
  return image;
}

// The window's renderer: a real window where there is a display, else SDL's window-less
// video driver, whose windows take the software renderer.
std::unique_ptr<tt::Renderer> Windowed() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  }
  std::string error;
  return tt::Renderer::CreateWindowed(kW, kH, error);
}

class KeptBeneath : public testing::TestWithParam<bool> {};

TEST_P(KeptBeneath, FramesLaidFromKeptPixelsEqualFramesDrawnInFull) {
  tt::Scene scene;
  std::unique_ptr<tt::Renderer> output = GetParam() ? Windowed() : tt::Renderer::CreateHeadless(kW, kH);
  if (!output) GTEST_SKIP() << "no window: " << SDL_GetError();
  if (output->width() != kW || output->height() != kH) GTEST_SKIP() << "the window is not of the size asked for";
  tt::FrameLoop loop(scene, std::move(output));
  std::vector<tt::Image*> beneath;
  for (int i = 0; i < 10; ++i)
    beneath.push_back(Box(scene.root(), "under", {-450.0f + i * 100, 0}, {90, 900}, {0.1f * i, 0.5f, 1 - 0.1f * i, 1}));
  tt::Element* panel = scene.root()->CreateChild("panel");
  panel->SetSize({1080, 1920});
  Box(panel, "dim", {0, 0}, {1080, 1920}, {0.1f, 0.05f, 0.2f, 0.6f});
  tt::Image* body = Box(panel, "body", {0, 0}, {600, 400}, {1, 0.9f, 0.4f, 1});

  auto frame = [&] {
    loop.StepFixed(true);
    return Pixels(loop.renderer());
  };
  const std::vector<uint32_t> first = frame();   // drawn in full
  const std::vector<uint32_t> second = frame();  // the same beneath: kept now
  const std::vector<uint32_t> third = frame();   // laid from the kept pixels
  EXPECT_TRUE(scene.laidFromKept());
  EXPECT_EQ(second, first);
  EXPECT_EQ(third, first);

  // A change above the dim is drawn over the kept pixels.
  body->color = {0.2f, 0.9f, 0.4f, 1};
  const std::vector<uint32_t> above = frame();
  EXPECT_NE(above, first);

  // A change beneath is drawn on its own frame, not hidden by the kept pixels.
  const int x = 26, y = 33;  // canvas (-20, 300): a box beneath the dim, above the body
  const uint32_t before = above[y * kW + x];
  for (tt::Image* image : beneath) image->color = {1, 0, 0, 1};
  const std::vector<uint32_t> changed = frame();
  EXPECT_FALSE(scene.laidFromKept());
  EXPECT_NE(changed[y * kW + x], before);
  // And a panel hidden beneath shows at once, as does a moved element.
  beneath[0]->element()->SetActive(false);
  const std::vector<uint32_t> hidden = frame();
  EXPECT_NE(hidden, changed);
  frame();
  const std::vector<uint32_t> again = frame();
  EXPECT_TRUE(scene.laidFromKept());
  EXPECT_EQ(again, hidden);
}

// The still graphics drawn first are kept even above the dim (the top panel's own still
// parts), and only those after the first that changes are drawn: each such frame must
// equal the same state drawn in full on a fresh output.
TEST_P(KeptBeneath, FramesDrawnFromTheFirstChangedGraphicEqualFramesDrawnInFull) {
  auto make = [&](tt::Scene& scene) -> std::unique_ptr<tt::FrameLoop> {
    std::unique_ptr<tt::Renderer> output = GetParam() ? Windowed() : tt::Renderer::CreateHeadless(kW, kH);
    if (!output || output->width() != kW || output->height() != kH) return nullptr;
    for (int i = 0; i < 10; ++i)
      Box(scene.root(), "under", {-450.0f + i * 100, 0}, {90, 900}, {0.1f * i, 0.5f, 1 - 0.1f * i, 1});
    tt::Element* panel = scene.root()->CreateChild("panel");
    panel->SetSize({1080, 1920});
    Box(panel, "dim", {0, 0}, {1080, 1920}, {0.1f, 0.05f, 0.2f, 0.6f});
    for (int i = 0; i < 9; ++i) Box(panel, "still", {-400.0f + i * 100, -300}, {80, 80}, {1, 0.9f, 0.1f * i, 1});
    Box(panel, "moving", {0, 300}, {200, 200}, {1, 1, 1, 1});
    Box(panel, "over", {0, 400}, {300, 100}, {0.2f, 0.3f, 0.9f, 0.7f});
    return std::make_unique<tt::FrameLoop>(scene, std::move(output));
  };
  tt::Scene scene;
  std::unique_ptr<tt::FrameLoop> loop = make(scene);
  if (!loop) GTEST_SKIP() << "no window of the size asked for: " << SDL_GetError();
  tt::Element* moving = scene.root()->child(10)->child(10);
  ASSERT_EQ(moving->name(), "moving");
  for (int frame = 0; frame < 6; ++frame) {
    // Moves and changes colour on every frame, above the still ones.
    moving->SetLocalPosition({frame * 40.0f - 100, 300});
    moving->Get<tt::Image>()->color = {1, 0.2f * frame, 0.5f, 1};
    loop->StepFixed(true);
    const std::vector<uint32_t> drawn = Pixels(loop->renderer());
    // The ten boxes, the dim and the nine still ones above it come from the kept pixels.
    if (frame >= 2) {
      EXPECT_EQ(scene.graphicsLaidFromKept(), 20u) << "frame " << frame;
    }

    tt::Scene fresh;
    std::unique_ptr<tt::FrameLoop> full = make(fresh);
    ASSERT_TRUE(full);
    tt::Element* same = fresh.root()->child(10)->child(10);
    same->SetLocalPosition(moving->LocalPosition());
    same->Get<tt::Image>()->color = moving->Get<tt::Image>()->color;
    full->StepFixed(true);
    EXPECT_FALSE(fresh.laidFromKept());
    EXPECT_EQ(drawn, Pixels(full->renderer())) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, KeptBeneath, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
