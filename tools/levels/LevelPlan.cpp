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
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    for (int i = 0; i < steps; ++i) b.PyramidStep();
  };
}

// The base repeated, each layer half a tile off the one below, back and forth.
Recipe Zigzag(Mask base, int layers, int dx, int dy) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
    for (int i = 1; i < layers; ++i) b.Shifted(i % 2 ? dx : -dx, i % 2 ? dy : -dy);
  };
}

// The base repeated, each layer half a tile further the same way: a leaning stack.
Recipe Lean(Mask base, int layers, int dx, int dy, int support = 1) {
  return [=](LayoutBuilder& b) {
    b.Layer(base);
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
    b.Layer(top, dx, dy);
    for (int i = 0; i < extraSteps; ++i) b.PyramidStep();
  };
}

// The story levels 1 … 35.
const std::vector<Planned>& Story() {
  static const std::vector<Planned> story = {
      /* 1 */ {[](LayoutBuilder& b) { b.Layer(Rect(3, 3)); }, 3},
      /* 2 */ {Pyramid(Rect(4, 3), 1), 3},
      /* 3 */ {Pyramid(Rect(4, 4), 1), 4},
      /* 4 */ {Pyramid(Rect(5, 4), 1), 5},
      /* 5 */ {Pyramid(Rect(5, 5), 1), 6},
      /* 6 */ {Pyramid(Rect(5, 5), 2), 6},
      /* 7 */ {Zigzag(Rect(5, 4), 3, 1, 1), 7},
      /* 8 */ {Pyramid(S("diamond"), 2), 7},
      /* 9 */ {Pyramid(Rect(6, 5), 2), 8},
      /* 10 */ {Pyramid(Rect(5, 4), 1), 5},
      /* 11 */ {Pyramid(S("heart"), 2), 8},
      /* 12 */ {Zigzag(Rect(6, 5), 3, 1, 1), 9},
      /* 13 */ {Pyramid(Rect(6, 6), 3), 9},
      /* 14 */ {Erode(S("plus"), 3, 0, 1), 8},
      /* 15 */ {Pyramid(Rect(5, 5), 2), 6},
      /* 16 */ {Zigzag(S("ring"), 3, 1, 0), 8},
      /* 17 */ {Pyramid(Rect(7, 6), 3), 10},
      /* 18 */ {Lean(Rect(6, 5), 3, 1, -1), 10},
      /* 19 */ {Pyramid(S("oval"), 3), 11},
      /* 20 */ {Pyramid(S("diamond"), 2), 7},
      /* 21 */ {Zigzag(S("butterfly"), 3, 1, 1), 11},
      /* 22 */ {Pyramid(Rect(7, 7), 3), 12},
      /* 23 */ {Erode(S("oval"), 4, 1, 1), 11},
      /* 24 */ {Zigzag(S("thickRing"), 4, 1, 0), 12},
      /* 25 */ {Pyramid(Rect(6, 5), 2), 8},
      /* 26 */ {Pyramid(Rect(8, 7), 4), 13},
      /* 27 */ {Zigzag(S("cat"), 4, 1, 1), 12},
      /* 28 */ {Lean(Rect(7, 6), 4, 1, -1), 13},
      /* 29 */ {Pyramid(S("wideDiamond"), 3), 12},
      /* 30 */ {Zigzag(S("heart"), 3, 1, 1), 10},
      /* 31 */ {Pyramid(Rect(8, 8), 4), 14},
      /* 32 */ {Zigzag(S("frame"), 4, 1, 1), 14},
      /* 33 */ {Erode(S("bigSquare"), 4, 1, 1), 15},
      /* 34 */ {Zigzag(Rect(7, 7), 4, 1, 1), 15},
      /* 35 */ {Pyramid(S("bigSquare"), 5), 16},
  };
  return story;
}

// The endless pool 36 … 135: every shape in several ways of stacking.
const std::vector<Planned>& Pool() {
  static const std::vector<Planned> pool = [] {
    std::vector<Planned> p;
    const std::vector<std::string> shapes = {
        "triangle", "diamond",  "ring",      "thickRing", "frame",    "heart",    "cat",      "fish",
        "butterfly", "rabbit",  "owl",       "turtle",    "crab",     "bird",     "letterT",  "letterH",
        "letterX",  "letterO",  "letterL",   "letterU",   "letterA",  "letterE",  "letterZ",  "letterS",
        "letterM",  "plus",     "star",      "arrow",     "tree",     "house",    "crown",    "cup",
        "hourglass", "smiley",  "moon",      "checker",   "stripes",  "columns",  "towers",   "bridge",
        "anchor",   "key",      "umbrella",  "oval",      "wideDiamond", "bigSquare", "tallTriangle"};
    int style = 0;
    while (p.size() < 100) {
      for (const auto& name : shapes) {
        if (p.size() == 100) break;
        const Mask& m = ShapeMask(name);
        switch (style % 5) {
          case 0: p.push_back({Zigzag(m, 3, 1, 1), 10}); break;
          case 1: p.push_back({Lean(m, 3, 1, -1), 10}); break;
          case 2: p.push_back({Zigzag(m, 4, 1, 0), 11}); break;
          case 3: p.push_back({Erode(m, 3, 0, 1), 9}); break;
          case 4: p.push_back({Pyramid(m, 3), 9}); break;
        }
        ++style;
      }
    }
    return p;
  }();
  return pool;
}

}  // namespace

LevelData PlannedLayout(int k) {
  if (k < 1 || k > PlannedLayoutCount) throw std::out_of_range("no layout " + std::to_string(k));
  const Planned& plan = k <= 35 ? Story()[static_cast<std::size_t>(k - 1)] : Pool()[static_cast<std::size_t>(k - 36)];
  LayoutBuilder builder;
  plan.build(builder);
  LevelData level = builder.Finish(k, plan.typeCount);
  // Never more kinds than triples.
  int triples = static_cast<int>(level.lstCD.size() / 3);
  if (level.typeCount > triples) level.typeCount = triples;
  return level;
}
