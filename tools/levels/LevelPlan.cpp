/*
 * Holds the plan of every numbered layout and builds one on request. A plan is a recipe, a
 * function that replays building steps on an empty LayoutBuilder, plus a number of kinds. Story
 * recipes are written out by hand, while the pool's are found by trying shapes against stacking
 * styles and keeping those that fit the size limits. PlannedLayout picks the recipe by number,
 * runs it, lets the builder finish the level and caps the kinds.
 */
#include "levels/LevelPlan.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/LayoutBuilder.h"
#include "levels/Shapes.h"

namespace {

using Recipe = std::function<void(LayoutBuilder&)>;

struct Planned {
  Recipe build;
  int typeCount;
};

const Mask& S(const char* name) { return ShapeMask(name); }

// A base layer and pyramid steps over it.
Recipe Pyramid(Mask base, int steps) {
  // The recipes are kept in static tables and run long after this call returns, so they capture by
  // value; a reference to base would dangle. A full 4x3 base with one step gives 12 + 6 = 18
  // tiles.
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    for (int i = 0; i < steps; ++i) b.PyramidStep();
  };
}

// The base repeated, each layer half a tile off the one below, back and forth.
Recipe Zigzag(Mask base, int layers, int dx, int dy) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    // Each shift is relative to the layer just below, so +dx then -dx brings the third layer back
    // over the first. The layer count includes the base, hence the start at 1.
    for (int i = 1; i < layers; ++i) b.Shifted(i % 2 ? dx : -dx, i % 2 ? dy : -dy);
  };
}

// The base repeated, each layer half a tile further the same way: a leaning stack.
Recipe Lean(Mask base, int layers, int dx, int dy, int support = 1) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    // The shifts add up: with dx 1 the third layer stands a whole tile from the base.
    for (int i = 1; i < layers; ++i) b.Shifted(dx, dy, support);
  };
}

// The base and shrinking layers over it, each moved by (dx, dy) half tiles.
Recipe Erode(Mask base, int layers, int dx, int dy) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    for (int i = 1; i < layers; ++i) b.Eroded(dx, dy);
  };
}

// Two pictures, the second laid over the first half a tile off.
Recipe Over(Mask base, Mask top, int dx, int dy, int extraSteps = 0) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    // The second mask is centred on the origin before its shift, whatever the first one's size;
    // its tiles with nothing beneath them are dropped.
    b.Layer(top, dx, dy);
    for (int i = 0; i < extraSteps; ++i) b.PyramidStep();
  };
}

// The story levels 1 … 35.
const std::vector<Planned>& Story() {
  // The position decides the level: entry k - 1 is level k, so inserting a line renumbers all that
  // follow.
  static const std::vector<Planned> story = {
      /* 1 */ {[](LayoutBuilder& b) { b.Layer(Rect(3, 3)); }, 3},
      /* 2 */ {Pyramid(Rect(4, 3), 1), 3},
      /* 3 */ {Pyramid(Rect(4, 4), 1), 4},
      /* 4 */ {Pyramid(Rect(5, 4), 1), 5},
      /* 5 */ {Pyramid(Rect(5, 5), 1), 9},
      /* 6 */ {Pyramid(Rect(5, 5), 2), 9},
      /* 7 */ {Zigzag(Rect(5, 4), 3, 1, 1), 9},
      /* 8 */ {Pyramid(S("diamond"), 2), 10},
      /* 9 */ {Pyramid(Rect(6, 5), 2), 11},
      /* 10 */ {Pyramid(Rect(5, 4), 1), 8},
      /* 11 */ {Pyramid(S("heart"), 2), 13},
      /* 12 */ {Zigzag(Rect(6, 5), 3, 1, 1), 13},
      /* 13 */ {Pyramid(Rect(6, 6), 3), 12},
      /* 14 */ {Erode(S("plus"), 3, 0, 1), 17},
      /* 15 */ {Pyramid(Rect(5, 5), 2), 9},
      /* 16 */ {Zigzag(S("ring"), 3, 1, 0), 15},
      /* 17 */ {Pyramid(Rect(7, 6), 3), 13},
      /* 18 */ {Lean(Rect(6, 5), 3, 1, -1), 13},
      /* 19 */ {Pyramid(S("oval"), 3), 15},
      /* 20 */ {Pyramid(S("diamond"), 2), 9},
      /* 21 */ {Zigzag(S("butterfly"), 3, 1, 1), 16},
      /* 22 */ {Pyramid(Rect(7, 7), 3), 15},
      /* 23 */ {Erode(S("oval"), 4, 1, 1), 17},
      /* 24 */ {Zigzag(S("thickRing"), 4, 1, 0), 19},
      /* 25 */ {Pyramid(Rect(6, 5), 2), 11},
      /* 26 */ {Pyramid(Rect(8, 7), 4), 15},
      /* 27 */ {Zigzag(S("cat"), 4, 1, 1), 15},
      /* 28 */ {Lean(Rect(7, 6), 4, 1, -1), 17},
      /* 29 */ {Pyramid(S("wideDiamond"), 3), 15},
      /* 30 */ {Zigzag(S("heart"), 3, 1, 1), 14},
      /* 31 */ {Pyramid(Rect(8, 8), 4), 17},
      /* 32 */ {Zigzag(S("frame"), 4, 1, 1), 18},
      /* 33 */ {Erode(S("bigSquare"), 4, 1, 1), 23},
      /* 34 */ {Zigzag(Rect(7, 7), 4, 1, 1), 20},
      /* 35 */ {Pyramid(S("bigSquare"), 5), 16},
  };
  return story;
}

// The ways the pool stacks a shape.
Recipe PoolStyle(const Mask& m, int style) {
  static const Mask cap = {"..#..", ".###.", "#####", ".###.", "..#.."};
  switch (style) {
    case 0: return Zigzag(m, 3, 1, 1);
    case 1: return Lean(m, 3, 1, -1);
    case 2: return Zigzag(m, 4, 1, 0);
    case 3: return Erode(m, 3, 0, 1);
    case 4: return Pyramid(m, 3);
    case 5: return Zigzag(m, 4, 0, 1);
    case 6: return Over(m, m, 1, 1, 0);
    // Four layers: the shape, its shifted copy, the small cap at the centre, and the cap shifted.
    // The capture copies the shape although m is a reference; cap is static and needs no capture.
    default: return [=](LayoutBuilder& b) { b.Layer(m).Shifted(1, 1).Layer(cap, 0, 0).Shifted(1, -1); };
  }
}
// Must equal the number of cases above, default included. A larger count would reach default twice
// and let a shape repeat a style.
inline constexpr int PoolStyles = 8;
inline constexpr std::size_t PoolSize = 100;
// Both limits are inclusive and apply before Finish trims to triples, so a finished layout can be
// a few tiles smaller.
inline constexpr std::size_t PoolMinTiles = 60, PoolMaxTiles = 210;
inline constexpr int PoolMinLayers = 3;

// The endless pool 36 … 135: the shapes in turn, each in the next way of stacking that
// gives a layout of a playable size, no shape twice in the same way.
const std::vector<Recipe>& Pool() {
  static const std::vector<Recipe> pool = [] {
    std::vector<Recipe> p;
    const std::vector<std::string> shapes = {
        "triangle",  "diamond", "ring",     "thickRing", "frame",       "heart",     "cat",         "fish",
        "butterfly", "rabbit",  "owl",      "turtle",    "crab",        "bird",      "letterT",     "letterH",
        "letterX",   "letterO", "letterL",  "letterU",   "letterA",     "letterE",   "letterZ",     "letterS",
        "letterM",   "plus",    "star",     "arrow",     "tree",        "house",     "crown",       "cup",
        "hourglass", "smiley",  "moon",     "checker",   "stripes",     "columns",   "towers",      "bridge",
        "anchor",    "key",     "umbrella", "oval",      "wideDiamond", "bigSquare", "tallTriangle"};
    std::vector<std::vector<bool>> used(shapes.size(), std::vector<bool>(PoolStyles, false));
    // Runs on from shape to shape instead of restarting: if the first shape takes style 0, the
    // second begins at style 1, which varies neighbouring layouts.
    int style = 0;
    for (int pass = 0; pass < PoolStyles && p.size() < PoolSize; ++pass) {
      for (std::size_t s = 0; s < shapes.size() && p.size() < PoolSize; ++s) {
        const Mask& m = ShapeMask(shapes[s]);
        // Eight tries visit each style once. If none fits, style has advanced by a full cycle and
        // the shape is left out of this pass.
        for (int tries = 0; tries < PoolStyles; ++tries, ++style) {
          int st = style % PoolStyles;
          if (used[s][static_cast<std::size_t>(st)]) continue;
          Recipe r = PoolStyle(m, st);
          LayoutBuilder b;
          r(b);
          // The size is known only after stacking, so the recipe is run on a scratch builder and
          // then stored to be run again.
          if (b.Size() < PoolMinTiles || b.Size() > PoolMaxTiles || b.Layers() < PoolMinLayers) continue;
          used[s][static_cast<std::size_t>(st)] = true;
          // The position here fixes the layout number, so changing the shapes, their order, the
          // styles or the limits can renumber the pool and part it from its kinds.
          p.push_back(r);
          // The break skips the loop's own increment; without this the next shape would start with
          // the style just used.
          ++style;
          break;
        }
      }
    }
    if (p.size() < PoolSize) throw std::logic_error("the shapes give fewer than 100 pool layouts");
    return p;
  }();
  return pool;
}

// "typeCount" of the pool layouts, 36 … 135, chosen with `tiletray-levels calibrate`.
const std::vector<int>& PoolKinds() {
  // Matched to the pool by position, the first entry being layout 36. The lookup isn't
  // bounds-checked, so the table must be as long as the pool.
  static const std::vector<int> kinds = {
      11, 15, 13, 16, 19, 14, 17, 16, 17, 15, 18, 12, 16, 11, 14, 15, 15, 16, 13, 15, 16, 17, 18, 16, 16,
      15, 15, 14, 13, 15, 16, 17, 17, 14, 12, 15, 15, 15, 15, 12, 14, 12, 14, 17, 14, 21, 16, 12, 11, 14,
      18, 19, 14, 15, 16, 18, 16, 14, 15, 14, 14, 16, 15, 13, 14, 14, 17, 15, 16, 17, 18, 17, 13, 14, 13,
      15, 17, 15, 15, 15, 17, 15, 14, 16, 16, 18, 13, 13, 12, 12, 17, 16, 26, 16, 13, 15, 18, 17, 15, 15,
  };
  return kinds;
}

}  // namespace

LevelData PlannedLayout(int k) {
  if (k < 1 || k > PlannedLayoutCount) throw std::out_of_range("no layout " + std::to_string(k));
  LayoutBuilder builder;
  int typeCount = 0;
  // The pool is built only when a number above 35 is first asked for; 36 maps to index 0 in both
  // tables.
  if (k <= 35) {
    const Planned& plan = Story()[static_cast<std::size_t>(k - 1)];
    plan.build(builder);
    typeCount = plan.typeCount;
  } else {
    Pool()[static_cast<std::size_t>(k - 36)](builder);
    typeCount = PoolKinds()[static_cast<std::size_t>(k - 36)];
  }
  LevelData level = builder.Finish(k, typeCount);
  // Never more kinds than triples.
  int triples = static_cast<int>(level.lstCD.size() / 3);
  if (level.typeCount > triples) level.typeCount = triples;
  return level;
}
