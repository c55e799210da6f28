/*
 * Stacks tiles layer by layer and turns the stack into level data. Each building step derives
 * candidate tiles from a mask or from the current top layer and hands them to Push, which alone
 * adds tiles and raises the layer count. Finish works on a copy, so a builder can be finished
 * again or built further. It trims the copy to whole triples, sorts it, then derives slot numbers
 * and coverings from that order.
 */
#include "levels/LayoutBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "play/BoardGeometry.h"

namespace {

// A tile is two half tiles wide, so centres two apart only touch: (0,0) overlaps (1,1) but not
// (2,0). Layers are ignored here; callers compare them where they matter.
bool Overlap(const GridTile& a, const GridTile& b) { return std::abs(a.gx - b.gx) <= 1 && std::abs(a.gy - b.gy) <= 1; }

bool InReach(int gx, int gy) {
  return std::abs(gx) <= BoardGeometry::GridReach && std::abs(gy) <= BoardGeometry::GridReach;
}

bool Has(const std::vector<GridTile>& layer, int gx, int gy) {
  return std::any_of(layer.begin(), layer.end(), [&](const GridTile& t) { return t.gx == gx && t.gy == gy; });
}

}  // namespace

// Columns are centred on the widest row: width 3 gives gx -2, 0, 2 and width 4 gives -3, -1, 1, 3.
// Shorter rows are not centred on their own but start at the same left edge. Row 0 gets the
// largest gy because y points up.
std::vector<GridTile> MaskTiles(const Mask& mask, int dx, int dy) {
  std::vector<GridTile> out;
  const int h = static_cast<int>(mask.size());
  int w = 0;
  for (const auto& row : mask) w = std::max(w, static_cast<int>(row.size()));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < static_cast<int>(mask[static_cast<std::size_t>(r)].size()); ++c)
      if (mask[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
        out.push_back({2 * c - (w - 1) + dx, (h - 1) - 2 * r + dy, 1});
  return out;
}

std::vector<GridTile> LayoutBuilder::Top() const {
  std::vector<GridTile> top;
  for (const auto& t : tiles)
    if (t.layer == layers) top.push_back(t);
  return top;
}

// Candidates are taken in order, so of two that overlap within the new layer the earlier stays. If
// none survives, the layer count doesn't move; layer numbers therefore have no gaps, and a later
// step still builds on the old top.
void LayoutBuilder::Push(std::vector<GridTile> layer) {
  std::vector<GridTile> below = Top();
  std::vector<GridTile> kept;
  for (auto t : layer) {
    if (!InReach(t.gx, t.gy)) continue;
    if (layers > 0 && std::none_of(below.begin(), below.end(), [&](const GridTile& b) { return Overlap(t, b); }))
      continue;
    if (std::any_of(kept.begin(), kept.end(), [&](const GridTile& k) { return Overlap(t, k); })) continue;
    t.layer = layers + 1;
    kept.push_back(t);
  }
  if (kept.empty()) return;
  ++layers;
  tiles.insert(tiles.end(), kept.begin(), kept.end());
}

LayoutBuilder& LayoutBuilder::Layer(const Mask& mask, int dx, int dy) {
  Push(MaskTiles(mask, dx, dy));
  return *this;
}

LayoutBuilder& LayoutBuilder::Shifted(int dx, int dy, int support) {
  std::vector<GridTile> top = Top(), next;
  for (const auto& t : top) {
    GridTile s{t.gx + dx, t.gy + dy, 0};
    // Moved by (1,1), a tile inside a full block rests on four tiles, one at its edge on two and
    // one at the outer corner on one; a higher support thus trims the overhang.
    int resting =
        static_cast<int>(std::count_if(top.begin(), top.end(), [&](const GridTile& b) { return Overlap(s, b); }));
    if (resting >= support) next.push_back(s);
  }
  Push(std::move(next));
  return *this;
}

LayoutBuilder& LayoutBuilder::PyramidStep() {
  std::vector<GridTile> top = Top(), next;
  for (const auto& t : top)
    if (Has(top, t.gx + 2, t.gy) && Has(top, t.gx, t.gy - 2) && Has(top, t.gx + 2, t.gy - 2))
      next.push_back({t.gx + 1, t.gy - 1, 0});
  Push(std::move(next));
  return *this;
}

LayoutBuilder& LayoutBuilder::Eroded(int dx, int dy) {
  std::vector<GridTile> top = Top(), next;
  // The neighbours are looked up at the unshifted place; the shift applies only to the survivors.
  // A full 5x5 layer leaves 3x3.
  for (const auto& t : top)
    if (Has(top, t.gx + 2, t.gy) && Has(top, t.gx - 2, t.gy) && Has(top, t.gx, t.gy + 2) && Has(top, t.gx, t.gy - 2))
      next.push_back({t.gx + dx, t.gy + dy, 0});
  Push(std::move(next));
  return *this;
}

LevelData LayoutBuilder::Finish(int id, int typeCount) const {
  std::vector<GridTile> all = tiles;
  // Trim from the top: the tiles nearest the vertical axis first, mirror pairs together.
  auto symmetric = [&] {
    return std::all_of(all.begin(), all.end(), [&](const GridTile& t) {
      return std::any_of(all.begin(), all.end(),
                         [&](const GridTile& m) { return m.layer == t.layer && m.gx == -t.gx && m.gy == t.gy; });
    });
  };
  auto order = [](const GridTile& a, const GridTile& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (std::abs(a.gx) != std::abs(b.gx)) return std::abs(a.gx) < std::abs(b.gx);
    if (a.gy != b.gy) return a.gy > b.gy;
    return a.gx < b.gx;
  };
  // An empty stack counts as a multiple of 3 and skips the loop. Otherwise the highest layer has
  // nothing above it, so the open list has a front. Its indexes go stale with an erase and are
  // rebuilt each round.
  while (all.size() % 3 != 0) {
    // A tile nobody rests on (nothing above overlaps it), so the stack stays well formed.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < all.size(); ++i) {
      bool under = std::any_of(all.begin(), all.end(),
                               [&](const GridTile& o) { return o.layer > all[i].layer && Overlap(o, all[i]); });
      if (!under) open.push_back(i);
    }
    std::sort(open.begin(), open.end(), [&](std::size_t a, std::size_t b) { return order(all[a], all[b]); });
    std::size_t pick = open.front();
    const bool mirrored = symmetric();
    // With 16 tiles, an open axis tile gives 15 at once; without one, pairs go 16, 14, 12.
    if (mirrored && all.size() % 3 == 1) {
      // One tile on the axis keeps the mirror; else two mirror pairs (4 ≡ 1 mod 3).
      auto axis = std::find_if(open.begin(), open.end(), [&](std::size_t i) { return all[i].gx == 0; });
      if (axis != open.end()) pick = *axis;
    }
    GridTile gone = all[pick];
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(pick));
    // A tile on the axis is its own mirror and has no partner to remove.
    if (mirrored && gone.gx != 0) {
      auto mirror = std::find_if(all.begin(), all.end(), [&](const GridTile& m) {
        return m.layer == gone.layer && m.gx == -gone.gx && m.gy == gone.gy;
      });
      bool mirrorOpen = mirror != all.end() && std::none_of(all.begin(), all.end(), [&](const GridTile& o) {
                          return o.layer > mirror->layer && Overlap(o, *mirror);
                        });
      if (mirrorOpen) all.erase(mirror);
    }
  }

  // Lower layers must come first: the covering loop below looks only at later slots, and the slot
  // numbers follow this order.
  std::sort(all.begin(), all.end(), [](const GridTile& a, const GridTile& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.gy != b.gy) return a.gy > b.gy;
    return a.gx < b.gx;
  });
  LevelData level;
  level.id = id;
  level.typeCount = typeCount;
  for (std::size_t i = 0; i < all.size(); ++i) {
    CubeData slot;
    slot.id = static_cast<int32_t>(i + 1);
    slot.vc = BoardGeometry::GridPosition(all[i].gx, all[i].gy);
    slot.layer = all[i].layer;
    level.lstCD.push_back(slot);
  }
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      if (all[j].layer > all[i].layer && Overlap(all[i], all[j])) level.lstCD[i].ids.push_back(level.lstCD[j].id);
  return level;
}
