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

}  // namespace
