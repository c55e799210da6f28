#pragma once
// The scene: the canvas root, the behaviours that take part in the frame, the timers
// (animations and timed sequences), pointer input and deferred destroys. One frame:
// the frame steps (SDK answers, event pump), input, Start then Update, timers, destroys.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/log/RunGuarded.h"
#include "platform/loop/Sequence.h"
#include "platform/ui/Element.h"
#include "platform/ui/ElementHost.h"

namespace tt {

class FrameLog;
class Renderer;

class Scene final : public ElementHost {
 public:
  static constexpr float kCanvasWidth = tt::kCanvasWidth;
  static constexpr float kCanvasHeight = tt::kCanvasHeight;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Element* root() const { return rootElement.get(); }
  Tweens& tweens() { return tweenEngine; }
  Sequences& sequences() { return sequenceEngine; }

  // Steps run at the start of every frame, in the order added (the SDK's answers, the
  // panel manager's event pump). Each is run alone: an exception ends only that step.
  void AddFrameStep(std::string name, std::function<void()> step);

  // One frame of game time without drawing.
  void Tick(float dt);
  void Draw(Renderer& renderer);
  // Whether the last frame drawn was laid from the kept pixels of what it drew first.
  bool laidFromKept() const { return lastLaidFromKept; }
  // How many graphics, in draw order, the kept pixels stood for in the last frame drawn.
  size_t graphicsLaidFromKept() const { return lastLaidFromKept ? keptGraphics : 0; }

  // Pointer input in canvas units.
  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  // The topmost element whose graphic takes the pointer at p, or nullptr (always past the
  // canvas's edges, where nothing is drawn).
  Element* HitTest(Vec2 p) const;
  // Calls onPress at every pointer press anywhere, after the press has gone to what it hit,
  // so a tap both does its job and reaches the watcher (a notice that any tap puts away).
  // Only while owner is enabled: hiding or destroying it ends the watch. A second watch of
  // the same owner replaces the first.
  void WatchPresses(Behaviour* owner, std::function<void()> onPress);
  void StopWatchingPresses(const Behaviour* owner);

  // Lifts an element out of its place in the draw order: it is drawn, and takes the
  // pointer, right after `above` and all it holds (over them, beneath what follows), while
  // both are drawn and `above` comes later in the draw order than the element's own
  // place; else it stays in its place. A lifted element keeps its parent's transform, but
  // the clips of its own ancestors give way to those of `above`'s. Lifts do not nest: one
  // inside a lifted element, or above one, is ignored. nullptr puts the element back.
  void DrawAbove(Element* e, Element* above);
  // The element `e` is set to be drawn above, or nullptr.
  Element* DrawnAbove(const Element* e) const;

  struct Lift {
    Element* e;
    Element* above;
  };

  // The Back key (Escape, Android's back): true during the frame after a press.
  void PressBack() { backPending = true; }
  bool BackPressed() const { return backThisFrame; }

  // App notices, sent to every behaviour in the tree.
  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  void SendQuit();

  // Called for each behaviour as it is destroyed (the event bus drops its handlers).
  void AddDestroyHook(std::function<void(Behaviour*)> hook) { destroyHooks.push_back(std::move(hook)); }

  // The frame log of the loop that runs the scene, or nullptr: what a frame opens is noted there.
  FrameLog* frameLog() const { return frameNotes; }
  void SetFrameLog(FrameLog* log) { frameNotes = log; }

  // Total game time and frame count since the scene started.
  double time() const { return totalTime; }
  long frameCount() const { return frames; }
  float lastDeltaTime() const { return lastDt; }

  // Text typed into the focused input field arrives here (SDL text input).
  void TypeText(const std::string& utf8);
  void TypeBackspace();
  // The focused input field is ElementHost::focusedInput.

  // What the element tree tells the scene (ElementHost).
  void OnBehaviourEnabled(Behaviour* b) override;
  void OnBehaviourDisabled(Behaviour* b) override;
  void QueueDestroy(Element* e) override;
  void ForgetElement(Element* e) override;

 private:
  void RunStarts();
  void RunUpdates(float dt);
  void FlushDestroys();
  void DestroyNow(Element* e);
  template <typename F>
  void ForEachBehaviour(Element* e, F&& f);

  // The lifts in force this frame, in the order their elements are set.
  void ActiveLifts(std::vector<Lift>& active) const;
  // Drawn as DrawTree draws it: active, not being destroyed, under scale-0 nothing, in this tree.
  bool Reached(const Element* e) const;

  std::unique_ptr<Element> rootElement;
  std::vector<Lift> lifts;
  Tweens tweenEngine;
  Sequences sequenceEngine;
  struct Step {
    std::string name;
    std::function<void()> fn;
  };
  std::vector<Step> frameSteps;
  std::vector<Behaviour*> startQueue;
  std::vector<Behaviour*> startBatch;
  std::vector<Behaviour*> updating;  // enabled behaviours, nulls compacted after a frame
  bool updatingDirty = false;
  std::vector<Element*> destroyQueue;
  std::vector<Element*> destroyBatch;  // the queue being flushed; a freed element is nulled
  std::vector<std::function<void(Behaviour*)>> destroyHooks;

  // pointer state
  struct PressWatch {
    Behaviour* owner;
    std::function<void()> onPress;
  };
  std::vector<PressWatch> pressWatches;
  Element* pressed = nullptr;
  PointerHandler* pressedHandler = nullptr;
  PointerHandler* dragHandler = nullptr;
  bool dragging = false;
  Vec2 pressPos, lastPos;

  FrameLog* frameNotes = nullptr;
  // The frame drawn up to a graphic, kept as the drawn pixels while what the graphics
  // before it draw stays the same: each frame's and the last frame's hashes of what the
  // first i graphics draw, and how many graphics the kept pixels stand for.
  std::vector<uint64_t> prefix, lastPrefix;
  size_t knowablePrefix = 0;
  size_t keptGraphics = 0;
  uint64_t keptHash = 0;
  bool lastLaidFromKept = false;
  // A frame's lifts and lifted elements, their storage kept from frame to frame.
  std::vector<Lift> liftsNow;
  std::vector<std::pair<Lift, Affine>> waiting;
  bool backPending = false, backThisFrame = false;
  double totalTime = 0;
  long frames = 0;
  float lastDt = 0;
};

}  // namespace tt
