// A simple image drawn larger than its picture's pixels draws the picture's copy at twice
// the pixels (`<path>@2x`) where one is shipped: the coin of the bonus panels (128 pixels,
// drawn 230 canvas units wide) is sharp at 1080x1920, and at 540x960, where 128 pixels
// suffice, the draw is the picture's own, as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

// The output of a scene holding one image of that sprite, 230 canvas units square.
std::vector<uint32_t> Drawn(int width, int height, const std::string& sprite, bool preserveAspect) {
  auto renderer = tt::Renderer::CreateHeadless(width, height);
  tt::Scene scene;
  tt::Element* e = scene.root()->CreateChild("Coin");
  e->SetSize({230, 230});
  auto* image = e->AddComponent<tt::Image>();
  image->SetSprite(sprite);
  image->preserveAspect = preserveAspect;
  renderer->BeginFrame();
  scene.Draw(*renderer);
  std::vector<uint32_t> px(static_cast<size_t>(width) * height);
  EXPECT_EQ(SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), width * 4), 0);
  return px;
}

struct SizeCase {
  int width, height;
  bool large;  // the @2x copy is drawn
};

TEST(LargeArt, AnImageStretchedPastItsPixelsDrawsTheDoubleCopy) {
  const std::string coin = "Image/RewardIcon/Coin";
  const std::string large = coin + tt::Image::kLargeSuffix;
  for (const bool aspect : {false, true})
    for (const SizeCase c : {SizeCase{540, 960, false}, SizeCase{1080, 1920, true}}) {
      SCOPED_TRACE(std::to_string(c.width) + (aspect ? " preserving its aspect" : ""));
      const auto drawn = Drawn(c.width, c.height, coin, aspect);
      const auto own = Drawn(c.width, c.height, large, aspect);
      // Both copies are drawn at all, and differ where they are drawn the same size.
      ASSERT_NE(drawn, Drawn(c.width, c.height, "", aspect));
      EXPECT_EQ(drawn == own, c.large);
    }
}

TEST(LargeArt, APictureWithNoDoubleCopyIsDrawnAsItIs) {
  // The prop icons have no @2x copy: stretched, they are still drawn (from their own pixels).
  const auto drawn = Drawn(1080, 1920, "Image/RewardIcon/Refresh", false);
  EXPECT_NE(drawn, Drawn(1080, 1920, "", false));
}

}  // namespace
