#pragma once
// Drawing shared by the window and the headless backend: both draw through an SDL
// renderer (the headless one is SDL's software renderer on a surface). The canvas of
// 1080x1920 units is scaled to fit the output with letterboxing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Color;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace tt {
namespace res {
class DecodedPicture;
}

class FrameLog;

struct Sprite {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // no transparent pixel: drawn without blending
  // Every pixel the one colour `pixel` (ARGB): drawn as a fill of it, at any size and slicing.
  bool solid = false;
  uint32_t pixel = 0;
  const std::string* path = nullptr;  // the resource path it was loaded from
  // The texture's pixels over the picture's (width x height stays the picture's): below 1
  // where the picture was decoded at the size a small window draws it.
  float texScale = 1;
};

// A nine-slice border in the sprite's pixels: left, top, right, bottom.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

struct MeshVertex {
  Vec2 position;  // local space
  Color color;
  Vec2 uv;
};

class Renderer {
 public:
  // Makes a window of the given size (title "tiletray"); nullptr when no display.
  static std::unique_ptr<Renderer> CreateWindowed(int width, int height, std::string& error);
  // Draws into an off-screen surface with the software renderer.
  static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
  ~Renderer();

  int width() const { return outW; }
  int height() const { return outH; }
  bool headless() const { return surface != nullptr; }
  SDL_Window* window() const { return sdlWindow; }
  // Recomputes the canvas fit after the window changed size.
  void Resize(int width, int height);

  void BeginFrame();
  void EndFrame();  // shows the frame in a window

  // Canvas <-> output pixels.
  Vec2 CanvasToScreen(Vec2 p) const { return {offX + (p.x + 540.0f) * scale, offY + (960.0f - p.y) * scale}; }
  Vec2 ScreenToCanvas(Vec2 s) const { return {(s.x - offX) / scale - 540.0f, 960.0f - (s.y - offY) / scale}; }
  float canvasScale() const { return scale; }

  // A sprite by resource path ("Image/UI/btn_green"); nullptr when missing (logged once).
  const Sprite* GetSprite(std::string_view path);
  // The loaded sprite's picture decoded again from its file (art redrawn while the game
  // runs): the sprite keeps its place, with the new pixels. False when it is not loaded or
  // its file cannot be read now (it keeps the pixels it had).
  bool ReloadSprite(std::string_view path);
  // A face of the font file set to that size (nullptr when the font cannot be read): use it
  // before the next call, which may give it another size.
  TTF_Font* GetFont(std::string_view path, int pixelSize);
  // A texture of the pixels (a text's, say); the surface stays the caller's. Headless, it
  // is a texture whose pixels the renderer can read, so a tinted or fading draw of it
  // takes the renderer's own blending.
  SDL_Texture* CreateTexture(SDL_Surface* pixels);

  // Draws a sprite (or a plain colour when sprite is null) over the local rect.
  void DrawRect(const Sprite* sprite, const Affine& world, Vec2 min, Vec2 size, Color color, const Border& border = {},
                float pixelsPerUnit = 1, bool preserveAspect = false);
  // A horizontal or vertical share of a sprite (filled bars), fill 0..1 from the left or bottom.
  void DrawFilled(const Sprite* sprite, const Affine& world, Vec2 min, Vec2 size, Color color, float fill,
                  bool vertical);
  void DrawTexture(SDL_Texture* texture, const Affine& world, Vec2 min, Vec2 size, Color color);
  void DrawMesh(const Sprite* sprite, const Affine& world, const std::vector<MeshVertex>& verts,
                const std::vector<int>& indices, Color tint);

  void PushClip(const Affine& world, Vec2 min, Vec2 size);
  void PopClip();

  // The disabled look: while pushed, every draw is greyed and dimmed, sprites through a
  // grey copy of their own pixels (made once per sprite), colours and texts through their
  // grey. An action that cannot succeed now looks it, with no art of its own.
  void PushDisabledLook() { ++disabledDepth; }
  void PopDisabledLook() {
    if (disabledDepth > 0) --disabledDepth;
  }
  bool disabledLook() const { return disabledDepth > 0; }
  // A tint or plain colour as the disabled look draws it: its grey, a little flattened.
  static Color DisabledColor(Color c);
  // A sprite's ARGB pixel as the disabled look draws it: its grey, flattened towards a
  // light grey so the picture reads dimmed on any background.
  static uint32_t DisabledPixel(uint32_t argb);

  // The output as drawn so far, kept to stand for those draws in a later frame (the play
  // screen under its panels). Headless, the pixels are copied from the output;
  // in a window they are read back once into a texture the frames after copy from. False
  // when it cannot, or when nothing is kept at the output's size.
  bool CanKeepFrames() const { return renderer != nullptr; }
  bool KeepFrame();
  bool RestoreKeptFrame();
  void DropKeptFrame() { keptW = keptH = 0; }
  // Counts the sprites whose texture was replaced (decoded finer for a grown window): a
  // frame kept before draws them as they were.
  uint64_t spriteChanges() const { return replacedSprites; }

  // Makes textures of the pictures decoded ahead, until `budgetMs` of this frame are spent
  // (one at least when there are any). BeginFrame calls it with the frame's budget.
  void AdoptDecoded(double budgetMs);
  static constexpr double kUploadBudgetMs = 2;
  // The scale pictures are decoded at: the canvas's in a window smaller than the art,
  // otherwise (and always headless, whose pixels screenshots compare) full size.
  float decodeScale() const { return pictureScale; }

  // Each picture decoded from now on is noted in the log (nullptr: none).
  void SetFrameLog(FrameLog* log) { frameLog = log; }

  SDL_Renderer* sdl() const { return renderer; }
  bool SavePng(const std::string& path);

 private:
  Renderer() = default;
  void Fit();
  // opaque: the texture has no transparent pixel, so at full alpha it is copied, not blended.
  void Quad(SDL_Texture* tex, const Affine& world, Vec2 min, Vec2 size, float u0, float v0, float u1, float v1,
            Color color, bool opaque = false);
  SDL_Window* sdlWindow = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  int outW = 0, outH = 0;
  float scale = 1, offX = 0, offY = 0;
  FrameLog* frameLog = nullptr;
  // A window's GL draws are handed to the driver every so many (see CountDraw).
  void CountDraw();
  static constexpr int kDrawsPerFlush = 128, kDrawsPerFinish = 4 * kDrawsPerFlush;
  void (*glFlush)() = nullptr;  // a GL renderer's glFlush and glFinish, else none
  void (*glFinish)() = nullptr;
  int drawsQueued = 0;  // SDL draws of this frame
  std::unordered_map<std::string, Sprite> sprites;
  std::unordered_set<std::string> missing;
  struct FontFace {
    TTF_Font* font = nullptr;
    int pixelSize = 0;  // the size the face is set to
    long lastUse = 0;
  };
  static constexpr size_t facesPerFont = 4;
  std::unordered_map<std::string, std::vector<FontFace>> fonts;
  long fontUses = 0;
  struct FontFile {
    void* data = nullptr;  // SDL_LoadFile's buffer, freed with the renderer
    size_t size = 0;
  };
  std::unordered_map<std::string, FontFile> fontFiles;
  const FontFile* GetFontFile(std::string_view path);
  struct ClipRect {
    int x, y, w, h;
  };
  std::vector<ClipRect> clips;

  // The sprite, or its grey copy under the disabled look (nullptr stays nullptr).
  const Sprite* Look(const Sprite* sprite);
  Color Look(Color c) const { return disabledDepth > 0 ? DisabledColor(c) : c; }
  const Sprite* LoadDisabled(const std::string& key, const Sprite& sprite);
  int disabledDepth = 0;

  SDL_Texture* SoftwareTexture(SDL_Surface* surf);
  // A sprite of the decoded picture under the path (its texture replaced when the sprite is
  // there at a smaller scale); nullptr when no texture can be made of it.
  const Sprite* MakeSprite(const std::string& key, res::DecodedPicture& picture, bool disabled);
  float pictureScale = 1;
  uint64_t replacedSprites = 0;

  // Software drawing: sprites' pixels, and copies of them at sizes drawn again and again.
  // The copies are keyed by the serial number of the pixels they were made from, which no
  // later texture takes again, not by the texture's address, which a texture made after
  // one destroyed may be given.
  struct Source {
    SDL_Surface* view = nullptr;  // over the texture's pixels
    uint64_t serial = 0;
  };
  std::unordered_map<SDL_Texture*, Source> sources;
  uint64_t lastSerial = 0;
  // A sprite texture about to be destroyed: its pixels' view and every copy made of them go.
  void ForgetTexture(SDL_Texture* tex);
  SDL_Texture* ScaledCopy(SDL_Texture* tex, int w, int h);
  void SweepScaled();
  struct ScaledKey {
    uint64_t serial;
    int w, h;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
      return std::hash<uint64_t>()(k.serial) ^ (static_cast<size_t>(k.w) * 73856093u) ^
             (static_cast<size_t>(k.h) * 19349663u);
    }
  };
  struct ScaledEntry {
    SDL_Texture* texture = nullptr;
    long lastFrame = 0;
  };
  std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled;
  std::unordered_map<ScaledKey, long, ScaledKeyHash> candidates;
  long frameNumber = 0;

  // A texture's pixels as the software renderer holds them; empty when they cannot be read.
  struct PixelView {
    const uint32_t* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
  };
  PixelView Pixels(SDL_Texture* tex);
  // Lays the texture's top-left `to.w` x `to.h` pixels over the output at `to`, tinted,
  // within the clip; false when the texture's pixels cannot be read (SDL draws it then).
  bool DrawTinted(SDL_Texture* tex, int x, int y, int w, int h, const SDL_Color& tint);
  // The sprite stretched to w x h in the top-left corner of a texture used again for every
  // such draw: a size seen once (a sprite whose size animates) is stretched there instead
  // of in SDL's scaled copy, which makes and frees two surfaces on every draw.
  SDL_Texture* Stretched(SDL_Texture* tex, int w, int h);
  // The scratch texture, at least w x h, and a surface over its pixels; false when it cannot be made.
  bool Scratch(int w, int h);
  SDL_Texture* scratch = nullptr;
  SDL_Surface* scratchView = nullptr;  // over the scratch texture's pixels
  // A turned quad: SDL lays its triangles' texels, unblended, into a target texture (its
  // quick path), and our loop blends them over the output; SDL's own blending of turned
  // triangles goes pixel by pixel through its generic path. False when it cannot.
  bool DrawTurned(SDL_Texture* tex, const SDL_Vertex* corners, const SDL_Color& tint);
  void BlendOver(const uint32_t* pixels, int pitch, int x, int y, int w, int h, const SDL_Color& tint);
  // A one-colour picture over the local rect: one fill of the output, as its pixels would
  // have been laid (or SDL's fill in a window).
  void FillSolid(const Sprite& sprite, const Affine& world, Vec2 min, Vec2 size, Color color);
  // A nine-slice drawn from one texture made at its size on the output: the slices are
  // stretched into it once, as each draw stretched them before. False when it cannot
  // (not headless, turned, partly clipped): the slices are drawn one by one then.
  struct PixelRect {
    int x, y, w, h;
  };
  struct SliceQuad {
    PixelRect src, dst;  // dst on the output, whole pixels
  };
  bool DrawSlicedCopy(const Sprite& sprite, const SliceQuad* quads, int count, Color color);
  bool KeepWindowFrame();
  bool RestoreWindowFrame();
  void SetClip();  // the top clip, or none, on the SDL renderer
  struct SlicedKey {
    uint64_t serial;
    int rects[9 * 8];  // each slice's source rect and its place within the copy
    int count;
    bool operator==(const SlicedKey& o) const {
      if (serial != o.serial || count != o.count) return false;
      for (int i = 0; i < count * 8; ++i)
        if (rects[i] != o.rects[i]) return false;
      return true;
    }
  };
  struct SlicedKeyHash {
    size_t operator()(const SlicedKey& k) const {
      size_t h = std::hash<uint64_t>()(k.serial);
      for (int i = 0; i < k.count * 8; ++i) h = h * 1099511628211ull ^ static_cast<size_t>(k.rects[i]);
      return h;
    }
  };
  std::unordered_map<SlicedKey, ScaledEntry, SlicedKeyHash> sliced;
  // Nine-slices drawn once at their place, by the frame: one drawn at the same place on the
  // next frame gets a copy; one whose size animates is stretched into the scratch texture.
  std::unordered_map<SlicedKey, long, SlicedKeyHash> slicedCandidates;
  std::vector<uint32_t> kept;          // the kept frame's pixels, rows packed
  SDL_Texture* keptTexture = nullptr;  // a window's: the kept pixels
  int keptTextureW = 0, keptTextureH = 0;
  int keptW = 0, keptH = 0;
  SDL_Texture* turnTarget = nullptr;
  std::vector<uint32_t> turned;  // the target's pixels read back
  // Each sprite's texels as last turned, with the corners and texture coordinates they were
  // turned to (relative to their box) and the box's size.
  struct TurnedKey {
    uint64_t serial = 0;
    float corner[16] = {};
    int w = 0, h = 0;
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedEntry {
    TurnedKey key;
    std::vector<uint32_t> pixels;
    long lastFrame = 0;
  };
  std::unordered_map<SDL_Texture*, TurnedEntry> turnedKept;
  long lastTurnFrame = 0;  // the frame the target was last drawn into
};

}  // namespace tt
