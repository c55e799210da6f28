#pragma once
// Layouts for a scroll view's content (or any element): they place the active children
// and size the element to hold them, so a list grows and scrolls by itself. A layout
// places its children when it is shown, every frame while it is shown, and whenever
// Apply() is called (a row list calls it after binding its rows).
#include "platform/ui/Component.h"

namespace tt {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
 public:
  void OnEnable() override { Apply(); }
  void Update(float) override { Apply(); }
  virtual void Apply() = 0;

  Padding padding;
  Vec2 spacing{0, 0};
};

// Children one under another from the top, each keeping its own height; horizontally
// centred on the element unless stretched to its width. The element's height becomes
// the padding plus the children and the spacing between them.
class VerticalLayout : public LayoutGroup {
 public:
  const char* TypeName() const override { return "VerticalLayout"; }
  void Apply() override;

  bool stretchWidth = false;
};

// Children in rows of cells of one size, left to right and top to bottom; the rows are
// centred on the element. columns = 0 fits as many as the width allows (at least one).
// The element's height becomes the padding plus the rows and the spacing between them.
class GridLayout : public LayoutGroup {
 public:
  const char* TypeName() const override { return "GridLayout"; }
  void Apply() override;

  Vec2 cellSize{100, 100};
  int columns = 0;
};

}  // namespace tt
