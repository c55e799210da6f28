// The headless renderer draws tinted, fading, turned and once-seen sizes of sprites with
// paths of its own; each must land the same pixels as SDL's software renderer drawing the
// same corners, colours and sizes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Renderer.h"
#include "platform/res/ResourceRoot.h"

namespace {

constexpr int kW = 540, kH = 960;
constexpr const char* kSprite = "Image/UI/icon_coin";

SDL_Color ToSdl(tt::Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

struct Case {
  const char* name;
  float degrees;
  tt::Vec2 scale;
  tt::Color color;
  bool clipped;  // half of the sprite lies outside a clip
};

// SDL's software renderer on a surface of its own, with the sprite as its own texture.
struct Reference {
  Reference() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    auto file = tt::res::Find(kSprite, {".png"});
    SDL_Surface* loaded = file ? IMG_Load(file->c_str()) : nullptr;
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) texture = SDL_CreateTextureFromSurface(renderer, argb);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
  }
  ~Reference() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

// An upright rectangle from its top-left and bottom-right corners in canvas units, its
// edges on whole pixels as the renderer puts them.
SDL_Rect ScreenRect(const tt::Renderer& r, tt::Vec2 topLeft, tt::Vec2 bottomRight) {
  tt::Vec2 p0 = r.CanvasToScreen(topLeft), p1 = r.CanvasToScreen(bottomRight);
  int x0 = static_cast<int>(std::round(p0.x)), y0 = static_cast<int>(std::round(p0.y));
  return {x0, y0, static_cast<int>(std::round(p1.x)) - x0, static_cast<int>(std::round(p1.y)) - y0};
}

std::vector<uint32_t> Read(SDL_Renderer* r) {
  std::vector<uint32_t> px(kW * kH);
  EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0) << SDL_GetError();
  return px;
}

TEST(SoftDraw, SpritesLandOnTheSamePixelsAsSdlDrawsThem) {
  const Case cases[] = {
      {"turned", 30, {1, 1}, {1, 1, 1, 1}, false},
      {"turned, tinted and clipped", 200, {1, 1}, {0.8f, 0.5f, 0.3f, 0.6f}, true},
      {"fading", 0, {1, 1}, {1, 1, 1, 0.5f}, false},
      {"fading and clipped", 0, {1, 1}, {0.2f, 0.9f, 1, 0.35f}, true},
      {"at a size seen once", 0, {1.37f, 0.81f}, {1, 1, 1, 1}, false},
      {"at a size seen once, fading", 0, {0.73f, 1.21f}, {1, 1, 1, 0.4f}, false},
  };
  auto renderer = tt::Renderer::CreateHeadless(kW, kH);
  const tt::Sprite* sprite = renderer->GetSprite(kSprite);
  ASSERT_NE(sprite, nullptr);
  Reference ref;
  ASSERT_NE(ref.texture, nullptr) << SDL_GetError();
  // Drawn at its own size unless a case scales it.
  const float px = renderer->canvasScale();
  const tt::Vec2 size{sprite->width / px, sprite->height / px}, min{-size.x / 2, -size.y / 2};
  // Stripes of colour under the sprite, so blending over them shows.
  const tt::Color stripes[] = {{0.9f, 0.2f, 0.1f, 1}, {0.1f, 0.7f, 0.3f, 1}, {0.2f, 0.3f, 0.9f, 1}};
  const tt::Affine none;
  // A plain rectangle in canvas units, drawn by both.
  auto fill = [&](tt::Vec2 at, tt::Vec2 extent, tt::Color color) {
    renderer->DrawRect(nullptr, none, at, extent, color);
    SDL_Rect r = ScreenRect(*renderer, {at.x, at.y + extent.y}, {at.x + extent.x, at.y});
    SDL_Color s = ToSdl(color);
    SDL_SetRenderDrawColor(ref.renderer, s.r, s.g, s.b, s.a);
    SDL_RenderFillRect(ref.renderer, &r);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tt::Affine world = tt::Affine::TRS({13.3f, -7.6f}, c.degrees, c.scale);
    renderer->BeginFrame();
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ref.renderer, 24, 18, 40, 255);
    SDL_RenderSetClipRect(ref.renderer, nullptr);
    SDL_RenderClear(ref.renderer);
    for (int i = 0; i < 3; ++i) fill({-300.0f + i * 200, -300}, {200, 600}, stripes[i]);
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
    if (c.clipped) {
      renderer->PushClip(none, {0, -400}, {400, 800});
      tt::Vec2 a = renderer->CanvasToScreen({0, 400}), b = renderer->CanvasToScreen({400, -400});
      SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                    static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
      SDL_RenderSetClipRect(ref.renderer, &clip);
    }
    renderer->DrawRect(sprite, world, min, size, c.color);
    const SDL_Color tint = ToSdl(c.color);
    if (c.degrees != 0) {
      const tt::Vec2 corners[4] = {{min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, min};
      const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        tt::Vec2 s = renderer->CanvasToScreen(world.Apply(corners[i]));
        v[i] = {{s.x, s.y}, tint, uv[i]};
      }
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(ref.renderer, ref.texture, v, 4, idx, 6);
    } else {
      SDL_Rect to = ScreenRect(*renderer, world.Apply({min.x, min.y + size.y}), world.Apply({min.x + size.x, min.y}));
      SDL_SetTextureColorMod(ref.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(ref.texture, tint.a);
      SDL_RenderCopy(ref.renderer, ref.texture, nullptr, &to);
    }
    // What is drawn next is still held by the clip (SDL's target was switched and back).
    fill({-540, 0}, {1080, 40}, {1, 1, 0, 0.5f});
    if (c.clipped) renderer->PopClip();
    std::vector<uint32_t> ours = Read(renderer->sdl()), theirs = Read(ref.renderer);
    int differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
