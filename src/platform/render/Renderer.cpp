#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/log/FrameLog.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"
#include "platform/res/ResourceRoot.h"

namespace tt {
namespace {

bool InitOnce() {
  static bool ok = [] {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      // Headless drawing needs no video device.
      tt::log::Debug("SDL video not started: {}", SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) tt::log::Error("SDL_ttf could not start: {}", TTF_GetError());
    return true;
  }();
  return ok;
}

// A point within reach of any screen. A quad scaled past it (or to no number at all, by a
// degenerate transform) is not drawn: its pixels would not fit the ints SDL draws with.
bool OnAnyScreen(Vec2 p) {
  constexpr float kFar = 1 << 24;
  return std::fabs(p.x) < kFar && std::fabs(p.y) < kFar;
}

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(int width, int height, std::string& error) {
  InitOnce();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A window drawn by SDL's software renderer shows its pixels through the system's own
  // framebuffer (X11's shared memory image), not through a GL texture SDL would upload them
  // to and draw on every frame: a tenth of the time, and a third of the driver's allocations.
  // The GL renderer has no window surface, so this changes nothing for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* w = SDL_CreateWindow("tiletray", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = SDL_GetError();
    SDL_DestroyWindow(w);
    return nullptr;
  }
  auto out = std::unique_ptr<Renderer>(new Renderer());
  out->sdlWindow = w;
  out->renderer = r;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string_view(info.name).substr(0, 6) == "opengl") {
    out->glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    out->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  SDL_GetRendererOutputSize(r, &out->outW, &out->outH);
  out->Fit();
  return out;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  InitOnce();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  auto out = std::unique_ptr<Renderer>(new Renderer());
  out->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  out->renderer = SDL_CreateSoftwareRenderer(out->surface);
  out->outW = width;
  out->outH = height;
  out->Fit();
  return out;
}

Renderer::~Renderer() {
  if (scratchView) SDL_FreeSurface(scratchView);
  if (scratch) SDL_DestroyTexture(scratch);
  if (turnTarget) SDL_DestroyTexture(turnTarget);
  if (keptTexture) SDL_DestroyTexture(keptTexture);
  for (auto& [k, e] : scaled)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [k, e] : sliced)
    if (e.texture) SDL_DestroyTexture(e.texture);
  for (auto& [t, src] : sources) SDL_FreeSurface(src.view);
  for (auto& [k, s] : sprites)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (auto& [k, faces] : fonts)
    for (FontFace& face : faces) TTF_CloseFont(face.font);
  for (auto& [k, file] : fontFiles) SDL_free(file.data);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (sdlWindow) SDL_DestroyWindow(sdlWindow);
}

void Renderer::Fit() {
  scale = std::min(outW / 1080.0f, outH / 1920.0f);
  offX = (outW - 1080.0f * scale) / 2;
  offY = (outH - 1920.0f * scale) / 2;
  if (surface) return;
  // A window decodes pictures at the size it draws the canvas (a tenth finer, so a picture
  // drawn a little larger than the canvas's scale keeps its detail). Pictures decoded
  // coarser than a grown window draws are decoded again, ahead.
  const float was = pictureScale;
  pictureScale = std::min(1.0f, std::ceil(scale * 10.0f) / 10.0f);
  auto& ahead = res::DecodeAhead::Instance();
  ahead.SetScale(pictureScale);
  if (pictureScale > was)
    for (const auto& [key, sprite] : sprites)
      if (sprite.texScale < pictureScale) ahead.Want(key);
}

void Renderer::Resize(int width, int height) {
  if (renderer && sdlWindow)
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
  else {
    outW = width;
    outH = height;
  }
  Fit();
}

SDL_Texture* Renderer::ScaledCopy(SDL_Texture* tex, int w, int h) {
  auto src = sources.find(tex);
  if (src == sources.end() || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
  ScaledKey key{src->second.serial, w, h};
  auto it = scaled.find(key);
  if (it != scaled.end()) {
    it->second.lastFrame = frameNumber;
    return it->second.texture;
  }
  // Only a size asked for on two frames running gets a copy: a sprite whose size is
  // animated would otherwise make a new copy every frame.
  auto seen = candidates.find(key);
  if (seen == candidates.end() || seen->second + 1 < frameNumber) {
    candidates[key] = frameNumber;
    return nullptr;
  }
  candidates.erase(seen);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_Surface* from = src->second.view;
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(from, &mode);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_Rect dst{0, 0, w, h};
  // Smooth scaling, as the renderer's linear filter would draw it.
  if (from->format->format != out->format->format || SDL_SoftStretchLinear(from, nullptr, out, &dst) != 0)
    SDL_BlitScaled(from, nullptr, out, &dst);
  SDL_SetSurfaceBlendMode(from, mode);
  SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer, out);
  SDL_FreeSurface(out);
  if (!copy) return nullptr;
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  scaled[key] = {copy, frameNumber};
  return copy;
}

void Renderer::SweepScaled() {
  for (auto it = scaled.begin(); it != scaled.end();) {
    if (it->second.lastFrame + 120 < frameNumber) {
      SDL_DestroyTexture(it->second.texture);
      it = scaled.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sliced.begin(); it != sliced.end();) {
    if (it->second.lastFrame + 120 < frameNumber) {
      SDL_DestroyTexture(it->second.texture);
      it = sliced.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = candidates.begin(); it != candidates.end();)
    it = it->second + 2 < frameNumber ? candidates.erase(it) : std::next(it);
  for (auto it = slicedCandidates.begin(); it != slicedCandidates.end();)
    it = it->second + 2 < frameNumber ? slicedCandidates.erase(it) : std::next(it);
  std::erase_if(turnedKept, [this](const auto& e) { return e.second.lastFrame + 120 < frameNumber; });
  // The target grown for a large turned picture (the wheel spinning) goes once it rests.
  if (turnTarget && lastTurnFrame + 120 < frameNumber) {
    SDL_DestroyTexture(turnTarget);
    turnTarget = nullptr;
    turned = {};
  }
}

void Renderer::BeginFrame() {
  ++frameNumber;
  drawsQueued = 0;
  AdoptDecoded(kUploadBudgetMs);
  if (frameNumber % 60 == 0) SweepScaled();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 24, 18, 40, 255);  // the letterbox bars
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_Rect canvas{static_cast<int>(std::floor(offX)), static_cast<int>(std::floor(offY)),
                  static_cast<int>(std::ceil(1080 * scale)), static_cast<int>(std::ceil(1920 * scale))};
  clips.clear();
  clips.push_back({canvas.x, canvas.y, canvas.w, canvas.h});
  SDL_RenderSetClipRect(renderer, &canvas);
}

void Renderer::EndFrame() {
  if (sdlWindow) SDL_RenderPresent(renderer);
}

// A GL driver drawing on the processor (llvmpipe) keeps each draw of a frame, binned by
// screen tile, until the frame is presented or read back: some 40 kB a draw, over 40 MB
// for a frame of every panel stacked (freed after, but the peak stays the process's).
// Handed over every kDrawsPerFlush draws, a frame holds a few megabytes of them; a frame
// of the play screen has fewer draws than that and is handed over as before, at its end.
// Handed-over draws still wait for the driver's threads, which on several cores fell
// behind a frame of many draws and held as much again: every kDrawsPerFinish draws the
// frame waits until they are drawn.
void Renderer::CountDraw() {
  if (!glFlush || ++drawsQueued % kDrawsPerFlush != 0) return;
  SDL_RenderFlush(renderer);
  if (drawsQueued % kDrawsPerFinish == 0 && glFinish)
    glFinish();
  else
    glFlush();
}

// The software renderer's texture of a picture, its pixels converted once, straight into
// the texture's own memory. The pre-scaled copies are made from those same pixels: a
// streaming texture of the software renderer keeps them in one place for its lifetime, so
// a surface over them stands in for a second copy of the picture.
SDL_Texture* Renderer::SoftwareTexture(SDL_Surface* surf) {
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surf->w, surf->h);
  if (!tex) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Surface* view = nullptr;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0)
    view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, surf->w, surf->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
  const bool copied = view && SDL_BlitSurface(surf, nullptr, view, nullptr) == 0;
  SDL_UnlockTexture(tex);
  if (!copied) {
    if (view) SDL_FreeSurface(view);
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  sources[tex] = {view, ++lastSerial};
  return tex;
}

void Renderer::ForgetTexture(SDL_Texture* tex) {
  turnedKept.erase(tex);
  auto src = sources.find(tex);
  if (src == sources.end()) return;
  const uint64_t serial = src->second.serial;
  SDL_FreeSurface(src->second.view);
  sources.erase(src);
  std::erase_if(scaled, [serial](const auto& e) {
    if (e.first.serial != serial) return false;
    SDL_DestroyTexture(e.second.texture);
    return true;
  });
  std::erase_if(sliced, [serial](const auto& e) {
    if (e.first.serial != serial) return false;
    SDL_DestroyTexture(e.second.texture);
    return true;
  });
  std::erase_if(candidates, [serial](const auto& e) { return e.first.serial == serial; });
  std::erase_if(slicedCandidates, [serial](const auto& e) { return e.first.serial == serial; });
}

bool Renderer::ReloadSprite(std::string_view path) {
  const std::string key(path);
  if (!sprites.count(key)) return false;
  res::DecodedPicture picture = res::DecodePicture(path, pictureScale);
  if (!picture.pixels) {
    tt::log::Warn("sprite \"{}\" could not be read again: {}", key, picture.error);
    return false;
  }
  return MakeSprite(key, picture, false) != nullptr;
}

const Sprite* Renderer::GetSprite(std::string_view path) {
  if (path.empty()) return nullptr;
  std::string key(path);
  if (auto it = sprites.find(key); it != sprites.end()) return &it->second;
  if (missing.count(key)) return nullptr;
  const auto started = std::chrono::steady_clock::now();
  // Decoded ahead (or being decoded: waited for), else decoded here.
  auto& ahead = res::DecodeAhead::Instance();
  std::optional<res::DecodedPicture> early = ahead.Take(key);
  if (early && early->pixels && early->scale != pictureScale) early.reset();
  res::DecodedPicture picture = early ? std::move(*early) : res::DecodePicture(path, pictureScale);
  if (!picture.pixels) {
    tt::log::Warn("sprite \"{}\" is missing or unreadable: {}", key, picture.error);
    missing.insert(key);
    return nullptr;
  }
  const Sprite* sprite = MakeSprite(key, picture, false);
  if (sprite && frameLog)
    frameLog->Note(early ? "decoded-ahead" : "decode", key,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  return sprite;
}

Color Renderer::DisabledColor(Color c) {
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  const float v = grey * 0.85f + 0.08f;
  return {v, v, v, c.a};
}

uint32_t Renderer::DisabledPixel(uint32_t argb) {
  const uint32_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  const uint32_t grey = (299 * r + 587 * g + 114 * b) / 1000;
  // Contrast halved around a light grey: dark outlines soften, bright faces dull.
  const uint32_t v = (grey * 55 + 178 * 45) / 100;
  return a << 24 | v << 16 | v << 8 | v;
}

const Sprite* Renderer::Look(const Sprite* sprite) {
  if (disabledDepth == 0 || !sprite || !sprite->path) return sprite;
  const std::string key = "\x01disabled:" + *sprite->path;
  if (auto it = sprites.find(key); it != sprites.end()) return &it->second;
  if (missing.count(key)) return sprite;
  const Sprite* grey = LoadDisabled(key, *sprite);
  return grey ? grey : sprite;
}

// The grey copy of a picture: its pixels at the sprite's scale, each greyed. Headless, they
// are the sprite's own, already decoded (a panel of locked cards opens without decoding each
// card a second time); a window's texture cannot be read, so the picture is decoded again.
// Its transparency is the picture's, so it is as opaque as the picture, and a one-colour
// picture stays one colour, greyed.
const Sprite* Renderer::LoadDisabled(const std::string& key, const Sprite& sprite) {
  const std::string& path = *sprite.path;
  res::DecodedPicture picture;
  SDL_Surface* argb = nullptr;
  if (auto src = sources.find(sprite.texture); src != sources.end()) {
    SDL_Surface* from = src->second.view;
    argb = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(from, &mode);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    if (argb && SDL_BlitSurface(from, nullptr, argb, nullptr) != 0) {
      SDL_FreeSurface(argb);
      argb = nullptr;
    }
    SDL_SetSurfaceBlendMode(from, mode);
    picture.width = sprite.width, picture.height = sprite.height, picture.scale = sprite.texScale;
    picture.opaque = sprite.opaque, picture.solid = sprite.solid, picture.pixel = sprite.pixel;
  }
  if (!argb) {
    picture = res::DecodePicture(path, pictureScale);
    argb = picture.pixels ? SDL_ConvertSurfaceFormat(picture.pixels, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  }
  if (!argb || SDL_LockSurface(argb) != 0) {
    tt::log::Warn("sprite \"{}\" has no disabled look: {}", path, picture.pixels ? SDL_GetError() : picture.error);
    if (argb) SDL_FreeSurface(argb);
    missing.insert(key);
    return nullptr;
  }
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) row[x] = DisabledPixel(row[x]);
  }
  SDL_UnlockSurface(argb);
  if (picture.pixels) SDL_FreeSurface(picture.pixels);
  picture.pixels = argb;
  picture.pixel = DisabledPixel(picture.pixel);
  return MakeSprite(key, picture, true);
}

const Sprite* Renderer::MakeSprite(const std::string& key, res::DecodedPicture& picture, bool disabled) {
  SDL_Surface* surf = picture.pixels;
  // A picture without transparent pixels (a background) is copied, not blended: in
  // the software renderer that halves its cost.
  SDL_Texture* tex = headless() ? SoftwareTexture(surf) : SDL_CreateTextureFromSurface(renderer, surf);
  if (!tex) {
    tt::log::Warn("sprite \"{}\" could not become a texture: {}", key, SDL_GetError());
    if (!sprites.count(key)) missing.insert(key);
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  Sprite s{tex, picture.width, picture.height, picture.opaque, picture.solid, picture.pixel};
  s.texScale = picture.scale;
  auto [it, fresh] = sprites.try_emplace(key, s);
  if (!fresh) {
    // Drawn at a larger size now: the sprite keeps its place, with the finer pixels.
    ForgetTexture(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    it->second = s;
    ++replacedSprites;
  }
  // The path a grey copy is decoded from again (a grey copy has none of its own).
  it->second.path = disabled ? nullptr : &it->first;
  return &it->second;
}

void Renderer::AdoptDecoded(double budgetMs) {
  auto& ahead = res::DecodeAhead::Instance();
  if (!ahead.enabled()) return;
  const auto started = std::chrono::steady_clock::now();
  for (;;) {
    auto next = ahead.Next();
    if (!next) return;
    auto& [key, picture] = *next;
    if (!picture.pixels || picture.scale != pictureScale) continue;  // a missing one is logged at its use
    if (auto it = sprites.find(key); it != sprites.end() && it->second.texScale >= picture.scale) continue;
    const auto t0 = std::chrono::steady_clock::now();
    if (MakeSprite(key, picture, false) && frameLog)
      frameLog->Note("upload", key,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() >= budgetMs)
      return;
  }
}

// A face of the UI font holds about half a megabyte; a change of its size takes a tenth
// of the time a new face takes to open. So a font file has a few faces, each set to a size
// in use: a text takes the face of its size, or the face used longest ago, set to its size.
TTF_Font* Renderer::GetFont(std::string_view path, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  std::string key(path);
  if (missing.count(key)) return nullptr;
  std::vector<FontFace>& faces = fonts[key];
  FontFace* pick = nullptr;
  for (FontFace& face : faces)
    if (face.pixelSize == pixelSize) pick = &face;
  if (!pick && faces.size() < facesPerFont) {
    const FontFile* bytes = GetFontFile(path);
    TTF_Font* font = bytes && bytes->data
                         ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, static_cast<int>(bytes->size)), 1, pixelSize)
                         : nullptr;
    if (!font) {
      if (missing.insert(key).second) tt::log::Warn("font \"{}\" is missing or unreadable", path);
      return nullptr;
    }
    pick = &faces.emplace_back(FontFace{font, pixelSize});
  }
  if (!pick) {
    pick = &*std::min_element(faces.begin(), faces.end(),
                              [](const FontFace& a, const FontFace& b) { return a.lastUse < b.lastUse; });
    if (TTF_SetFontSize(pick->font, pixelSize) != 0) {
      tt::log::Error("font \"{}\" could not take the size {}: {}", path, pixelSize, TTF_GetError());
      pick->pixelSize = 0;  // unknown now: set again at its next use
      return nullptr;
    }
    pick->pixelSize = pixelSize;
  }
  pick->lastUse = ++fontUses;
  return pick->font;
}

// The face reads its font file from memory: the bytes stay for as long as the face.
const Renderer::FontFile* Renderer::GetFontFile(std::string_view path) {
  std::string key(path);
  if (auto it = fontFiles.find(key); it != fontFiles.end()) return &it->second;
  FontFile bytes;
  if (auto file = res::Find(path, {".ttf", ".otf"})) bytes.data = SDL_LoadFile(file->c_str(), &bytes.size);
  if (bytes.size > static_cast<size_t>(INT32_MAX)) {
    SDL_free(bytes.data);
    bytes = {};
  }
  return &fontFiles.emplace(std::move(key), bytes).first->second;
}

void Renderer::Quad(SDL_Texture* tex, const Affine& world, Vec2 min, Vec2 size, float u0, float v0, float u1, float v1,
                    Color color, bool opaque) {
  if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
  CountDraw();
  SDL_Color c = ToSdl(color);
  if (world.IsAxisAligned() && world.a > 0 && world.d > 0) {
    // Unrotated: a plain copy is much faster in the software renderer.
    // Edges go to whole pixels, each on its own: quads that share an edge, like the
    // nine slices of a panel, then meet exactly, with no seam and no overlap between them.
    Vec2 p0 = CanvasToScreen(world.Apply({min.x, min.y + size.y}));
    Vec2 p1 = CanvasToScreen(world.Apply({min.x + size.x, min.y}));
    p0 = {std::round(p0.x), std::round(p0.y)};
    p1 = {std::round(p1.x), std::round(p1.y)};
    if (!OnAnyScreen(p0) || !OnAnyScreen(p1)) return;
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    if (!tex) {
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    bool copy = opaque && c.a == 255;
    // The software renderer scales slowly: a sprite drawn at a steady size is drawn
    // from a copy made at that size once, so its frames are plain copies; a size seen
    // once is stretched into the scratch texture.
    if (surface && src.x == 0 && src.y == 0 && src.w == tw && src.h == th) {
      float x0 = std::round(dst.x), y0 = std::round(dst.y);
      int w = static_cast<int>(std::round(dst.x + dst.w) - x0), h = static_cast<int>(std::round(dst.y + dst.h) - y0);
      SDL_Texture* from = tex;
      if (w != tw || h != th) from = ScaledCopy(tex, w, h);
      if (!from && (w != tw || h != th)) from = Stretched(tex, w, h);
      // A tinted or fading draw is blended by our own loop, to the values SDL's would give.
      const bool tinted = c.a != 255 || c.r != 255 || c.g != 255 || c.b != 255;
      if (from && !copy && tinted && DrawTinted(from, static_cast<int>(x0), static_cast<int>(y0), w, h, c)) return;
      if (from && from != tex) {
        SDL_SetTextureColorMod(from, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(from, c.a);
        SDL_SetTextureBlendMode(from, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect part{0, 0, w, h}, whole{static_cast<int>(x0), static_cast<int>(y0), w, h};
        SDL_RenderCopy(renderer, from, &part, &whole);
        return;
      }
    }
    if (copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, tex, &src, &dst);
    if (copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Vertex v[4];
  Vec2 corners[4] = {
      {min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, {min.x, min.y}};
  float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    Vec2 s = CanvasToScreen(world.Apply(corners[i]));
    if (!OnAnyScreen(s)) return;
    v[i].position = {s.x, s.y};
    v[i].color = c;
    v[i].tex_coord = {us[i], vs[i]};
  }
  if (tex && surface && DrawTurned(tex, v, c)) return;
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
}

void Renderer::DrawRect(const Sprite* sprite, const Affine& world, Vec2 min, Vec2 size, Color color,
                        const Border& border, float pixelsPerUnit, bool preserveAspect) {
  sprite = Look(sprite);
  color = Look(color);
  SDL_Texture* tex = sprite ? sprite->texture : nullptr;
  const bool opaque = sprite && sprite->opaque;
  if (sprite && sprite->solid && world.IsAxisAligned() && world.a > 0 && world.d > 0 && !preserveAspect) {
    FillSolid(*sprite, world, min, size, color);
    return;
  }
  if (!sprite || border.empty()) {
    if (sprite && preserveAspect && sprite->width > 0 && sprite->height > 0) {
      float aspect = static_cast<float>(sprite->width) / sprite->height;
      Vec2 s = size;
      if (s.x / s.y > aspect)
        s.x = s.y * aspect;
      else
        s.y = s.x / aspect;
      min = {min.x + (size.x - s.x) / 2, min.y + (size.y - s.y) / 2};
      size = s;
    }
    Quad(tex, world, min, size, 0, 0, 1, 1, color, opaque);
    return;
  }
  // Nine slices: corners keep their size, edges stretch one way, the centre both.
  float tw = static_cast<float>(sprite->width), th = static_cast<float>(sprite->height);
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  float l = border.left / ppu, r = border.right / ppu, t = border.top / ppu, b = border.bottom / ppu;
  // Borders shrink together when the rect is smaller than they are.
  float sx = (l + r) > size.x && (l + r) > 0 ? size.x / (l + r) : 1;
  float sy = (t + b) > size.y && (t + b) > 0 ? size.y / (t + b) : 1;
  l *= sx, r *= sx, t *= sy, b *= sy;
  float xs[4] = {min.x, min.x + l, min.x + size.x - r, min.x + size.x};
  float ys[4] = {min.y + size.y, min.y + size.y - t, min.y + b, min.y};  // top to bottom
  float us[4] = {0, border.left / tw, 1 - border.right / tw, 1};
  float vs[4] = {0, border.top / th, 1 - border.bottom / th, 1};
  if (surface && color.a > 0 && world.IsAxisAligned() && world.a > 0 && world.d > 0) {
    // The slices' rects on the output as Quad places each of them.
    SliceQuad quads[9];
    int count = 0;
    bool placed = true;
    for (int row = 0; row < 3 && placed; ++row)
      for (int col = 0; col < 3; ++col) {
        Vec2 mn{xs[col], ys[row + 1]};
        Vec2 sz{xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
        if (sz.x <= 0 || sz.y <= 0) continue;
        Vec2 p0 = CanvasToScreen(world.Apply({mn.x, mn.y + sz.y}));
        Vec2 p1 = CanvasToScreen(world.Apply({mn.x + sz.x, mn.y}));
        p0 = {std::round(p0.x), std::round(p0.y)};
        p1 = {std::round(p1.x), std::round(p1.y)};
        if (!OnAnyScreen(p0) || !OnAnyScreen(p1)) {
          placed = false;
          break;
        }
        if (p1.x <= p0.x || p1.y <= p0.y) continue;
        PixelRect src{static_cast<int>(std::lround(us[col] * sprite->width)),
                      static_cast<int>(std::lround(vs[row] * sprite->height)),
                      static_cast<int>(std::lround((us[col + 1] - us[col]) * sprite->width)),
                      static_cast<int>(std::lround((vs[row + 1] - vs[row]) * sprite->height))};
        if (src.w <= 0 || src.h <= 0) continue;
        quads[count++] = {src, PixelRect{static_cast<int>(p0.x), static_cast<int>(p0.y), static_cast<int>(p1.x - p0.x),
                                         static_cast<int>(p1.y - p0.y)}};
      }
    if (placed && (count == 0 || DrawSlicedCopy(*sprite, quads, count, color))) return;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Vec2 mn{xs[col], ys[row + 1]};
      Vec2 sz{xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      Quad(tex, world, mn, sz, us[col], vs[row], us[col + 1], vs[row + 1], color, opaque);
    }
}

void Renderer::DrawFilled(const Sprite* sprite, const Affine& world, Vec2 min, Vec2 size, Color color, float fill,
                          bool vertical) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  sprite = Look(sprite);
  color = Look(color);
  SDL_Texture* tex = sprite ? sprite->texture : nullptr;
  if (vertical)
    Quad(tex, world, min, {size.x, size.y * fill}, 0, 1 - fill, 1, 1, color);
  else
    Quad(tex, world, min, {size.x * fill, size.y}, 0, 0, fill, 1, color);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Affine& world, Vec2 min, Vec2 size, Color color) {
  Quad(texture, world, min, size, 0, 0, 1, 1, Look(color));
}

void Renderer::DrawMesh(const Sprite* sprite, const Affine& world, const std::vector<MeshVertex>& verts,
                        const std::vector<int>& indices, Color tint) {
  if (verts.empty() || indices.empty()) return;
  sprite = Look(sprite);
  std::vector<SDL_Vertex> out(verts.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    Vec2 s = CanvasToScreen(world.Apply(verts[i].position));
    Color c = Look(Color{verts[i].color.r * tint.r, verts[i].color.g * tint.g, verts[i].color.b * tint.b,
                         verts[i].color.a * tint.a});
    out[i].position = {s.x, s.y};
    out[i].color = ToSdl(c);
    out[i].tex_coord = {verts[i].uv.x, verts[i].uv.y};
  }
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= verts.size()) return;  // a bad mesh draws nothing
  CountDraw();
  SDL_RenderGeometry(renderer, sprite ? sprite->texture : nullptr, out.data(), static_cast<int>(out.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void Renderer::PushClip(const Affine& world, Vec2 min, Vec2 size) {
  Vec2 a = CanvasToScreen(world.Apply(min)), b = CanvasToScreen(world.Apply(min + size));
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  ClipRect top = clips.empty() ? ClipRect{0, 0, outW, outH} : clips.back();
  int nx0 = std::max(x0, top.x), ny0 = std::max(y0, top.y);
  int nx1 = std::min(x1, top.x + top.w), ny1 = std::min(y1, top.y + top.h);
  ClipRect c{nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
  clips.push_back(c);
  SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer, &r);
}

void Renderer::PopClip() {
  if (!clips.empty()) clips.pop_back();
  SetClip();
}

void Renderer::SetClip() {
  if (clips.empty()) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect r{clips.back().x, clips.back().y, clips.back().w, clips.back().h};
  SDL_RenderSetClipRect(renderer, &r);
}

// ---- A window's kept frames
// (A window's nine-slice stays nine quads: a copy of the slices stretched into a texture
// holds their filtered colours rounded to 8 bits, where GL blends them unrounded, so a few
// edge pixels would come out one level apart; and GL draws nine quads as quickly as one.)

bool Renderer::KeepWindowFrame() {
  if (outW <= 0 || outH <= 0) return false;
  if (!keptTexture || keptTextureW != outW || keptTextureH != outH) {
    if (keptTexture) SDL_DestroyTexture(keptTexture);
    keptTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, outW, outH);
    keptTextureW = keptTexture ? outW : 0, keptTextureH = keptTexture ? outH : 0;
    if (!keptTexture) return false;
    SDL_SetTextureBlendMode(keptTexture, SDL_BLENDMODE_NONE);
  }
  // Read back once: the frames after lay the texture and draw only what lies over it. The
  // pixels pass through a buffer of their own, not kept: the texture holds them.
  std::vector<uint32_t> pixels(static_cast<size_t>(outW) * outH);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), outW * 4) != 0 ||
      SDL_UpdateTexture(keptTexture, nullptr, pixels.data(), outW * 4) != 0) {
    keptW = keptH = 0;
    return false;
  }
  keptW = outW, keptH = outH;
  return true;
}

bool Renderer::RestoreWindowFrame() {
  if (!keptTexture || keptW != outW || keptH != outH || keptTextureW != outW || keptTextureH != outH) return false;
  SDL_RenderSetClipRect(renderer, nullptr);
  const SDL_Rect whole{0, 0, outW, outH};
  const bool ok = SDL_RenderCopy(renderer, keptTexture, &whole, &whole) == 0;
  SetClip();
  return ok;
}

bool Renderer::SavePng(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) tt::log::Error("screenshot {} failed: {}", path, SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tt
