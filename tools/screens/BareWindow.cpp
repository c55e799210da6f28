// The floor the game's peak memory in a window is measured against (memory.sh): a bare SDL2
// program that opens a window of the game's size with the same renderer, draws one frame of
// one line of text (SDL_ttf) and then opens HOLD for writing: memory.sh reads its figures
// while it waits there for a reader, as it does the game's while the game's last screenshot
// waits. (A picture is left out: the title backdrop alone, decoded and made a texture at
// full size, would add a quarter to the floor.)
//
//   memory_bare FONT HOLD [WIDTH HEIGHT]
//
// Exits 0 once HOLD has been written, 1 when the font cannot be loaded or no window opens.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_ttf.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: memory_bare FONT HOLD [WIDTH HEIGHT]\n");
    return 2;
  }
  const int width = argc > 4 ? std::atoi(argv[3]) : 540;
  const int height = argc > 4 ? std::atoi(argv[4]) : 960;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "memory_bare: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow("memory_bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* font = TTF_OpenFont(argv[1], 44);
  if (!renderer || !font) {
    std::fprintf(stderr, "memory_bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Loading...", SDL_Color{255, 255, 255, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;

  SDL_RenderClear(renderer);
  if (text) {
    SDL_Rect at{(width - line->w) / 2, height * 3 / 4, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  SDL_PumpEvents();

  // Waits here, the frame drawn, until memory.sh reads HOLD.
  int status = 0;
  if (FILE* hold = std::fopen(argv[2], "wb")) {
    std::fputs("drawn\n", hold);
    std::fclose(hold);
  } else {
    std::fprintf(stderr, "memory_bare: cannot write %s\n", argv[2]);
    status = 1;
  }

  if (text) SDL_DestroyTexture(text);
  if (line) SDL_FreeSurface(line);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return status;
}
