/*
 * Runs animations frame by frame. The factory methods fill a Tween and pass it to Add, which gives
 * it an id and returns a handle for its options. Advance then steps the live ones: the delay
 * passes, the start value is read, eased progress is applied, and Finish runs the completion.
 * Callbacks may create or kill animations during that walk, so new ones wait in pending and ended
 * ones are only marked dead until the sweep after it.
 */
#include "platform/anim/Tween.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/log/RunGuarded.h"
#include "platform/ui/Element.h"

namespace tt {

// The handle holds a raw pointer to the heap object, so it survives growth of the lists but not
// the sweep of a dead tween; set options right away.
TweenRef Tweens::Add(Tween t) {
  t.id = nextId++;
  auto owned = std::make_unique<Tween>(std::move(t));
  Tween* raw = owned.get();
  (advancing ? pending : tweens).push_back(std::move(owned));
  ++live;
  return TweenRef(raw);
}

namespace {
Tween Make(Tween::Kind kind, Element* target, float duration) {
  Tween t;
  t.kind = kind;
  t.target = target;
  t.duration = duration;
  return t;
}
// The graphic's element becomes the target, so killing an element's animations also ends its fades
// and colour changes.
Tween MakeFor(Tween::Kind kind, Graphic* g, float duration) {
  Tween t = Make(kind, g ? g->element() : nullptr, duration);
  t.graphic = g;
  return t;
}
}  // namespace

TweenRef Tweens::MoveLocal(Element* e, Vec2 to, float duration) {
  Tween t = Make(Tween::Kind::MoveLocal, e, duration);
  t.toV = to;
  return Add(std::move(t));
}

TweenRef Tweens::MoveWorld(Element* e, Vec2 to, float duration) {
  Tween t = Make(Tween::Kind::MoveWorld, e, duration);
  t.toV = to;
  return Add(std::move(t));
}

TweenRef Tweens::Scale(Element* e, Vec2 to, float duration) {
  Tween t = Make(Tween::Kind::Scale, e, duration);
  t.toV = to;
  return Add(std::move(t));
}

TweenRef Tweens::Rotate(Element* e, float toDegrees, float duration) {
  Tween t = Make(Tween::Kind::Rotate, e, duration);
  t.toF = toDegrees;
  return Add(std::move(t));
}

TweenRef Tweens::Fade(Graphic* g, float toAlpha, float duration) {
  Tween t = MakeFor(Tween::Kind::Fade, g, duration);
  t.toF = toAlpha;
  return Add(std::move(t));
}

TweenRef Tweens::ColorTo(Graphic* g, Color to, float duration) {
  Tween t = MakeFor(Tween::Kind::Color, g, duration);
  t.toC = to;
  return Add(std::move(t));
}

TweenRef Tweens::Value(Element* owner, float from, float to, float duration, std::function<void(float)> setter) {
  Tween t = Make(Tween::Kind::Value, owner, duration);
  t.fromF = from;
  t.toF = to;
  // There is no property to read a start from, so the given value is marked as set.
  t.fromSet = true;
  t.setter = std::move(setter);
  return Add(std::move(t));
}

void Tweens::Apply(Tween& t, float k) {
  Element* e = t.target;
  switch (t.kind) {
    case Tween::Kind::MoveLocal: e->SetLocalPosition(Lerp(t.fromV, t.toV, k)); break;
    case Tween::Kind::MoveWorld: e->SetWorldPosition(Lerp(t.fromV, t.toV, k)); break;
    case Tween::Kind::Scale: e->localScale = Lerp(t.fromV, t.toV, k); break;
    case Tween::Kind::Rotate: e->localRotation = Lerp(t.fromF, t.toF, k); break;
    case Tween::Kind::Fade: t.graphic->color.a = Lerp(t.fromF, t.toF, k); break;
    case Tween::Kind::Color: t.graphic->color = Lerp(t.fromC, t.toC, k); break;
    case Tween::Kind::Value:
      if (t.setter) t.setter(Lerp(t.fromF, t.toF, k));
      break;
  }
}

namespace {
// Runs when the delay is over, not at creation, so the animation starts from wherever the element
// is by then. Later calls change nothing.
void CaptureFrom(Tween& t) {
  if (t.fromSet) return;
  t.fromSet = true;
  switch (t.kind) {
    case Tween::Kind::MoveLocal: t.fromV = t.target->LocalPosition(); break;
    case Tween::Kind::MoveWorld: t.fromV = t.target->WorldPosition(); break;
    case Tween::Kind::Scale: t.fromV = t.target->localScale; break;
    case Tween::Kind::Rotate: t.fromF = t.target->localRotation; break;
    case Tween::Kind::Fade: t.fromF = t.graphic->color.a; break;
    case Tween::Kind::Color: t.fromC = t.graphic->color; break;
    case Tween::Kind::Value: break;
  }
}
}  // namespace

// Marked dead before the callback runs, so a Kill made inside it skips this tween and does not
// lower live again. The callback is moved to a local because such a Kill may also free the tween.
void Tweens::Finish(Tween& t) {
  t.dead = true;
  --live;
  if (t.onComplete) {
    auto done = std::move(t.onComplete);
    RunGuarded("animation completion", done);
  }
}

void Tweens::Step(Tween& t, float dt) {
  t.elapsed += dt;
  if (t.elapsed < t.delay) return;
  CaptureFrom(t);
  // The time past the delay runs the animation, so a delay that ends mid-frame loses
  // nothing of the frame.
  float run = t.elapsed - t.delay;
  // With no duration the loop below would never use up run, so the end value is applied once,
  // whatever the loop count.
  if (t.duration <= 0) {
    Apply(t, 1);
    Finish(t);
    return;
  }
  // One long frame may cover several loops: with a duration of 1, 3 loops and no delay, a first
  // step of 2.5 counts two loops and leaves run at 0.5.
  while (run >= t.duration) {
    ++t.loopsDone;
    bool more = t.loops < 0 || t.loopsDone < t.loops;
    if (!more) {
      // A yoyo with an even loop count ends where it began: after 2 loops it applies 0, after 3 it
      // applies 1.
      bool backwards = t.yoyo && (t.loopsDone % 2 == 0);
      Apply(t, backwards ? 0.0f : 1.0f);
      Finish(t);
      return;
    }
    run -= t.duration;
    t.elapsed -= t.duration;
  }
  float k = run / t.duration;
  bool backwards = t.yoyo && (t.loopsDone % 2 == 1);
  // The way back retraces the same curve: with InQuad, a quarter into the return evaluates 0.75
  // and gives 0.5625.
  float eased = Evaluate(t.ease, backwards ? 1 - k : k);
  Apply(t, eased);
}

void Tweens::Advance(float dt) {
  advancing = true;
  for (size_t i = 0; i < tweens.size(); ++i) {
    Tween& t = *tweens[i];
    if (t.dead) continue;
    // The component behind the callbacks is gone, so the tween ends before Step could call into
    // it.
    if (t.bound && t.boundLife.expired()) {
      t.dead = true;
      --live;
      continue;
    }
    try {
      Step(t, dt);
    } catch (const std::exception& ex) {
      tt::log::Error("animation step failed: {}", ex.what());
      // A failed step ends the tween, so it does not fail again each frame. Finish may already
      // have counted it out.
      if (!t.dead) {
        t.dead = true;
        --live;
      }
    }
  }
  advancing = false;
  std::erase_if(tweens, [](const std::unique_ptr<Tween>& t) { return t->dead; });
  // Joined after the walk, so a tween made by a callback gets its first step in the next Advance.
  for (auto& p : pending)
    if (!p->dead) tweens.push_back(std::move(p));
  pending.clear();
}

void Tweens::Kill(Element* e, bool complete) {
  for (auto* list : {&tweens, &pending}) {
    // Walked by index because a completion may append to this list and move its storage.
    for (size_t i = 0; i < list->size(); ++i) {
      Tween& t = *(*list)[i];
      if (t.dead || t.target != e) continue;
      if (complete) {
        CaptureFrom(t);
        Apply(t, 1);
        Finish(t);
      } else {
        t.dead = true;
        --live;
      }
    }
  }
  // During Advance an erase would shift the entries under its index; its own sweep removes them
  // instead.
  if (!advancing) std::erase_if(tweens, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

void Tweens::Kill(TweenId id, bool complete) {
  for (auto* list : {&tweens, &pending}) {
    for (auto& p : *list) {
      if (p->id != id || p->dead) continue;
      if (complete) {
        CaptureFrom(*p);
        Apply(*p, 1);
        Finish(*p);
      } else {
        p->dead = true;
        --live;
      }
      return;
    }
  }
}

// A tween still in its delay counts as running. Ids start at 1, so 0 matches nothing.
bool Tweens::IsRunning(TweenId id) const {
  for (auto* list : {&tweens, &pending})
    for (auto& p : *list)
      if (p->id == id) return !p->dead;
  return false;
}

int Tweens::CountFor(const Element* e) const {
  int n = 0;
  for (auto* list : {&tweens, &pending})
    for (auto& p : *list)
      if (!p->dead && p->target == e) ++n;
  return n;
}

}  // namespace tt
