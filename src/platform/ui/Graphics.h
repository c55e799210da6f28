#pragma once
// Graphics: Image (simple, sliced, filled), Text, a custom Mesh, and the looping sprite
// animation.
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Component.h"

struct SDL_Texture;

namespace tt {

// A running 64-bit FNV-1a of the words a drawing depends on.
inline void MixWord(uint64_t& hash, uint64_t word) { hash = (hash ^ word) * 1099511628211ull; }
void MixFloat(uint64_t& hash, float value);
void MixColor(uint64_t& hash, Color c);
void MixText(uint64_t& hash, const std::string& text);

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  const char* TypeName() const override { return "Image"; }
  void Draw(Renderer& r, const Affine& world, const Element& e) override;
  bool MixDrawState(uint64_t& hash) const override;

  void SetSprite(std::string path);
  const std::string& sprite() const { return spritePath; }
  // Sizes the element to the sprite's pixels (one pixel per canvas unit).
  void SetNativeSize();
  // The suffix of a picture's copy at twice its pixels. A simple image drawn larger than
  // its picture's pixels (art sized for 540x960, drawn at 1080x1920) draws that copy where
  // one is shipped; where the picture's pixels suffice it draws the picture itself.
  static constexpr const char* kLargeSuffix = "@2x";

  Type type = Type::Simple;
  Border border;            // Sliced
  float pixelsPerUnit = 1;  // Sliced borders: sprite pixels per canvas unit
  float fillAmount = 1;     // Filled
  bool fillVertical = false;
  bool preserveAspect = false;

 private:
  std::string spritePath;
  const Sprite* cached = nullptr;
  // The picture's copy at twice its pixels (`<path>@2x`), for a simple image drawn larger
  // than the picture: looked for once, at the first such draw.
  const Sprite* large = nullptr;
  bool largeLooked = false;
  const Renderer* cachedFor = nullptr;
  bool dirty = true;
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  const char* TypeName() const override { return "Text"; }
  void Draw(Renderer& r, const Affine& world, const Element& e) override;
  bool MixDrawState(uint64_t& hash) const override;

  void SetText(std::string t);
  const std::string& text() const { return content; }
  // The size the text was last drawn at, in the element's units ({0, 0} before its first
  // draw or when empty): wider or taller than the rect when it runs past it.
  Vec2 drawnSize() const { return drawn; }

  std::string font = "Fonts/UI-Bold";
  float fontSize = 40;  // canvas units
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  // Shrinks the font until the text fits the rect (counters, long messages).
  bool bestFit = false;
  // Best fit shrinks no further than this (canvas units; 0: to 8 output pixels, or 16
  // canvas units in a window under 540 wide).
  float minFontSize = 0;
  // Text wider than the rect is cut at its edges instead of drawn past them; keepEnd shows
  // its end (an input field's caret), else its start.
  bool clipOverflow = false;
  bool keepEnd = false;
  Color shadowColor{0, 0, 0, 0};  // drawn under the text when its alpha is above 0
  Vec2 shadowOffset{0, -3};

 private:
  void Release();
  std::string content;
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  Vec2 drawn{0, 0};
  std::string renderedText;
  int renderedPx = 0, renderedWrap = 0, renderedFloor = 0;
  std::string renderedFont;
  const Renderer* renderedFor = nullptr;
};

// Vertices, colours, UVs and triangles in the element's local space.
class Mesh : public Graphic {
 public:
  const char* TypeName() const override { return "Mesh"; }
  void Draw(Renderer& r, const Affine& world, const Element& e) override;
  bool MixDrawState(uint64_t& hash) const override;
  bool HitTest(Vec2 local) const override;

  std::vector<MeshVertex> vertices;
  std::vector<int> triangles;
  std::string texture;  // optional sprite path
};

}  // namespace tt
