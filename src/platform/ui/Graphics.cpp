#include "platform/ui/Graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/res/Resources.h"
#include "platform/ui/Element.h"

namespace tt {

void MixFloat(uint64_t& hash, float value) { MixWord(hash, std::bit_cast<uint32_t>(value)); }
void MixColor(uint64_t& hash, Color c) {
  MixFloat(hash, c.r), MixFloat(hash, c.g), MixFloat(hash, c.b), MixFloat(hash, c.a);
}
void MixText(uint64_t& hash, const std::string& text) { MixWord(hash, std::hash<std::string>()(text) ^ text.size()); }

// ---- Image

bool Image::MixDrawState(uint64_t& hash) const {
  MixText(hash, spritePath);
  MixColor(hash, color);
  MixWord(hash, static_cast<uint64_t>(type) | (fillVertical ? 16 : 0) | (preserveAspect ? 32 : 0));
  MixFloat(hash, border.left), MixFloat(hash, border.top), MixFloat(hash, border.right), MixFloat(hash, border.bottom);
  MixFloat(hash, pixelsPerUnit), MixFloat(hash, fillAmount);
  return true;
}

void Image::SetSprite(std::string path) {
  if (path == spritePath) return;
  spritePath = std::move(path);
  dirty = true;
}

void Image::SetNativeSize() {
  if (auto size = res::ImageSize(spritePath)) element()->SetSize(*size);
}

void Image::Draw(Renderer& r, const Affine& world, const Element& e) {
  if (dirty || cachedFor != &r) {
    cached = r.GetSprite(spritePath);
    large = nullptr;
    largeLooked = false;
    cachedFor = &r;
    dirty = false;
  }
  // An image whose sprite is missing draws nothing (it still takes hits), so a lost
  // file shows as a gap, not as a block of colour.
  if (!cached && !spritePath.empty()) return;
  Vec2 mn = e.RectMin(), sz = e.size();
  switch (type) {
    case Type::Simple: {
      const Sprite* sprite = cached;
      if (cached && !cached->solid && cached->width > 0 && cached->height > 0) {
        // The output pixels the rect covers over the picture's: above 1, the picture is
        // stretched, and its larger copy (if any) keeps the draw sharp.
        const float s = r.canvasScale();
        const float w = std::hypot(world.a, world.b) * sz.x * s / static_cast<float>(cached->width);
        const float h = std::hypot(world.c, world.d) * sz.y * s / static_cast<float>(cached->height);
        if ((preserveAspect ? std::min(w, h) : std::max(w, h)) > 1.01f) {
          if (!largeLooked) {
            largeLooked = true;
            const std::string path = spritePath + kLargeSuffix;
            if (res::ImageSize(path)) large = r.GetSprite(path);
          }
          if (large) sprite = large;
        }
      }
      r.DrawRect(sprite, world, mn, sz, color, {}, 1, preserveAspect);
      break;
    }
    case Type::Sliced: r.DrawRect(cached, world, mn, sz, color, border, pixelsPerUnit); break;
    case Type::Filled: r.DrawFilled(cached, world, mn, sz, color, fillAmount, fillVertical); break;
  }
}

// ---- Text

bool Text::MixDrawState(uint64_t& hash) const {
  MixText(hash, content);
  MixText(hash, font);
  MixColor(hash, color);
  MixColor(hash, shadowColor);
  MixFloat(hash, fontSize), MixFloat(hash, shadowOffset.x), MixFloat(hash, shadowOffset.y);
  MixFloat(hash, minFontSize);
  MixWord(hash, static_cast<uint64_t>(alignment) | (wrap ? 16 : 0) | (bestFit ? 32 : 0) | (clipOverflow ? 64 : 0) |
                    (keepEnd ? 128 : 0));
  return true;
}

Text::Text() { raycastTarget = false; }

Text::~Text() { Release(); }

void Text::Release() {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}

void Text::SetText(std::string t) { content = std::move(t); }

void Text::Draw(Renderer& r, const Affine& world, const Element& e) {
  if (content.empty()) drawn = {0, 0};
  if (content.empty() || color.a <= 0) return;
  Vec2 sz = e.size(), mn = e.RectMin();
  float s = r.canvasScale();
  // Text is rasterised at output resolution so it stays sharp at any window size.
  int px = std::max(4, static_cast<int>(std::lround(fontSize * s)));
  int wrapPx = wrap ? std::max(1, static_cast<int>(sz.x * s)) : 0;
  // The smallest size best fit goes to: a readable floor, never above the size asked for.
  // The floor is 8 output pixels from the 540-wide window up; in a smaller one the canvas
  // itself is drawn smaller, and the floor with it (the same 16 canvas units), so a text
  // keeps within the rect it fits at 540 wide instead of running past it.
  const int readablePx = s >= 0.5f ? 8 : std::max(5, static_cast<int>(std::lround(16 * s)));
  int floorPx = std::min(px, std::max(readablePx, static_cast<int>(std::lround(minFontSize * s))));
  if (!texture || renderedText != content || renderedPx != px || renderedWrap != wrapPx || renderedFont != font ||
      renderedFloor != floorPx || renderedFor != &r) {
    Release();
    renderedFor = &r;
    renderedText = content;
    renderedWrap = wrapPx;
    renderedFont = font;
    int usePx = px;
    SDL_Surface* surf = nullptr;
    for (int attempt = 0; attempt < 12; ++attempt) {
      TTF_Font* f = r.GetFont(font, usePx);
      if (!f) break;
      int col = static_cast<int>(alignment) % 3;
      TTF_SetFontWrappedAlign(f, col == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : col == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                            : TTF_WRAPPED_ALIGN_RIGHT);
      SDL_Color white{255, 255, 255, 255};
      surf = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, content.c_str(), white, static_cast<Uint32>(wrapPx))
                        : TTF_RenderUTF8_Blended(f, content.c_str(), white);
      if (!surf || !bestFit) break;
      // Up to an output pixel over is let through, no more than 2 canvas units in a small window.
      const float slackPx = std::min(1.0f, 2 * s);
      if ((surf->w <= sz.x * s + slackPx && surf->h <= sz.y * s + slackPx) || usePx <= floorPx) break;
      SDL_FreeSurface(surf);
      surf = nullptr;
      usePx = std::max(floorPx, usePx * 85 / 100);
    }
    renderedPx = px;
    renderedFloor = floorPx;
    if (!surf) return;
    texture = r.CreateTexture(surf);
    texW = surf->w;
    texH = surf->h;
    SDL_FreeSurface(surf);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  if (!texture) return;
  float w = texW / s, h = texH / s;
  drawn = {w, h};
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = col == 0 ? mn.x : col == 1 ? mn.x + (sz.x - w) / 2 : mn.x + sz.x - w;
  const bool cut = clipOverflow && w > sz.x + 1 / s;
  // Text wider than its rect starts at its left edge, or ends at its right one.
  if (cut) x = keepEnd ? mn.x + sz.x - w : mn.x;
  float y = row == 0 ? mn.y + sz.y - h : row == 1 ? mn.y + (sz.y - h) / 2 : mn.y;
  // Snap to whole output pixels so glyphs are not resampled.
  Vec2 origin = world.Apply({x, y});
  if (world.IsAxisAligned() && world.a == 1 && world.d == 1) {
    Vec2 sp = r.CanvasToScreen(origin);
    Vec2 snapped = r.ScreenToCanvas({std::round(sp.x), std::round(sp.y)});
    x += snapped.x - origin.x;
    y += snapped.y - origin.y;
  }
  // Cut at the sides only: a tall font keeps its ascenders, descenders and shadow.
  if (cut) r.PushClip(world, {mn.x, std::min(mn.y, y) - 8}, {sz.x, std::max(sz.y, h) + 16});
  if (shadowColor.a > 0) {
    Color sc = shadowColor;
    sc.a *= color.a;
    r.DrawTexture(texture, world, {x + shadowOffset.x, y + shadowOffset.y}, {w, h}, sc);
  }
  r.DrawTexture(texture, world, {x, y}, {w, h}, color);
  if (cut) r.PopClip();
}

// ---- Mesh

bool Mesh::MixDrawState(uint64_t& hash) const {
  MixText(hash, texture);
  MixColor(hash, color);
  for (const MeshVertex& v : vertices) {
    MixFloat(hash, v.position.x), MixFloat(hash, v.position.y), MixFloat(hash, v.uv.x), MixFloat(hash, v.uv.y);
    MixColor(hash, v.color);
  }
  for (int i : triangles) MixWord(hash, static_cast<uint32_t>(i));
  return true;
}

void Mesh::Draw(Renderer& r, const Affine& world, const Element& /*e*/) {
  r.DrawMesh(texture.empty() ? nullptr : r.GetSprite(texture), world, vertices, triangles, color);
}

bool Mesh::HitTest(Vec2 p) const {
  // A point hits the mesh when it lies inside one of its triangles.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0) continue;
    size_t n = vertices.size();
    if (static_cast<size_t>(ia) >= n || static_cast<size_t>(ib) >= n || static_cast<size_t>(ic) >= n) continue;
    Vec2 a = vertices[ia].position, b = vertices[ib].position, c = vertices[ic].position;
    auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    float d1 = cross(p, a, b), d2 = cross(p, b, c), d3 = cross(p, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return !hitFilter || hitFilter(p);
  }
  return false;
}

}  // namespace tt
