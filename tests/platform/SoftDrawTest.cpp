// The headless renderer draws tinted, fading, turned and once-seen sizes of sprites with
// paths of its own; each must land the same pixels as SDL's software renderer drawing the
// same corners, colours and sizes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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
  // grey: the picture's pixels as the disabled look greys them.
  explicit Reference(const char* path = kSprite, bool grey = false) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    auto file = tt::res::Find(path, {".png"});
    SDL_Surface* loaded = file ? IMG_Load(file->c_str()) : nullptr;
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb && grey)
      for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
          uint32_t& px = static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
          px = tt::Renderer::DisabledPixel(px);
        }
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

// SDL drawing each slice of a nine-slice itself, placed as the renderer places them: corners
// at their size, shrunk together when the rect is smaller than the borders.
void DrawSlices(const tt::Renderer& renderer, const Reference& ref, const tt::Sprite& sprite, tt::Border border,
                tt::Vec2 at, tt::Vec2 size) {
  float l = border.left, r = border.right, t = border.top, b = border.bottom;
  const float sx = l + r > size.x ? size.x / (l + r) : 1, sy = t + b > size.y ? size.y / (t + b) : 1;
  l *= sx, r *= sx, t *= sy, b *= sy;
  const float xs[4] = {at.x, at.x + l, at.x + size.x - r, at.x + size.x};
  const float ys[4] = {at.y + size.y, at.y + size.y - t, at.y + b, at.y};
  const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
  const float us[4] = {0, border.left / w, 1 - border.right / w, 1};
  const float vs[4] = {0, border.top / h, 1 - border.bottom / h, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SDL_Rect to = ScreenRect(renderer, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
      SDL_Rect from{static_cast<int>(std::lround(us[col] * w)), static_cast<int>(std::lround(vs[row] * h)),
                    static_cast<int>(std::lround((us[col + 1] - us[col]) * w)),
                    static_cast<int>(std::lround((vs[row + 1] - vs[row]) * h))};
      if (to.w > 0 && to.h > 0 && from.w > 0 && from.h > 0) SDL_RenderCopy(ref.renderer, ref.texture, &from, &to);
    }
}

int Differing(SDL_Renderer* a, SDL_Renderer* b) {
  std::vector<uint32_t> ours = Read(a), theirs = Read(b);
  int differing = 0;
  for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
  return differing;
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
                    static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                    static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
      SDL_RenderSetClipRect(ref.renderer, &clip);
    }
    renderer->DrawRect(sprite, world, min, size, c.color);
    const SDL_Color tint = ToSdl(c.color);
    if (c.degrees != 0) {
      const tt::Vec2 corners[4] = {
          {min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, min};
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

// A nine-slice panel is drawn from one copy made at its size, and a one-colour picture
// (the panels' dim) as one fill: both must land what SDL lays drawing each slice, or the
// stretched picture, itself; on the frame the copy is made and on the frames after.
TEST(SoftDraw, SlicedAndOneColourPicturesLandAsSdlDrawsThem) {
  struct SliceCase {
    const char* name;
    const char* sprite;
    tt::Border border;  // empty: a plain picture
    tt::Vec2 at, size;
    tt::Color color;
  };
  const SliceCase cases[] = {
      {"sliced", "Image/UI/btn_green", {62, 58, 62, 62}, {-281.3f, -77.7f}, {561.4f, 151.2f}, {1, 1, 1, 1}},
      {"sliced, tinted",
       "Image/UI/btn_green",
       {62, 58, 62, 62},
       {-200.6f, 10.2f},
       {400.9f, 300.3f},
       {0.7f, 0.9f, 0.5f, 1}},
      {"sliced, fading", "Image/UI/panel", {60, 60, 60, 60}, {-410.2f, -580.4f}, {820.5f, 1160.1f}, {1, 1, 1, 0.55f}},
      {"sliced, smaller than its borders",
       "Image/UI/btn_green",
       {62, 58, 62, 62},
       {-30.2f, -20.1f},
       {60.3f, 40.7f},
       {1, 1, 1, 1}},
      {"one colour, dim", "Image/UI/white", {}, {-540, -960}, {1080, 1920}, {0.1f, 0.06f, 0.18f, 0.66f}},
      {"one colour, opaque", "Image/UI/white", {}, {-100.3f, -50.6f}, {200.2f, 90.9f}, {0.3f, 0.6f, 0.9f, 1}},
  };
  auto renderer = tt::Renderer::CreateHeadless(kW, kH);
  const tt::Affine none;
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const tt::Sprite* sprite = renderer->GetSprite(c.sprite);
    ASSERT_NE(sprite, nullptr);
    Reference ref(c.sprite);
    ASSERT_NE(ref.texture, nullptr) << SDL_GetError();
    const SDL_Color tint = ToSdl(c.color);
    for (int frame = 0; frame < 3; ++frame) {
      renderer->BeginFrame();
      SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ref.renderer, 24, 18, 40, 255);
      SDL_RenderClear(ref.renderer);
      // Stripes under the picture, so blending shows.
      for (int i = 0; i < 3; ++i) {
        const tt::Color stripe{0.3f * i, 0.8f - 0.2f * i, 0.5f, 1};
        renderer->DrawRect(nullptr, none, {-300.0f + i * 200, -400}, {200, 800}, stripe);
        SDL_Rect r = ScreenRect(*renderer, {-300.0f + i * 200, 400}, {-100.0f + i * 200, -400});
        SDL_Color st = ToSdl(stripe);
        SDL_SetRenderDrawColor(ref.renderer, st.r, st.g, st.b, st.a);
        SDL_RenderFillRect(ref.renderer, &r);
      }
      SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
      renderer->DrawRect(sprite, none, c.at, c.size, c.color, c.border);
      SDL_SetTextureColorMod(ref.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(ref.texture, tint.a);
      if (c.border.empty()) {
        SDL_Rect to = ScreenRect(*renderer, {c.at.x, c.at.y + c.size.y}, {c.at.x + c.size.x, c.at.y});
        SDL_RenderCopy(ref.renderer, ref.texture, nullptr, &to);
      } else {
        DrawSlices(*renderer, ref, *sprite, c.border, c.at, c.size);
      }
      std::vector<uint32_t> ours = Read(renderer->sdl()), theirs = Read(ref.renderer);
      int differing = 0;
      for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
      EXPECT_EQ(differing, 0) << "frame " << frame;
    }
  }
}

// A turned sprite is laid from the texels turned on the frame before while its corners keep
// their shape (the wheel at rest under a panel that redraws): the frame it is turned on, the
// frames after, one moved by whole pixels, and one turned on, must all land what SDL lays,
// the large wheel face as well as a small sprite.
TEST(SoftDraw, TurnedSpritesKeptFromFrameToFrameLandAsSdlDrawsThem) {
  struct Frame {
    float degrees;
    tt::Vec2 at;
    tt::Color color;
  };
  const Frame frames[] = {
      {17, {3, -5}, {1, 1, 1, 1}},    {17, {3, -5}, {1, 1, 1, 1}},    {17, {7, -1}, {1, 1, 1, 0.6f}},
      {17.5f, {7, -1}, {1, 1, 1, 1}}, {17.5f, {7, -1}, {1, 1, 1, 1}},
  };
  // The wheel at its size on the lucky wheel's panel, turned past the old limit of 512 pixels.
  struct Picture {
    const char* path;
    tt::Vec2 size;  // canvas units; zero: its own size
  };
  for (const Picture& pic : {Picture{"Image/Wheel/wheel_face", {820, 820}}, Picture{kSprite, {}}}) {
    const char* path = pic.path;
    SCOPED_TRACE(path);
    auto renderer = tt::Renderer::CreateHeadless(kW, kH);
    const tt::Sprite* sprite = renderer->GetSprite(path);
    ASSERT_NE(sprite, nullptr);
    Reference ref(path);
    ASSERT_NE(ref.texture, nullptr) << SDL_GetError();
    const float px = renderer->canvasScale();
    const tt::Vec2 size = pic.size.x > 0 ? pic.size : tt::Vec2{sprite->width / px, sprite->height / px};
    const tt::Vec2 min{-size.x / 2, -size.y / 2};
    for (size_t f = 0; f < std::size(frames); ++f) {
      const Frame& fr = frames[f];
      renderer->BeginFrame();
      SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ref.renderer, 24, 18, 40, 255);
      SDL_RenderClear(ref.renderer);
      SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
      // Whole pixels of the output are two canvas units.
      const tt::Affine world = tt::Affine::TRS({fr.at.x * 2, fr.at.y * 2}, fr.degrees, {1, 1});
      renderer->DrawRect(sprite, world, min, size, fr.color);
      const tt::Vec2 corners[4] = {
          {min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, min};
      const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) {
        tt::Vec2 s = renderer->CanvasToScreen(world.Apply(corners[i]));
        v[i] = {{s.x, s.y}, ToSdl(fr.color), uv[i]};
      }
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(ref.renderer, ref.texture, v, 4, idx, 6);
      std::vector<uint32_t> ours = Read(renderer->sdl()), theirs = Read(ref.renderer);
      int differing = 0;
      for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i];
      EXPECT_EQ(differing, 0) << "frame " << f;
    }
  }
}

// A panel popping in scales its nine-slice from nothing to its size, a new size each frame,
// then rests: every frame, the sizes seen once and the size kept, fading in and at full
// alpha, must land what SDL lays drawing each slice itself.
TEST(SoftDraw, ANineSliceScalingInLandsAsSdlDrawsIt) {
  constexpr const char* kPanel = "Image/UI/panel";
  const tt::Border border{60, 60, 60, 60};
  auto renderer = tt::Renderer::CreateHeadless(kW, kH);
  const tt::Sprite* sprite = renderer->GetSprite(kPanel);
  ASSERT_NE(sprite, nullptr);
  Reference ref(kPanel);
  ASSERT_NE(ref.texture, nullptr) << SDL_GetError();
  const tt::Vec2 full{820.5f, 1160.1f};
  const float steps[] = {0.05f, 0.2f, 0.45f, 0.7f, 0.9f, 1, 1, 1, 0.9f, 1};
  for (size_t f = 0; f < std::size(steps); ++f) {
    SCOPED_TRACE(f);
    const tt::Vec2 size{full.x * steps[f], full.y * steps[f]}, at{-size.x / 2, -size.y / 2};
    const tt::Color color{1, 1, 1, std::min(1.0f, 0.3f + steps[f])};
    renderer->BeginFrame();
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ref.renderer, 24, 18, 40, 255);
    SDL_RenderClear(ref.renderer);
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
    // Two panels a frame, of different sizes, through the same scratch pixels.
    for (float k : {1.0f, 0.5f}) {
      const tt::Vec2 sz{size.x * k, size.y * k}, mn{at.x * k, at.y * k};
      renderer->DrawRect(sprite, tt::Affine{}, mn, sz, color, border);
      const SDL_Color tint = ToSdl(color);
      SDL_SetTextureColorMod(ref.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(ref.texture, tint.a);
      DrawSlices(*renderer, ref, *sprite, border, mn, sz);
    }
    EXPECT_EQ(Differing(renderer->sdl(), ref.renderer), 0);
  }
}

// A sprite's pixels replaced (its texture destroyed, a new one made, maybe where the old one
// was) are drawn at sizes drawn before as the new picture, never from a copy of the old one:
// scaled, as a nine-slice, and turned, on the frames that make and use each copy.
TEST(SoftDraw, ASpriteReloadedDrawsItsNewPixelsAtEverySize) {
  const std::filesystem::path was = tt::res::Root();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiletray-softdraw-reload";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Image");
  tt::res::SetRoot(dir);
  // A picture of stripes whose colours change with its version: never of one colour.
  auto write = [&](int version) {
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 48, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < pic->h; ++y)
      for (int x = 0; x < pic->w; ++x)
        static_cast<uint32_t*>(pic->pixels)[y * pic->pitch / 4 + x] =
            0xFF000000u | static_cast<uint32_t>((version * 53 + x * 5) & 0xFF) << 16 |
            static_cast<uint32_t>((version * 97 + y * 6) & 0xFF) << 8 | static_cast<uint32_t>(version * 31 & 0xFF);
    EXPECT_EQ(IMG_SavePNG(pic, (dir / "Image/stripes.png").string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(pic);
  };
  // The draws of one frame: scaled, nine-sliced, turned.
  auto draw = [](tt::Renderer& r, const tt::Sprite* s) {
    r.BeginFrame();
    r.DrawRect(s, tt::Affine{}, {-300, -200}, {250, 170}, {1, 1, 1, 1});
    r.DrawRect(s, tt::Affine{}, {0, -200}, {300, 400}, {1, 1, 1, 1}, {12, 10, 12, 10});
    r.DrawRect(s, tt::Affine::TRS({-150, 400}, 25, {1, 1}), {-100, -80}, {200, 160}, {1, 1, 1, 1});
  };
  write(0);
  auto renderer = tt::Renderer::CreateHeadless(kW, kH);
  const tt::Sprite* sprite = renderer->GetSprite("Image/stripes");
  ASSERT_NE(sprite, nullptr);
  for (int version = 0; version < 8; ++version) {
    SCOPED_TRACE(version);
    if (version > 0) {
      write(version);
      ASSERT_TRUE(renderer->ReloadSprite("Image/stripes"));
    }
    // The same picture on a renderer that never saw another.
    auto fresh = tt::Renderer::CreateHeadless(kW, kH);
    const tt::Sprite* first = fresh->GetSprite("Image/stripes");
    ASSERT_NE(first, nullptr);
    draw(*fresh, first);
    for (int frame = 0; frame < 3; ++frame) {
      draw(*renderer, sprite);
      EXPECT_EQ(Differing(renderer->sdl(), fresh->sdl()), 0) << "frame " << frame;
    }
  }
  EXPECT_FALSE(renderer->ReloadSprite("Image/never-loaded"));
  tt::res::SetRoot(was);
  std::filesystem::remove_all(dir);
}

// The disabled look's grey copy, made headless from the sprite's decoded pixels, is the
// picture's file pixels greyed, drawn in the look's grey: scaled and at its own size.
TEST(SoftDraw, TheDisabledLookLandsAsSdlDrawsTheGreyedPicture) {
  for (const char* path : {kSprite, "Image/UI/btn_green"}) {
    SCOPED_TRACE(path);
    auto renderer = tt::Renderer::CreateHeadless(kW, kH);
    const tt::Sprite* sprite = renderer->GetSprite(path);
    ASSERT_NE(sprite, nullptr);
    Reference ref(path, true);
    ASSERT_NE(ref.texture, nullptr) << SDL_GetError();
    renderer->BeginFrame();
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ref.renderer, 24, 18, 40, 255);
    SDL_RenderClear(ref.renderer);
    SDL_SetRenderDrawBlendMode(ref.renderer, SDL_BLENDMODE_BLEND);
    const float px = renderer->canvasScale();
    const tt::Vec2 own{sprite->width / px, sprite->height / px};
    renderer->PushDisabledLook();
    for (const tt::Vec2 at : {tt::Vec2{-400, -300}, tt::Vec2{0, 100}})
      renderer->DrawRect(sprite, tt::Affine{}, at, own, {1, 1, 1, 1});
    renderer->DrawRect(sprite, tt::Affine{}, {-300, -800}, {own.x * 1.3f, own.y * 0.8f}, {1, 1, 1, 1});
    renderer->PopDisabledLook();
    // The look dims the colour drawn with, too.
    const SDL_Color tint = ToSdl(tt::Renderer::DisabledColor({1, 1, 1, 1}));
    SDL_SetTextureColorMod(ref.texture, tint.r, tint.g, tint.b);
    for (const tt::Vec2 at : {tt::Vec2{-400, -300}, tt::Vec2{0, 100}}) {
      SDL_Rect to = ScreenRect(*renderer, {at.x, at.y + own.y}, {at.x + own.x, at.y});
      SDL_RenderCopy(ref.renderer, ref.texture, nullptr, &to);
    }
    SDL_Rect to = ScreenRect(*renderer, {-300, -800 + own.y * 0.8f}, {-300 + own.x * 1.3f, -800});
    SDL_RenderCopy(ref.renderer, ref.texture, nullptr, &to);
    EXPECT_EQ(Differing(renderer->sdl(), ref.renderer), 0);
  }
}

}  // namespace
