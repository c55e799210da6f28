#pragma once
// Animations advanced by the frame loop: move (local or world), scale, rotate (also
// beyond a full turn), fade a graphic, and a value with a per-step setter. Each has a
// delay, an ease, loops and a completion callback, and belongs to an element: killing
// the element's animations (or destroying it) stops them, with or without completing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/ui/Component.h"
#include "platform/ui/Math.h"

namespace tt {

using TweenId = uint64_t;

struct Tween {
  enum class Kind { MoveLocal, MoveWorld, Scale, Rotate, Fade, Color, Value };
  Kind kind = Kind::Value;
  Element* target = nullptr;   // the owner: killed with it
  Graphic* graphic = nullptr;  // Fade and Color
  Vec2 fromV, toV;
  float fromF = 0, toF = 0;
  Color fromC, toC;
  bool fromSet = false;  // from values are taken when the delay ends, unless given
  float duration = 0;
  float delay = 0;
  float elapsed = 0;  // time since creation, delay included
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 repeats for ever
  bool yoyo = false;
  int loopsDone = 0;
  std::function<void(float)> setter;  // Value
  std::function<void()> onComplete;
  // The component whose code the callbacks run, when it lives elsewhere than the target:
  // its destruction ends the animation without completing it.
  std::weak_ptr<const void> boundLife;
  bool bound = false;
  TweenId id = 0;
  bool dead = false;
};

// A handle to set a just-made animation's options.
class TweenRef {
 public:
  explicit TweenRef(Tween* t) : tween(t) {}
  TweenRef& Delay(float seconds) {
    tween->delay = seconds;
    return *this;
  }
  TweenRef& SetEase(Ease e) {
    tween->ease = e;
    return *this;
  }
  TweenRef& Loops(int count, bool yoyo = false) {
    tween->loops = count;
    tween->yoyo = yoyo;
    return *this;
  }
  TweenRef& OnComplete(std::function<void()> f) {
    tween->onComplete = std::move(f);
    return *this;
  }
  // Ends with that component (see Tween::boundLife).
  TweenRef& BoundTo(const Component& owner) {
    tween->boundLife = owner.LifeToken();
    tween->bound = true;
    return *this;
  }
  TweenRef& From(float f) {
    tween->fromF = f;
    tween->fromSet = true;
    return *this;
  }
  TweenRef& From(Vec2 v) {
    tween->fromV = v;
    tween->fromSet = true;
    return *this;
  }
  TweenId id() const { return tween->id; }

 private:
  Tween* tween;
};

class Tweens {
 public:
  TweenRef MoveLocal(Element* e, Vec2 to, float duration);
  TweenRef MoveWorld(Element* e, Vec2 to, float duration);
  TweenRef Scale(Element* e, Vec2 to, float duration);
  TweenRef Rotate(Element* e, float toDegrees, float duration);
  TweenRef Fade(Graphic* g, float toAlpha, float duration);
  TweenRef ColorTo(Graphic* g, Color to, float duration);
  TweenRef Value(Element* owner, float from, float to, float duration, std::function<void(float)> setter);

  // Stops every animation of the element; with complete, each jumps to its end and
  // runs its completion first.
  void Kill(Element* e, bool complete = false);
  void Kill(TweenId id, bool complete = false);
  bool IsRunning(TweenId id) const;
  int CountFor(const Element* e) const;
  size_t size() const { return live; }

  void Advance(float dt);

 private:
  TweenRef Add(Tween t);
  void Step(Tween& t, float dt);
  void Apply(Tween& t, float eased);
  void Finish(Tween& t);
  std::vector<std::unique_ptr<Tween>> tweens;
  std::vector<std::unique_ptr<Tween>> pending;  // made during Advance
  bool advancing = false;
  TweenId nextId = 1;
  size_t live = 0;
};

}  // namespace tt
