#pragma once
// The animations a panel makes, bound to the panel by default: each one ends, without
// completing, when the panel is destroyed, wherever its element lives. A panel's
// completion callbacks may therefore always reach into the panel.
//
//   Tweens().Scale(icon, {0, 0}, 0.5f).OnComplete([this] { Land(); });
#include <functional>

#include "platform/anim/Tween.h"
#include "platform/ui/Component.h"

class PanelTweens {
 public:
  PanelTweens(tt::Tweens& tweens, const tt::Component& owner) : tweens(tweens), owner(owner) {}

  tt::TweenRef MoveLocal(tt::Element* e, tt::Vec2 to, float duration) {
    return Bind(tweens.MoveLocal(e, to, duration));
  }
  tt::TweenRef MoveWorld(tt::Element* e, tt::Vec2 to, float duration) {
    return Bind(tweens.MoveWorld(e, to, duration));
  }
  tt::TweenRef Scale(tt::Element* e, tt::Vec2 to, float duration) { return Bind(tweens.Scale(e, to, duration)); }
  tt::TweenRef Rotate(tt::Element* e, float toDegrees, float duration) {
    return Bind(tweens.Rotate(e, toDegrees, duration));
  }
  tt::TweenRef Fade(tt::Graphic* g, float toAlpha, float duration) { return Bind(tweens.Fade(g, toAlpha, duration)); }
  tt::TweenRef ColorTo(tt::Graphic* g, tt::Color to, float duration) { return Bind(tweens.ColorTo(g, to, duration)); }
  tt::TweenRef Value(tt::Element* e, float from, float to, float duration, std::function<void(float)> setter) {
    return Bind(tweens.Value(e, from, to, duration, std::move(setter)));
  }

  // Stopping goes through the scene's engine as usual.
  void Kill(tt::Element* e, bool complete = false) { tweens.Kill(e, complete); }
  void Kill(tt::TweenId id, bool complete = false) { tweens.Kill(id, complete); }
  bool IsRunning(tt::TweenId id) const { return tweens.IsRunning(id); }

 private:
  tt::TweenRef Bind(tt::TweenRef t) { return t.BoundTo(owner); }
  tt::Tweens& tweens;
  const tt::Component& owner;
};
