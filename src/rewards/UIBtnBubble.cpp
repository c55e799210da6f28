#include "rewards/UIBtnBubble.h"

#include "platform/core/Random.h"
#include "platform/ui/Scene.h"

namespace {

float Draw(float lo, float hi) { return tt::Random::Global().Value(lo, hi); }

// Towards the middle of the box: rightwards from the left half, upwards from the lower
// half. The draw from the upper half reaches 10, so a bubble there may still rise a little
// before the top edge turns it.
float CentreVx(tt::Vec2 at) { return at.x < 0 ? Draw(20, 100) : Draw(-100, -20); }
float CentreVy(tt::Vec2 at) { return at.y <= 0 ? Draw(10, 50) : Draw(-50, 10); }

}  // namespace

void UIBtnBubble::Start() {
  tt::Random& random = tt::Random::Global();
  velocity = {static_cast<float>(random.Range(-100, 100)), static_cast<float>(random.Range(-100, 100))};
}

void UIBtnBubble::OnEnable() {
  element()->localScale = {0, 0};
  element()->scene()->tweens().Scale(element(), {1, 1}, 0.5f);
}

void UIBtnBubble::Update(float dt) { element()->SetLocalPosition(Drift(element()->LocalPosition(), dt)); }

tt::Vec2 UIBtnBubble::Drift(tt::Vec2 at, float dt) {
  if (reaimTimer <= 0) {
    reaimTimer = reaimSeconds;
    velocity = {CentreVx(at), CentreVy(at)};
  } else {
    if (at.x <= -edgeX) {
      reaimTimer = reaimSeconds;
      velocity.x = Draw(20, 100);
      velocity.y = CentreVy(at);
    } else if (at.x >= edgeX) {
      reaimTimer = reaimSeconds;
      velocity.x = Draw(-100, -20);
      velocity.y = CentreVy(at);
    }
    if (at.y <= -edgeY) {
      reaimTimer = reaimSeconds;
      velocity.x = CentreVx(at);
      velocity.y = Draw(10, 50);
    } else if (at.y >= edgeY) {
      reaimTimer = reaimSeconds;
      velocity.x = CentreVx(at);
      velocity.y = Draw(-50, -10);
    }
  }
  reaimTimer -= dt;
  return {at.x + velocity.x * dt, at.y + velocity.y * dt};
}
