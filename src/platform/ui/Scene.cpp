#include "platform/ui/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

namespace tt {

bool Behaviour::isActiveAndEnabled() const { return enabled && element() && element()->activeInHierarchy(); }

Scene::Scene() : ElementHost(this), rootElement(std::make_unique<Element>("Canvas")) {
  rootElement->rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
  rootElement->SetSceneRecursive(this);
  rootElement->UpdateActiveInHierarchy(true);
  updating.reserve(256);
  startQueue.reserve(64);
  startBatch.reserve(64);
  destroyQueue.reserve(64);
}

Scene::~Scene() {
  // Tear down without running game code: behaviours are simply dropped.
  rootElement.reset();
}

void Scene::AddFrameStep(std::string name, std::function<void()> step) {
  frameSteps.push_back({std::move(name), std::move(step)});
}

void Scene::OnBehaviourEnabled(Behaviour* b) {
  if (!b->startDone && !b->startQueued) {
    b->startQueued = true;
    startQueue.push_back(b);
  }
  if (std::find(updating.begin(), updating.end(), b) == updating.end()) updating.push_back(b);
}

void Scene::OnBehaviourDisabled(Behaviour* b) {
  // Timed sequences of a hidden behaviour are cancelled; they do not resume on show.
  sequenceEngine.StopAll(b);
  StopWatchingPresses(b);
  for (auto& u : updating)
    if (u == b) {
      u = nullptr;
      updatingDirty = true;
    }
}

void Scene::QueueDestroy(Element* e) {
  if (e->destroyPending) return;
  e->destroyPending = true;
  destroyQueue.push_back(e);
}

void Scene::ForgetElement(Element* e) {
  // Freed while its destroy waits (with an ancestor destroyed first, or a tree removed
  // and dropped): the flush must not reach it.
  if (e->destroyPending) {
    std::erase(destroyQueue, e);
    std::replace(destroyBatch.begin(), destroyBatch.end(), e, static_cast<Element*>(nullptr));
  }
  if (pressed == e) {
    pressed = nullptr;
    pressedHandler = nullptr;
    dragHandler = nullptr;
  }
  tweenEngine.Kill(e, false);
  std::erase_if(lifts, [e](const Lift& l) { return l.e == e || l.above == e; });
  for (auto& c : e->allComponents()) {
    Component* comp = c.get();
    if (auto* h = dynamic_cast<PointerHandler*>(comp)) {
      if (pressedHandler == h) pressedHandler = nullptr;
      if (dragHandler == h) dragHandler = nullptr;
    }
    if (focusedInput == comp) focusedInput = nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(comp)) {
      sequenceEngine.StopAll(b);
      StopWatchingPresses(b);
      for (auto& u : updating)
        if (u == b) {
          u = nullptr;
          updatingDirty = true;
        }
      for (auto& s : startQueue)
        if (s == b) s = nullptr;
      for (auto& s : startBatch)
        if (s == b) s = nullptr;
      for (auto& hook : destroyHooks) RunGuarded("destroy hook", [&] { hook(b); });
    }
  }
}

void Scene::RunStarts() {
  startBatch.swap(startQueue);
  startQueue.clear();
  for (size_t i = 0; i < startBatch.size(); ++i) {
    Behaviour* b = startBatch[i];
    if (!b) continue;
    b->startQueued = false;
    if (b->startDone) continue;
    if (!b->isActiveAndEnabled()) continue;  // starts when next shown
    b->startDone = true;
    RunGuarded(b->TypeName(), [b] { b->Start(); });
  }
  startBatch.clear();
}

void Scene::RunUpdates(float dt) {
  // Behaviours enabled during this walk join at the end and update this frame only if
  // they have started.
  for (size_t i = 0; i < updating.size(); ++i) {
    Behaviour* b = updating[i];
    if (!b || !b->startDone || !b->enabled) continue;
    RunGuarded(b->TypeName(), [b, dt] { b->Update(dt); });
  }
  if (updatingDirty) {
    std::erase(updating, nullptr);
    updatingDirty = false;
  }
}

void Scene::DestroyNow(Element* e) {
  std::vector<Element*> all;
  e->CollectDestroy(all);  // children first
  for (Element* x : all) {
    for (auto& c : x->allComponents()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b) continue;
      if (b->enabledCalled) {
        b->enabledCalled = false;
        RunGuarded(b->TypeName(), [b] { b->OnDisable(); });
      }
      if (b->awakeDone) RunGuarded(b->TypeName(), [b] { b->OnDestroy(); });
    }
  }
  if (Element* parent = e->parent()) {
    auto owned = parent->RemoveChild(e);
    owned.reset();  // ~Element forgets each element from the scene
  }
}

void Scene::FlushDestroys() {
  while (!destroyQueue.empty()) {
    destroyBatch.swap(destroyQueue);
    destroyQueue.clear();
    for (size_t i = 0; i < destroyBatch.size(); ++i) {
      Element* e = destroyBatch[i];
      if (!e) continue;  // went with an ancestor destroyed before it
      // Skip elements whose ancestor is in the batch: they go with it.
      bool underAnother = false;
      for (Element* p = e->parent(); p; p = p->parent())
        if (p->destroyPending) {
          underAnother = true;
          break;
        }
      if (!underAnother && e != rootElement.get()) DestroyNow(e);
    }
    destroyBatch.clear();
  }
}

void Scene::Tick(float dt) {
  lastDt = dt;
  backThisFrame = backPending;
  backPending = false;
  for (auto& step : frameSteps) RunGuarded(step.name.c_str(), step.fn);
  RunStarts();
  RunUpdates(dt);
  sequenceEngine.Advance(dt);
  tweenEngine.Advance(dt);
  FlushDestroys();
  totalTime += dt;
  ++frames;
}

template <typename F>
void Scene::ForEachBehaviour(Element* e, F&& f) {
  if (!e->activeInHierarchy()) return;
  for (size_t i = 0; i < e->allComponents().size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(e->allComponents()[i].get()); b && b->enabled) f(b);
  for (size_t i = 0; i < e->childCount(); ++i) ForEachBehaviour(e->child(i), f);
}

void Scene::SendFocus(bool hasFocus) {
  ForEachBehaviour(root(), [&](Behaviour* b) { RunGuarded(b->TypeName(), [&] { b->OnApplicationFocus(hasFocus); }); });
}

void Scene::SendPause(bool paused) {
  ForEachBehaviour(root(), [&](Behaviour* b) { RunGuarded(b->TypeName(), [&] { b->OnApplicationPause(paused); }); });
}

void Scene::SendQuit() {
  ForEachBehaviour(root(), [&](Behaviour* b) { RunGuarded(b->TypeName(), [&] { b->OnApplicationQuit(); }); });
}

// ---- drawing

namespace {

// What each graphic's drawing depends on, in draw order: the hash of everything drawn
// before graphic i is prefix[i], and prefix[graphics] that of the whole frame.
struct PrefixWalk {
  uint64_t hash;
  size_t knowable = SIZE_MAX;  // the first graphic that cannot tell its state
  std::vector<uint64_t>* prefix = nullptr;
  // The lifts in force, and the lifted elements met at their own place, with their
  // parents' transforms, waiting for the elements they go above.
  const std::vector<Scene::Lift>* lifts = nullptr;
  std::vector<std::pair<Scene::Lift, Affine>>* waiting = nullptr;
};

// The element `e` is lifted above this frame, or nullptr.
const Element* LiftOf(const std::vector<Scene::Lift>* lifts, const Element* e) {
  if (lifts)
    for (const Scene::Lift& l : *lifts)
      if (l.e == e) return l.above;
  return nullptr;
}

// Runs `visit` on each lifted element waiting for `e` (in the order they were met).
template <class Pass, class Visit>
void VisitWaiting(const Element* e, Pass& pass, Visit&& visit) {
  for (size_t i = 0; i < pass.waiting->size(); ++i)
    if ((*pass.waiting)[i].first.above == e) {
      const auto lifted = (*pass.waiting)[i];  // the visit may add to the list
      visit(lifted.first.e, lifted.second);
    }
}

// The same elements DrawTree draws, in its order, with what their drawing depends on.
void WalkTree(const Element* e, const Affine& parentWorld, PrefixWalk& w, bool lifted = false) {
  if (!e->activeInHierarchy() || e->isDestroyed()) return;
  if (!lifted)
    if (const Element* above = LiftOf(w.lifts, e)) {
      w.waiting->push_back({{const_cast<Element*>(e), const_cast<Element*>(above)}, parentWorld});
      return;
    }
  Affine world = parentWorld * Affine::TRS(e->LocalPosition(), e->localRotation, e->localScale);
  if (e->localScale.x == 0 || e->localScale.y == 0) return;
  for (auto& c : e->allComponents())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled) {
      w.prefix->push_back(w.hash);
      MixWord(w.hash, reinterpret_cast<uintptr_t>(g));
      MixFloat(w.hash, world.a), MixFloat(w.hash, world.b), MixFloat(w.hash, world.c), MixFloat(w.hash, world.d);
      MixFloat(w.hash, world.tx), MixFloat(w.hash, world.ty);
      const Vec2 mn = e->RectMin(), sz = e->size();
      MixFloat(w.hash, mn.x), MixFloat(w.hash, mn.y), MixFloat(w.hash, sz.x), MixFloat(w.hash, sz.y);
      if (!g->MixDrawState(w.hash) && w.knowable == SIZE_MAX) w.knowable = w.prefix->size() - 1;
    }
  if (e->disabledLook) MixWord(w.hash, 0xD15Au);
  if (e->clipChildren) {
    const Vec2 mn = e->RectMin(), sz = e->size();
    MixWord(w.hash, 0xC11Bu);
    MixFloat(w.hash, mn.x), MixFloat(w.hash, mn.y), MixFloat(w.hash, sz.x), MixFloat(w.hash, sz.y);
  }
  for (size_t i = 0; i < e->childCount(); ++i) WalkTree(e->child(i), world, w);
  MixWord(w.hash, 0xE0Du);  // the end of a subtree: a child moved to an uncle differs
  VisitWaiting(e, w, [&](const Element* up, const Affine& at) { WalkTree(up, at, w, true); });
}

struct DrawPass {
  size_t graphic = 0;        // the graphics met so far
  size_t skipUntil = 0;      // the kept pixels stand for the graphics before it
  size_t keepAt = SIZE_MAX;  // the output is kept right before this graphic
  bool kept = false;
  const std::vector<Scene::Lift>* lifts = nullptr;
  std::vector<std::pair<Scene::Lift, Affine>>* waiting = nullptr;
};

void DrawTree(Element* e, Renderer& r, const Affine& parentWorld, DrawPass& pass, bool lifted = false) {
  if (!e->activeInHierarchy() || e->isDestroyed()) return;
  if (!lifted)
    if (const Element* above = LiftOf(pass.lifts, e)) {
      pass.waiting->push_back({{e, const_cast<Element*>(above)}, parentWorld});
      return;
    }
  Affine world = parentWorld * Affine::TRS(e->LocalPosition(), e->localRotation, e->localScale);
  if (e->localScale.x == 0 || e->localScale.y == 0) return;  // a panel grown from scale 0
  if (e->disabledLook) r.PushDisabledLook();
  for (auto& c : e->allComponents())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled) {
      if (pass.graphic == pass.keepAt) pass.kept = r.KeepFrame();
      if (pass.graphic++ >= pass.skipUntil) g->Draw(r, world, *e);
    }
  if (e->clipChildren) r.PushClip(world, e->RectMin(), e->size());
  for (size_t i = 0; i < e->childCount(); ++i) DrawTree(e->child(i), r, world, pass);
  if (e->clipChildren) r.PopClip();
  if (e->disabledLook) r.PopDisabledLook();
  VisitWaiting(e, pass, [&](Element* up, const Affine& at) { DrawTree(up, r, at, pass, true); });
}

bool InsideRect(const Element& e, Vec2 local) {
  Vec2 mn = e.RectMin(), s = e.size();
  return local.x >= mn.x && local.x <= mn.x + s.x && local.y >= mn.y && local.y <= mn.y + s.y;
}

// The draw order backwards: the lifted elements drawn after an element's subtree are
// tried before it.
Element* HitTree(Element* e, Vec2 p, const Affine& parentWorld, const std::vector<Scene::Lift>& lifts,
                 bool lifted = false) {
  if (!e->activeInHierarchy() || e->isDestroyed()) return nullptr;
  if (!lifted && LiftOf(&lifts, e)) return nullptr;
  if (e->localScale.x == 0 || e->localScale.y == 0) return nullptr;
  for (size_t i = lifts.size(); i-- > 0;)
    if (lifts[i].above == e)
      if (Element* h = HitTree(lifts[i].e, p, lifts[i].e->parent()->WorldMatrix(), lifts, true)) return h;
  Affine world = parentWorld * Affine::TRS(e->LocalPosition(), e->localRotation, e->localScale);
  Vec2 local = world.Inverse().Apply(p);
  if (e->clipChildren && !InsideRect(*e, local)) return nullptr;
  for (size_t i = e->childCount(); i-- > 0;)
    if (Element* h = HitTree(e->child(i), p, world, lifts)) return h;
  for (auto& c : e->allComponents()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled && g->raycastTarget && g->HitTest(local)) return e;
  }
  return nullptr;
}

PointerHandler* HandlerFor(Element* e) {
  for (; e; e = e->parent())
    for (auto& c : e->allComponents())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled) return h;
  return nullptr;
}

PointerHandler* DragHandlerFor(Element* e) {
  for (; e; e = e->parent())
    for (auto& c : e->allComponents())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled && h->WantsDrag()) return h;
  return nullptr;
}

}  // namespace

bool Graphic::HitTest(Vec2 local) const {
  if (!InsideRect(*element(), local)) return false;
  return !hitFilter || hitFilter(local);
}

void Scene::Draw(Renderer& renderer) {
  ActiveLifts(liftsNow);
  waiting.clear();
  DrawPass pass;
  lastLaidFromKept = false;
  pass.lifts = &liftsNow;
  pass.waiting = &waiting;
  if (!renderer.CanKeepFrames()) {
    DrawTree(root(), renderer, Affine{}, pass);
    return;
  }
  // What a frame draws first and the frame before drew the same (the play screen under
  // its panels, the still parts of the top panel) is kept as the drawn pixels and laid
  // again, not drawn again: a frame draws only from the first graphic that changed.
  std::swap(prefix, lastPrefix);
  const size_t lastKnowable = knowablePrefix;
  prefix.clear();
  PrefixWalk walk;
  walk.hash = 1469598103934665603ull;
  MixWord(walk.hash, static_cast<uint64_t>(renderer.width()) << 32 | static_cast<uint32_t>(renderer.height()));
  MixWord(walk.hash, renderer.spriteChanges());
  walk.prefix = &prefix;
  walk.lifts = &liftsNow;
  walk.waiting = &waiting;
  WalkTree(root(), Affine{}, walk);
  const size_t graphics = prefix.size();
  prefix.push_back(walk.hash);
  waiting.clear();
  // prefix[i] tells the pixels after the first i graphics, up to the first that cannot tell.
  knowablePrefix = std::min(walk.knowable, graphics);
  size_t same = std::min({knowablePrefix, lastKnowable, lastPrefix.empty() ? 0 : lastPrefix.size() - 1});
  while (same > 0 && prefix[same] != lastPrefix[same]) --same;

  constexpr size_t kWorthKeeping = 8;  // graphics: fewer are drawn as quickly as laid
  const bool restorable = keptGraphics > 0 && keptGraphics <= knowablePrefix && prefix[keptGraphics] == keptHash;
  lastLaidFromKept = restorable && renderer.RestoreKeptFrame();
  if (lastLaidFromKept) pass.skipUntil = keptGraphics;
  // Kept once it has stayed the same for two frames, and kept again further on only for a
  // good many more graphics: what changes every frame (the board laying its tiles) is not
  // read back every frame for nothing.
  if (same >= pass.skipUntil + kWorthKeeping) pass.keepAt = same;
  if (!lastLaidFromKept) keptGraphics = 0;
  DrawTree(root(), renderer, Affine{}, pass);
  if (pass.keepAt == graphics && pass.graphic == graphics) pass.kept = renderer.KeepFrame();
  waiting.clear();
  if (pass.graphic != graphics) {
    keptGraphics = 0;  // a draw changed the tree: what was walked is not what was drawn
    return;
  }
  if (pass.kept) {
    keptGraphics = pass.keepAt;
    keptHash = prefix[pass.keepAt];
  }
}

Element* Scene::HitTest(Vec2 p) const {
  // Past the canvas's edges lies the letterbox of a window of another shape: nothing is
  // drawn there, so nothing there is hit (a button waiting off screen, say).
  const bool onCanvas = std::abs(p.x) <= kCanvasWidth / 2 && std::abs(p.y) <= kCanvasHeight / 2;
  if (!onCanvas) return nullptr;
  std::vector<Lift> active;
  ActiveLifts(active);
  return HitTree(rootElement.get(), p, Affine{}, active);
}

void Scene::DrawAbove(Element* e, Element* above) {
  if (!e) return;
  std::erase_if(lifts, [e](const Lift& l) { return l.e == e; });
  if (above && above != e) lifts.push_back({e, above});
}

Element* Scene::DrawnAbove(const Element* e) const {
  for (const Lift& l : lifts)
    if (l.e == e) return l.above;
  return nullptr;
}

bool Scene::Reached(const Element* e) const {
  for (; e; e = e->parent()) {
    if (!e->activeInHierarchy() || e->isDestroyed() || e->localScale.x == 0 || e->localScale.y == 0) return false;
    if (!e->parent()) return e == rootElement.get();
  }
  return false;
}

namespace {

// The elements from the root down to e.
std::vector<const Element*> Lineage(const Element* e) {
  std::vector<const Element*> line;
  for (; e; e = e->parent()) line.push_back(e);
  std::reverse(line.begin(), line.end());
  return line;
}

// True when a is drawn after b and all b holds (neither holds the other).
bool DrawnAfter(const Element* a, const Element* b) {
  const std::vector<const Element*> la = Lineage(a), lb = Lineage(b);
  size_t i = 0;
  while (i < la.size() && i < lb.size() && la[i] == lb[i]) ++i;
  if (i == 0 || i == la.size() || i == lb.size()) return false;  // other trees, or one holds the other
  return la[i]->SiblingIndex() > lb[i]->SiblingIndex();
}

bool Holds(const Element* holder, const Element* e) {
  for (; e; e = e->parent())
    if (e == holder) return true;
  return false;
}

}  // namespace

void Scene::ActiveLifts(std::vector<Lift>& active) const {
  active.clear();
  if (lifts.empty()) return;
  for (const Lift& l : lifts) {
    if (!Reached(l.e) || !Reached(l.above) || !DrawnAfter(l.above, l.e)) continue;
    bool nested = false;
    for (const Lift& other : lifts)
      if (&other != &l && (Holds(other.e, l.e) || Holds(other.e, l.above))) nested = true;
    if (!nested) active.push_back(l);
  }
}

void Scene::PointerDown(Vec2 p) {
  pressed = HitTest(p);
  pressedHandler = pressed ? HandlerFor(pressed) : nullptr;
  dragHandler = pressed ? DragHandlerFor(pressed) : nullptr;
  dragging = false;
  pressPos = lastPos = p;
  if (focusedInput && (!pressedHandler || pressedHandler != static_cast<PointerHandler*>(focusedInput))) {
    focusedInput->SetFocused(false);
  }
  if (pressedHandler) {
    PointerEvent ev{p, {0, 0}, p};
    RunGuarded("pointer down", [&] { pressedHandler->OnPointerDown(ev); });
  }
  if (pressWatches.empty()) return;
  // A watcher may end its own watch or another's: each is looked up again before its call.
  std::vector<const Behaviour*> owners;
  for (const PressWatch& w : pressWatches) owners.push_back(w.owner);
  for (const Behaviour* owner : owners) {
    auto it = std::find_if(pressWatches.begin(), pressWatches.end(),
                           [owner](const PressWatch& w) { return w.owner == owner; });
    if (it == pressWatches.end()) continue;
    std::function<void()> onPress = it->onPress;
    RunGuarded("press watch", [&] { onPress(); });
  }
}

void Scene::WatchPresses(Behaviour* owner, std::function<void()> onPress) {
  StopWatchingPresses(owner);
  if (owner && onPress) pressWatches.push_back({owner, std::move(onPress)});
}

void Scene::StopWatchingPresses(const Behaviour* owner) {
  std::erase_if(pressWatches, [owner](const PressWatch& w) { return w.owner == owner; });
}

void Scene::PointerMove(Vec2 p) {
  if (!pressed) return;
  Vec2 d = p - lastPos;
  lastPos = p;
  Vec2 total = p - pressPos;
  if (!dragging && dragHandler && std::hypot(total.x, total.y) > 20) dragging = true;
  if (dragging && dragHandler) {
    PointerEvent ev{p, d, pressPos};
    RunGuarded("drag", [&] { dragHandler->OnDrag(ev); });
  }
}

void Scene::PointerUp(Vec2 p) {
  PointerEvent ev{p, p - lastPos, pressPos};
  PointerHandler* h = pressedHandler;
  Element* was = pressed;
  bool wasDragging = dragging;
  pressed = nullptr;
  pressedHandler = nullptr;
  dragging = false;
  if (dragHandler && dragHandler != h) RunGuarded("pointer up", [&] { dragHandler->OnPointerUp(ev); });
  dragHandler = nullptr;
  if (!h) return;
  RunGuarded("pointer up", [&] { h->OnPointerUp(ev); });
  // A click needs the release over the element that was pressed, and no drag between.
  if (wasDragging && h->WantsDrag() == false) return;
  Element* over = HitTest(p);
  bool sameTarget = false;
  for (Element* e = over; e; e = e->parent())
    if (e == was) sameTarget = true;
  if (sameTarget || (over && HandlerFor(over) == h)) RunGuarded("click", [&] { h->OnPointerClick(ev); });
}

void Scene::TypeText(const std::string& utf8) {
  if (focusedInput) focusedInput->InsertText(utf8);
}

void Scene::TypeBackspace() {
  if (focusedInput) focusedInput->Backspace();
}

}  // namespace tt
