/*
 * Each Apply takes the element's width as given, walks its children in order, skips inactive or
 * destroyed ones and places the rest through PlaceFromTopLeft. The height follows last, from what
 * was placed. No state passes between calls, so a layout can be applied again every frame.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Element.h"

namespace tt {
namespace {

// Places a child's pivot at (x, y) measured from the parent's top-left corner, with its
// anchors at the top-left so the position does not depend on the parent's size.
void PlaceFromTopLeft(Element& child, float x, float y, Vec2 size) {
  RectTransform& r = child.rect;
  r.anchorMin = r.anchorMax = {0, 1};
  r.sizeDelta = size;
  // The pivot is offset into the child and y negated because the canvas's y points up: x 10, y 20,
  // size 100x40 and a central pivot give (60, -40).
  r.anchoredPosition = {x + r.pivot.x * size.x, -(y + (1 - r.pivot.y) * size.y)};
}

void SetHeight(Element& e, float height) {
  Vec2 s = e.size();
  if (s.y != height) e.SetSize({s.x, height});
}

}  // namespace

void VerticalLayout::Apply() {
  Element* e = element();
  if (!e) return;
  const float width = e->size().x;
  float y = padding.top;
  bool first = true;
  for (size_t i = 0; i < e->childCount(); ++i) {
    Element& c = *e->child(i);
    if (!c.activeSelf() || c.isDestroyed()) continue;
    if (!first) y += spacing.y;
    first = false;
    Vec2 size = c.size();
    if (stretchWidth) size.x = width - padding.left - padding.right;
    // When stretched, the centring term is zero and x is just the left padding.
    const float x = padding.left + (width - padding.left - padding.right - size.x) / 2;
    PlaceFromTopLeft(c, x, y, size);
    y += size.y;
  }
  SetHeight(*e, y + padding.bottom);
}

void GridLayout::Apply() {
  Element* e = element();
  if (!e) return;
  const float width = e->size().x;
  const float inner = width - padding.left - padding.right;
  int perRow = columns;
  // The last cell needs no spacing after it, hence the added one: inner 320, cells 100, spacing 10
  // give 330 / 110 = 3. At least 1 keeps the division by perRow valid.
  if (perRow <= 0) perRow = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
  const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
  const float left = padding.left + (inner - rowWidth) / 2;
  int placed = 0;
  for (size_t i = 0; i < e->childCount(); ++i) {
    Element& c = *e->child(i);
    if (!c.activeSelf() || c.isDestroyed()) continue;
    const int row = placed / perRow, col = placed % perRow;
    PlaceFromTopLeft(c, left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y), cellSize);
    ++placed;
  }
  // Rounds up: 7 cells at 3 per row make 3 rows, none make 0.
  const int rows = (placed + perRow - 1) / perRow;
  SetHeight(*e, padding.top + rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.bottom);
}

}  // namespace tt
