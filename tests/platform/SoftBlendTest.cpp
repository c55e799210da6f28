// The renderer's own blending must give the values SDL's software blit gives for the same
// tint, or a fading text or spinning sprite would change colour when the loop took over.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <SDL.h>

#include "platform/render/SoftBlend.h"

namespace {

TEST(SoftBlend, MatchesSdlBlitForEveryTint) {
  const int w = 64, h = 48;
  // Untinted, SDL's blit takes a quicker path of other rounding (and the loop stands in
  // for its turned triangles instead), so only tints are compared here.
  const tt::soft::Tint tints[] = {
      {255, 255, 255, 128},  // a fade
      {255, 255, 255, 0},    // faded out: leaves the destination alone
      {200, 90, 30, 255},    // a colour tint
      {17, 250, 128, 77},    // both
  };
  std::mt19937 rng(12);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(src && dst);
  auto* s = static_cast<uint32_t*>(src->pixels);
  auto* d = static_cast<uint32_t*>(dst->pixels);
  for (const auto& tint : tints) {
    std::vector<uint32_t> ours(w * h);
    for (int i = 0; i < w * h; ++i) {
      s[i] = rng();
      // Fully opaque and fully clear pixels are what sprites are mostly made of.
      if (i % 5 == 0) s[i] |= 0xFF000000u;
      if (i % 7 == 0) s[i] &= 0x00FFFFFFu;
      d[i] = ours[i] = rng();
    }
    tt::soft::BlendTinted(s, src->pitch, ours.data(), w * 4, w, h, tint);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(src, tint.a);
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0) << SDL_GetError();
    int differing = 0;
    for (int i = 0; i < w * h; ++i) differing += ours[i] != d[i];
    EXPECT_EQ(differing, 0) << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a);
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// The loops take pixels four at a time with the rest one by one: every width and a row
// pitch wider than the row must give the same values as one pixel at a time, the untinted
// case included, and a one-colour fill the values of blending that colour's pixels.
TEST(SoftBlend, EveryWidthMatchesThePixelByPixelSum) {
  auto div255 = [](uint32_t x) { return x / 255; };
  auto one = [&](uint32_t sp, uint32_t dp, tt::soft::Tint t) {
    const uint32_t sa = div255((sp >> 24) * t.a), keep = 255 - sa;
    auto ch = [&](int shift, uint32_t m) {
      const uint32_t sc = div255(((sp >> shift) & 0xFF) * m);
      return div255(sc * sa) + div255(((dp >> shift) & 0xFF) * keep);
    };
    return (sa + div255((dp >> 24) * keep)) << 24 | ch(16, t.r) << 16 | ch(8, t.g) << 8 | ch(0, t.b);
  };
  const tt::soft::Tint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {17, 250, 128, 77}, {0, 0, 0, 255}};
  std::mt19937 rng(5);
  for (const auto& tint : tints)
    for (int w = 1; w <= 13; ++w) {
      const int h = 3, pitch = (w + 3) * 4;
      std::vector<uint32_t> s(static_cast<size_t>(w + 3) * h), d(s.size()), want;
      for (size_t i = 0; i < s.size(); ++i) {
        s[i] = rng();
        if (i % 3 == 0) s[i] |= 0xFF000000u;
        if (i % 4 == 1) s[i] &= 0x00FFFFFFu;
        d[i] = rng();
      }
      want = d;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) want[y * (w + 3) + x] = one(s[y * (w + 3) + x], want[y * (w + 3) + x], tint);
      std::vector<uint32_t> got = d;
      tt::soft::BlendTinted(s.data(), pitch, got.data(), pitch, w, h, tint);
      EXPECT_EQ(got, want) << "blend, width " << w << ", tint alpha " << int(tint.a);

      const uint32_t pixel = s[0] & 0x80FFFFFFu;
      std::vector<uint32_t> solid(s.size(), pixel), blended = d, filled = d;
      tt::soft::BlendTinted(solid.data(), pitch, blended.data(), pitch, w, h, tint);
      tt::soft::FillTinted(pixel, filled.data(), pitch, w, h, tint);
      EXPECT_EQ(filled, blended) << "fill, width " << w << ", tint alpha " << int(tint.a);
    }
}

}  // namespace
