// The floor a start of the game is measured against: a bare SDL2 program that draws one
// frame the way the game's headless start does (SDL's software renderer on a surface),
// with one PNG decoded by SDL_image and one line of text from one font by SDL_ttf.
//
//   startup_bare PNG FONT [WIDTH HEIGHT]
//
// Exits 0 once the frame is drawn, 1 when a file cannot be loaded.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bare PNG FONT [WIDTH HEIGHT]\n");
    return 2;
  }
  const int width = argc > 4 ? std::atoi(argv[3]) : 540;
  const int height = argc > 4 ? std::atoi(argv[4]) : 960;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);

  SDL_Surface* picture = IMG_Load(argv[1]);
  TTF_Font* font = TTF_OpenFont(argv[2], 44);
  if (!picture || !font) {
    std::fprintf(stderr, "startup_bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* backdrop = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Loading...", SDL_Color{255, 255, 255, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;

  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
  if (text) {
    SDL_Rect at{(width - line->w) / 2, height * 3 / 4, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
  }
  SDL_RenderPresent(renderer);

  if (text) SDL_DestroyTexture(text);
  if (line) SDL_FreeSurface(line);
  SDL_DestroyTexture(backdrop);
  SDL_FreeSurface(picture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
