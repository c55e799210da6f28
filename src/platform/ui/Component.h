#pragma once
// Components hang on elements: graphics, widgets and behaviours (the game's panels).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/ui/Math.h"

namespace tt {

class Element;
class Scene;
class Renderer;

class Component {
 public:
  virtual ~Component() = default;
  Element* element() const { return owner; }
  // The class name by which templates name the component ("Image", "UISetting").
  virtual const char* TypeName() const = 0;

  // A token that expires when this component is destroyed, by whatever path. Everything
  // that calls back into a component later (subscriptions, reward steps, registries)
  // holds this token and drops the call once it has expired.
  std::weak_ptr<const void> LifeToken() const {
    if (!life) life = std::make_shared<const char>('\0');
    return life;
  }

  bool enabled = true;

 private:
  friend class Element;
  Element* owner = nullptr;
  // Made on first request, so components nobody watches cost nothing; released with the
  // component, which expires every token handed out.
  mutable std::shared_ptr<const char> life;
};

// A callback that runs only while its owner exists, for calls that arrive frames later
// (an SDK's answer, a reward): WhileAlive(*this, [this](bool ok) { Show(ok); }). What the
// player is owed must not go through it: pay that in a step that captures no panel.
template <class F>
auto WhileAlive(const Component& owner, F f) {
  return [life = owner.LifeToken(), f = std::move(f)](auto&&... args) {
    if (!life.expired()) f(std::forward<decltype(args)>(args)...);
  };
}

// An observer of a component (or of an interface a component implements) that cannot
// outlive it: get() is null once the component has been destroyed.
template <class T>
class Watch {
 public:
  Watch() = default;
  // A component watched through itself.
  Watch(T* target) : ptr(target) {
    if constexpr (std::is_base_of_v<Component, T>) {
      if (target) life = target->LifeToken();
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
      life = c->LifeToken();
    } else {
      ptr = nullptr;  // nothing to watch the life of: never handed out
    }
  }
  T* get() const { return life.expired() ? nullptr : ptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Watch(); }

 private:
  T* ptr = nullptr;
  std::weak_ptr<const void> life;
};

// Something drawn: the element's rect, transformed to the screen, filled in its own way.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Takes part in the pointer hit test.
  bool raycastTarget = true;
  // world maps the element's local space (pivot at the origin) to the canvas.
  virtual void Draw(Renderer& renderer, const Affine& world, const Element& e) = 0;
  // Mixes into `hash` everything of the graphic that its drawing depends on, so a frame
  // can tell that it would draw the same pixels again; false when it cannot tell (then it
  // counts as changed on every frame).
  virtual bool MixDrawState(uint64_t& /*hash*/) const { return false; }
  // A point of the element's local space (pivot at the origin): true when the pointer
  // hits this graphic. The default tests the rect; a hit filter narrows it further.
  virtual bool HitTest(Vec2 local) const;
  std::function<bool(Vec2 local)> hitFilter;
};

struct PointerEvent {
  Vec2 position;       // canvas units
  Vec2 delta;          // since the last move, canvas units
  Vec2 pressPosition;  // where the press began
};

// Receives pointer input: the first one found from the hit graphic up the tree.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool AcceptsPointer() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Drags bubble to the nearest handler that wants them (a scroll list behind a row).
  virtual bool WantsDrag() const { return false; }
};

// A scripted component with the lifecycle: Awake and OnEnable run inside the call that
// first makes the element active in the hierarchy; Start runs once on the next frame
// before Update; OnEnable/OnDisable on every later show or hide; OnDestroy at the end
// of the frame in which the element was destroyed, children first.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool awoken() const { return awakeDone; }
  bool started() const { return startDone; }
  // Whether the behaviour takes part in the frame (element active in the hierarchy).
  bool isActiveAndEnabled() const;

 private:
  friend class Element;
  friend class Scene;
  bool awakeDone = false;
  bool startDone = false;
  bool startQueued = false;
  bool enabledCalled = false;
};

}  // namespace tt
