// The renderer's font faces: a face that has served other sizes draws a text exactly as it
// drew at first, and a font that cannot be read is said once.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/LogCapture.h"

namespace {

// The text's pixels as the face draws them, row by row.
std::vector<Uint8> Drawn(TTF_Font* font, const char* text) {
  SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  if (!surf) return {};
  std::vector<Uint8> pixels;
  SDL_LockSurface(surf);
  for (int y = 0; y < surf->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surf->pixels) + y * surf->pitch;
    pixels.insert(pixels.end(), row, row + surf->w * 4);
  }
  pixels.push_back(static_cast<Uint8>(surf->w));
  pixels.push_back(static_cast<Uint8>(surf->h));
  SDL_UnlockSurface(surf);
  SDL_FreeSurface(surf);
  return pixels;
}

TEST(FontFacesTest, AFaceSetBackToASizeDrawsAsItFirstDid) {
  auto renderer = tt::Renderer::CreateHeadless(540, 960);
  const char* text = "Level 12: $312.40";
  TTF_Font* first = renderer->GetFont("Fonts/UI-Bold", 20);
  ASSERT_NE(first, nullptr);
  const std::vector<Uint8> atFirst = Drawn(first, text);
  const int heightAtFirst = TTF_FontHeight(first);
  // More sizes in turn than the faces a file keeps, in both files, so every face is set to
  // other sizes before 20 comes back.
  for (int size : {31, 12, 44, 27, 18, 36, 23, 52}) {
    for (const char* path : {"Fonts/UI-Bold", "Fonts/UI-Regular"}) {
      TTF_Font* other = renderer->GetFont(path, size);
      ASSERT_NE(other, nullptr) << path << " at " << size;
      EXPECT_FALSE(Drawn(other, text).empty());
    }
  }
  TTF_Font* again = renderer->GetFont("Fonts/UI-Bold", 20);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TTF_FontHeight(again), heightAtFirst);
  EXPECT_EQ(Drawn(again, text), atFirst);
  // A face asked for at the size it already has keeps it.
  EXPECT_EQ(renderer->GetFont("Fonts/UI-Bold", 20), again);
  EXPECT_EQ(Drawn(renderer->GetFont("Fonts/UI-Bold", 20), text), atFirst);
}

TEST(FontFacesTest, AMissingFontIsNoFaceAndOneWarning) {
  LogCapture log;
  auto renderer = tt::Renderer::CreateHeadless(540, 960);
  for (int size : {20, 20, 30}) EXPECT_EQ(renderer->GetFont("Fonts/NoSuchFont", size), nullptr);
  EXPECT_EQ(log.Matching("Fonts/NoSuchFont", spdlog::level::warn).size(), 1u);
}

}  // namespace
