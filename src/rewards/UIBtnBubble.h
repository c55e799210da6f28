#pragma once
// A floating reward bubble of the HUD: it pops up and wanders inside a small box around
// its parent, changing direction every five seconds and whenever it strays past an edge.
#include "platform/ui/Component.h"
#include "platform/ui/Element.h"

class UIBtnBubble : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "UIBtnBubble"; }
  void Start() override;
  void OnEnable() override;
  void Update(float dt) override;

  // The box the bubble is steered back into, in its parent's local coordinates.
  static constexpr float edgeX = 180;
  static constexpr float edgeY = 35;
  static constexpr float reaimSeconds = 5;

  tt::Vec2 velocity{0, 0};
  float reaimTimer = reaimSeconds;

  // One frame of drift from local position at, with dt seconds: re-aims on the timer or
  // at an edge, and returns where the bubble goes.
  tt::Vec2 Drift(tt::Vec2 at, float dt);
};
