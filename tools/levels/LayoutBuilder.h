#pragma once
// Builds layouts on the card area's half-tile grid: layers drawn as masks of whole tiles,
// stacked straight, half a tile off, or as pyramids, then numbered lower layers first and
// given their covering from the geometry.
#include <string>
#include <vector>

#include "data/LevelData.h"

// A picture of one layer, one character per tile ('#' a tile, anything else none), top
// row first. It is centred on the card area's origin.
using Mask = std::vector<std::string>;

struct GridTile {
  int gx = 0;  // centre in half tiles from the origin, x to the right
  int gy = 0;  // y up
  int layer = 1;
};

class LayoutBuilder {
 public:
  // A layer from a mask, shifted by (dx, dy) half tiles. Tiles outside the card area and
  // (above the first layer) tiles resting on nothing are left out.
  LayoutBuilder& Layer(const Mask& mask, int dx = 0, int dy = 0);
  // The same tiles as the top layer, shifted by (dx, dy) half tiles, keeping only those
  // resting on at least `support` tiles of the top layer.
  LayoutBuilder& Shifted(int dx, int dy, int support = 1);
  // A pyramid step: a tile over the middle of every full 2x2 block of the top layer.
  LayoutBuilder& PyramidStep();
  // The tiles of the top layer whose four neighbours (a tile away) are there too, moved by
  // (dx, dy) half tiles: a stack that shrinks as it rises.
  LayoutBuilder& Eroded(int dx = 0, int dy = 0);

  int Layers() const { return layers; }
  std::size_t Size() const { return tiles.size(); }

  // Trims the highest layers to a multiple of 3 tiles (keeping left-right symmetry where
  // the shape has it), numbers the slots 1 … n lower layers first and rows top to bottom,
  // and lists every overlapping slot of a higher layer in "ids".
  LevelData Finish(int id, int typeCount) const;

 private:
  std::vector<GridTile> Top() const;
  void Push(std::vector<GridTile> layer);

  std::vector<GridTile> tiles;
  int layers = 0;
};

// The grid tiles a mask describes, centred, on layer 1.
std::vector<GridTile> MaskTiles(const Mask& mask, int dx = 0, int dy = 0);
