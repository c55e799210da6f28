// The headless renderer's own drawing, beside SDL's software renderer: tinted and fading
// copies blended in a loop of ours, and one-off sizes stretched into a texture kept for it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/render/SoftBlend.h"

namespace tt {
namespace {

// A scratch texture's side grown to hold `needed`: by half again and to a multiple of 64
// at least, so a sprite that grows on every frame has it made again only a few times.
int Grown(int side, int needed) {
  if (needed <= side) return side;
  return std::min(4096, std::max(needed, side + side / 2) + 63) / 64 * 64;
}

// The largest side of a turned quad drawn through the target texture.
constexpr int kTurnedSide = 768;

}  // namespace

SDL_Texture* Renderer::CreateTexture(SDL_Surface* pixels) {
  if (!surface) return SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_Surface* argb = pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? pixels
                          : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* tex =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(tex);
    tex = nullptr;
  }
  if (argb != pixels) SDL_FreeSurface(argb);
  return tex;
}

Renderer::PixelView Renderer::Pixels(SDL_Texture* tex) {
  if (auto it = sources.find(tex); it != sources.end()) {
    const SDL_Surface* s = it->second.view;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return {};
    return {static_cast<const uint32_t*>(s->pixels), s->pitch, s->w, s->h};
  }
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888)
    return {};
  // The software renderer's streaming texture is a surface whose pixels stay in place:
  // locking it hands them out (after drawing what is queued from it) and copies nothing.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return {};
  SDL_UnlockTexture(tex);
  return {static_cast<const uint32_t*>(pixels), pitch, w, h};
}

bool Renderer::DrawTinted(SDL_Texture* tex, int x, int y, int w, int h, const SDL_Color& tint) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
  SDL_BlendMode mode;
  if (SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
  PixelView from = Pixels(tex);
  if (!from.pixels || from.w < w || from.h < h) return false;
  BlendOver(from.pixels, from.pitch, x, y, w, h, tint);
  return true;
}

void Renderer::BlendOver(const uint32_t* pixels, int pitch, int x, int y, int w, int h, const SDL_Color& tint) {
  // What SDL has drawn so far must be in the surface before these pixels go over it.
  SDL_RenderFlush(renderer);
  ClipRect clip = clips.empty() ? ClipRect{0, 0, outW, outH} : clips.back();
  int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  int x1 = std::min({x + w, clip.x + clip.w, surface->w}), y1 = std::min({y + h, clip.y + clip.h, surface->h});
  if (x1 <= x0 || y1 <= y0) return;
  const uint32_t* src =
      reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + (y0 - y) * pitch) + (x0 - x);
  uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y0 * surface->pitch) + x0;
  soft::BlendTinted(src, pitch, dst, surface->pitch, x1 - x0, y1 - y0, {tint.r, tint.g, tint.b, tint.a});
}

bool Renderer::DrawTurned(SDL_Texture* tex, const SDL_Vertex* corners, const SDL_Color& tint) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
  Uint32 format = 0;
  SDL_BlendMode mode;
  if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
    return false;
  // SDL puts a vertex at its position cut toward zero to a whole pixel; cut here, the
  // corners move by whole pixels into the target and land on the same pixels there.
  SDL_Vertex v[4];
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    v[i] = corners[i];
    v[i].position = {std::trunc(corners[i].position.x), std::trunc(corners[i].position.y)};
    v[i].color = {255, 255, 255, 255};
    minX = i ? std::min(minX, v[i].position.x) : v[i].position.x,
    maxX = i ? std::max(maxX, v[i].position.x) : v[i].position.x;
    minY = i ? std::min(minY, v[i].position.y) : v[i].position.y,
    maxY = i ? std::max(maxY, v[i].position.y) : v[i].position.y;
  }
  // Corners that cut to an upright rectangle are drawn by SDL as a copy of a rectangle,
  // which its own path does well.
  if (v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x && v[0].position.y == v[1].position.y &&
      v[2].position.y == v[3].position.y)
    return false;
  // Only a quad that is at least partly on the output, and no larger than the wheel on a
  // phone-sized output: the target and its copy cost memory.
  if (maxX < 0 || maxY < 0 || minX > outW || minY > outH || maxX - minX >= kTurnedSide || maxY - minY >= kTurnedSide)
    return false;
  const int x = static_cast<int>(minX), y = static_cast<int>(minY);
  const int w = static_cast<int>(maxX) - x + 1, h = static_cast<int>(maxY) - y + 1;
  // A sprite turned as it was on the frame before (the wheel at rest, redrawn under a
  // panel whose parts change) is laid from the texels turned then.
  const auto src = sources.find(tex);
  const bool sprite = src != sources.end();
  TurnedKey key{sprite ? src->second.serial : 0, {}, w, h};
  for (int i = 0; i < 4; ++i) {
    key.corner[i * 4 + 0] = v[i].position.x - minX, key.corner[i * 4 + 1] = v[i].position.y - minY;
    key.corner[i * 4 + 2] = v[i].tex_coord.x, key.corner[i * 4 + 3] = v[i].tex_coord.y;
  }
  if (sprite)
    if (auto it = turnedKept.find(tex); it != turnedKept.end() && it->second.key == key) {
      it->second.lastFrame = frameNumber;
      BlendOver(it->second.pixels.data(), w * 4, x, y, w, h, tint);
      return true;
    }
  int tw = 0, th = 0;
  if (turnTarget) SDL_QueryTexture(turnTarget, nullptr, nullptr, &tw, &th);
  if (tw < w || th < h) {
    if (turnTarget) SDL_DestroyTexture(turnTarget);
    tw = std::min(kTurnedSide, Grown(tw, w)), th = std::min(kTurnedSide, Grown(th, h));
    turnTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!turnTarget) return false;
    turned.resize(static_cast<size_t>(tw) * th);
  }
  for (SDL_Vertex& corner : v) corner.position = {corner.position.x - x, corner.position.y - y};
  Uint8 r, g, b, a;
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  lastTurnFrame = frameNumber;
  if (SDL_SetRenderTarget(renderer, turnTarget) != 0) return false;
  const SDL_Rect area{0, 0, w, h};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &area);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  bool ok = SDL_RenderGeometry(renderer, tex, v, 4, idx, 6) == 0 &&
            SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, turned.data(), w * 4) == 0;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, r, g, b);
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (!ok) return false;
  BlendOver(turned.data(), w * 4, x, y, w, h, tint);
  if (sprite) {
    // Kept for the next frame, packed at its own width; the buffer it had becomes the scratch.
    TurnedEntry& kept = turnedKept[tex];
    kept.key = key;
    kept.lastFrame = frameNumber;
    kept.pixels.resize(static_cast<size_t>(w) * h);
    std::copy(turned.begin(), turned.begin() + static_cast<std::ptrdiff_t>(w) * h, kept.pixels.begin());
  }
  return true;
}

bool Renderer::Scratch(int w, int h) {
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
  if (scratch && scratchView->w >= w && scratchView->h >= h) return true;
  int sw = Grown(scratchView ? scratchView->w : 0, w), sh = Grown(scratchView ? scratchView->h : 0, h);
  if (scratchView) SDL_FreeSurface(scratchView);
  if (scratch) SDL_DestroyTexture(scratch);
  scratchView = nullptr;
  scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
  void* pixels = nullptr;
  int pitch = 0;
  if (scratch && SDL_LockTexture(scratch, nullptr, &pixels, &pitch) == 0) {
    scratchView = SDL_CreateRGBSurfaceWithFormatFrom(pixels, sw, sh, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_UnlockTexture(scratch);
  }
  if (!scratchView) {
    if (scratch) SDL_DestroyTexture(scratch);
    scratch = nullptr;
    return false;
  }
  return true;
}

SDL_Texture* Renderer::Stretched(SDL_Texture* tex, int w, int h) {
  auto src = sources.find(tex);
  if (src == sources.end()) return nullptr;
  SDL_Surface* from = src->second.view;
  if (from->format->format != SDL_PIXELFORMAT_ARGB8888 || !Scratch(w, h)) return nullptr;
  // Locking draws whatever is still queued from the scratch texture before it is overwritten.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Rect dst{0, 0, w, h};
  const bool ok = pixels == scratchView->pixels && SDL_SoftStretchLinear(from, nullptr, scratchView, &dst) == 0;
  SDL_UnlockTexture(scratch);
  return ok ? scratch : nullptr;
}

void Renderer::FillSolid(const Sprite& sprite, const Affine& world, Vec2 min, Vec2 size, Color color) {
  if (size.x <= 0 || size.y <= 0 || color.a <= 0) return;
  CountDraw();
  // Placed as Quad places a picture: each edge rounded to a whole pixel on its own.
  Vec2 p0 = CanvasToScreen(world.Apply({min.x, min.y + size.y}));
  Vec2 p1 = CanvasToScreen(world.Apply({min.x + size.x, min.y}));
  p0 = {std::round(p0.x), std::round(p0.y)};
  p1 = {std::round(p1.x), std::round(p1.y)};
  constexpr float kFar = 1 << 24;
  if (!(std::fabs(p0.x) < kFar && std::fabs(p0.y) < kFar && std::fabs(p1.x) < kFar && std::fabs(p1.y) < kFar)) return;
  if (p1.x <= p0.x || p1.y <= p0.y) return;
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const soft::Tint tint{ch(color.r), ch(color.g), ch(color.b), ch(color.a)};
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) {
    // A window's renderer: the picture's colour times the tint, one fill.
    auto mul = [](uint32_t a, uint32_t b) { return static_cast<Uint8>(a * b / 255); };
    SDL_SetRenderDrawColor(renderer, mul((sprite.pixel >> 16) & 0xFF, tint.r), mul((sprite.pixel >> 8) & 0xFF, tint.g),
                           mul(sprite.pixel & 0xFF, tint.b), mul(sprite.pixel >> 24, tint.a));
    const SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    SDL_RenderFillRectF(renderer, &dst);
    return;
  }
  SDL_RenderFlush(renderer);
  ClipRect clip = clips.empty() ? ClipRect{0, 0, outW, outH} : clips.back();
  const int x = static_cast<int>(p0.x), y = static_cast<int>(p0.y), w = static_cast<int>(p1.x - p0.x),
            h = static_cast<int>(p1.y - p0.y);
  const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + w, clip.x + clip.w, surface->w}), y1 = std::min({y + h, clip.y + clip.h, surface->h});
  if (x1 <= x0 || y1 <= y0) return;
  uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y0 * surface->pitch) + x0;
  // An opaque picture at full alpha is copied, not blended: its tinted colour, laid as is.
  soft::FillTinted(sprite.pixel, dst, surface->pitch, x1 - x0, y1 - y0, tint);
}

bool Renderer::DrawSlicedCopy(const Sprite& sprite, const SliceQuad* quads, int count, Color color) {
  auto src = sources.find(sprite.texture);
  if (src == sources.end() || src->second.view->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_Surface* const from = src->second.view;
  int x0 = quads[0].dst.x, y0 = quads[0].dst.y, x1 = x0 + quads[0].dst.w, y1 = y0 + quads[0].dst.h;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, quads[i].dst.x), y0 = std::min(y0, quads[i].dst.y);
    x1 = std::max(x1, quads[i].dst.x + quads[i].dst.w), y1 = std::max(y1, quads[i].dst.y + quads[i].dst.h);
  }
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
  // A slice cut by the clip or the output's edge is stretched by SDL from a share of its
  // source: only a whole one is the same as its share of the copy.
  const ClipRect clip = clips.empty() ? ClipRect{0, 0, outW, outH} : clips.back();
  if (x0 < std::max(clip.x, 0) || y0 < std::max(clip.y, 0) || x1 > std::min(clip.x + clip.w, outW) ||
      y1 > std::min(clip.y + clip.h, outH))
    return false;
  SlicedKey key{src->second.serial, {}, count};
  for (int i = 0; i < count; ++i) {
    const SliceQuad& q = quads[i];
    int* r = key.rects + i * 8;
    r[0] = q.src.x, r[1] = q.src.y, r[2] = q.src.w, r[3] = q.src.h;
    r[4] = q.dst.x - x0, r[5] = q.dst.y - y0, r[6] = q.dst.w, r[7] = q.dst.h;
  }
  SDL_Texture* copy = nullptr;
  if (auto it = sliced.find(key); it != sliced.end()) {
    it->second.lastFrame = frameNumber;
    copy = it->second.texture;
  } else {
    // Only a nine-slice laid out the same on two frames running gets a copy of its own; one
    // seen once (a panel scaling in) is stretched into the scratch texture, to the same pixels.
    auto seen = slicedCandidates.find(key);
    const bool keep = seen != slicedCandidates.end() && seen->second + 1 >= frameNumber;
    if (keep)
      slicedCandidates.erase(seen);
    else
      slicedCandidates[key] = frameNumber;
    if (keep) {
      copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    } else if (Scratch(w, h)) {
      copy = scratch;
    }
    if (!copy) return false;
    void* pixels = nullptr;
    int pitch = 0;
    bool made = false;
    // Locking the scratch texture draws whatever is still queued from it before it is overwritten.
    if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0) {
      SDL_Surface* view = copy == scratch && pixels == scratchView->pixels
                              ? scratchView
                              : SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
      if (view) {
        const SDL_Rect area{0, 0, w, h};
        SDL_FillRect(view, &area, 0);
        SDL_BlendMode mode;
        SDL_GetSurfaceBlendMode(from, &mode);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        made = true;
        for (int i = 0; i < count && made; ++i) {
          SDL_Rect part{quads[i].src.x, quads[i].src.y, quads[i].src.w, quads[i].src.h},
              to{key.rects[i * 8 + 4], key.rects[i * 8 + 5], quads[i].dst.w, quads[i].dst.h};
          // The stretch SDL makes of each slice before it blends it: linear, from the
          // slice's own source pixels (a slice of its source's size is copied as it is).
          made = part.w == to.w && part.h == to.h ? SDL_BlitSurface(from, &part, view, &to) == 0
                                                  : SDL_SoftStretchLinear(from, &part, view, &to) == 0;
        }
        SDL_SetSurfaceBlendMode(from, mode);
        if (view != scratchView) SDL_FreeSurface(view);
      }
      SDL_UnlockTexture(copy);
    }
    if (!made) {
      if (copy != scratch) SDL_DestroyTexture(copy);
      return false;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    if (copy != scratch) sliced.emplace(key, ScaledEntry{copy, frameNumber});
  }
  const SDL_Color c{static_cast<Uint8>(std::clamp(color.r, 0.0f, 1.0f) * 255.0f + 0.5f),
                    static_cast<Uint8>(std::clamp(color.g, 0.0f, 1.0f) * 255.0f + 0.5f),
                    static_cast<Uint8>(std::clamp(color.b, 0.0f, 1.0f) * 255.0f + 0.5f),
                    static_cast<Uint8>(std::clamp(color.a, 0.0f, 1.0f) * 255.0f + 0.5f)};
  const bool opaqueCopy = sprite.opaque && c.a == 255;
  const bool tinted = c.a != 255 || c.r != 255 || c.g != 255 || c.b != 255;
  if (!opaqueCopy && tinted && DrawTinted(copy, x0, y0, w, h, c)) return true;
  SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(copy, c.a);
  SDL_SetTextureBlendMode(copy, opaqueCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect part{0, 0, w, h}, whole{x0, y0, w, h};
  SDL_RenderCopy(renderer, copy, &part, &whole);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return true;
}

bool Renderer::KeepFrame() {
  if (!surface) return KeepWindowFrame();
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return false;
  SDL_RenderFlush(renderer);
  const size_t row = static_cast<size_t>(surface->w) * 4;
  kept.resize(static_cast<size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(kept.data() + static_cast<size_t>(y) * surface->w,
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, row);
  keptW = surface->w, keptH = surface->h;
  return true;
}

bool Renderer::RestoreKeptFrame() {
  if (!surface) return RestoreWindowFrame();
  if (!surface || keptW != surface->w || keptH != surface->h || SDL_MUSTLOCK(surface)) return false;
  SDL_RenderFlush(renderer);
  const size_t row = static_cast<size_t>(surface->w) * 4;
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                kept.data() + static_cast<size_t>(y) * surface->w, row);
  return true;
}

}  // namespace tt
