/*
 * Keeps the element tree: who owns whom, which elements run, and where each one lies. An element
 * is active in the tree only while its own flag, its parent's state, a host and no pending destroy
 * all agree, and a change in any tree link or flag passes through one method that recurses down
 * and fires the behaviours' callbacks. Geometry is the reverse: nothing is cached, so sizes and
 * matrices are worked out by walking up the parents at each call.
 */
#include "platform/ui/Element.h"

#include <algorithm>
#include <stdexcept>

namespace tt {

Element::Element(std::string name) : elementName(std::move(name)) {}

Element::~Element() {
  // Runs before the members are freed, so the host can still read the components it has to forget.
  if (host) host->ForgetElement(this);
}

Element* Element::AddChild(std::unique_ptr<Element> child) {
  Element* raw = child.get();
  raw->parentElement = this;
  children.push_back(std::move(child));
  // The host goes in first: without one, the activity update below would leave the subtree
  // inactive.
  raw->SetSceneRecursive(host);
  raw->UpdateActiveInHierarchy(activeInTree);
  return raw;
}

Element* Element::CreateChild(std::string name) { return AddChild(std::make_unique<Element>(std::move(name))); }

std::unique_ptr<Element> Element::RemoveChild(Element* child) {
  auto it = std::find_if(children.begin(), children.end(), [&](auto& c) { return c.get() == child; });
  if (it == children.end()) return nullptr;
  std::unique_ptr<Element> owned = std::move(*it);
  children.erase(it);
  owned->parentElement = nullptr;
  // The host pointer is still set here, so the scene hears of each behaviour this disables. The
  // next AddChild replaces it.
  owned->UpdateActiveInHierarchy(false);
  return owned;
}

void Element::SetParent(Element* newParent, bool keepWorldPosition) {
  if (!parentElement || !newParent || newParent == parentElement) return;
  // Measured before the move, since the new parent changes what the anchors refer to. An active
  // element is disabled and enabled again on the way, and ends as the last child.
  Vec2 world = WorldPosition();
  auto owned = parentElement->RemoveChild(this);
  newParent->AddChild(std::move(owned));
  if (keepWorldPosition) SetWorldPosition(world);
}

int Element::SiblingIndex() const {
  if (!parentElement) return 0;
  auto& sib = parentElement->children;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Element::SetSiblingIndex(int index) {
  if (!parentElement) return;
  auto& sib = parentElement->children;
  int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == index) return;
  auto owned = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  // The index counts after the removal: moving A to 2 in A B C D leaves B C D, then gives B C A D.
  sib.insert(sib.begin() + index, std::move(owned));
}

void Element::SetAsLastSibling() {
  if (parentElement) SetSiblingIndex(static_cast<int>(parentElement->children.size()) - 1);
}

void Element::SetAsFirstSibling() { SetSiblingIndex(0); }

Element* Element::Find(std::string_view path) const {
  const Element* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" finds the same as "A/B", and an empty path returns this
    // element.
    if (part.empty()) continue;
    const Element* next = nullptr;
    for (auto& c : at->children)
      if (c->elementName == part && !c->destroyPending) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Element*>(at);
}

std::string Element::PathFrom(const Element* ancestor) const {
  std::string path;
  // The ancestor's own name is left out; if it is not above this element, the path starts at the
  // root.
  for (const Element* e = this; e && e != ancestor; e = e->parentElement)
    path = path.empty() ? e->elementName : e->elementName + "/" + path;
  return path;
}

void Element::SetActive(bool value) {
  if (active == value) return;
  active = value;
  // A parentless element counts its parent as active once it has a host.
  UpdateActiveInHierarchy(parentElement ? parentElement->activeInTree : host != nullptr && !parentElement);
}

void Element::SetSceneRecursive(ElementHost* s) {
  host = s;
  for (auto& c : children) c->SetSceneRecursive(s);
}

void Element::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && active && host != nullptr && !destroyPending;
  if (now == activeInTree) {
    return;
  }
  // Set before the callbacks, so they read the new state. Parents enable before their children and
  // disable after them.
  activeInTree = now;
  if (now) {
    RunEnable();
    for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(true);
  } else {
    for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(false);
    RunDisable();
  }
}

void Element::RunEnable() {
  // Goes by index because a callback may attach components and so move the vector's storage.
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    if (!b || !b->enabled || b->enabledCalled) continue;
    if (!activeInTree) return;  // an Awake hid the element
    if (!b->awakeDone) {
      b->awakeDone = true;
      b->Awake();
      if (!activeInTree) return;
    }
    b->enabledCalled = true;
    b->OnEnable();
    if (host) host->OnBehaviourEnabled(b);
  }
}

void Element::RunDisable() {
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    // enabledCalled pairs each OnDisable with an earlier OnEnable, whatever enabled says by now.
    if (!b || !b->enabledCalled) continue;
    b->enabledCalled = false;
    if (host) host->OnBehaviourDisabled(b);
    b->OnDisable();
  }
}

Component* Element::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner = this;
  components.push_back(std::move(component));
  if (activeInTree) {
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && b->enabled) {
      b->awakeDone = true;
      b->Awake();
      // Awake may have hidden the element, or hidden and shown it again, in which case RunEnable
      // has already called OnEnable.
      if (activeInTree && !b->enabledCalled) {
        b->enabledCalled = true;
        b->OnEnable();
        if (host) host->OnBehaviourEnabled(b);
      }
    }
  }
  return raw;
}

Component* Element::GetByTypeName(std::string_view typeName) const {
  for (auto& c : components)
    if (typeName == c->TypeName()) return c.get();
  return nullptr;
}

void Element::Destroy() {
  if (destroyPending) return;
  if (host) {
    host->QueueDestroy(this);
  } else if (parentElement) {
    // The returned owner is dropped here, which frees this element: touch no member afterwards.
    parentElement->RemoveChild(this);  // detached trees go at once
  }
}

void Element::CollectDestroy(std::vector<Element*>& out) {
  // Children are listed before their parent.
  for (auto& c : children) c->CollectDestroy(out);
  out.push_back(this);
}

Vec2 Element::size() const {
  Vec2 parentSize = parentElement ? parentElement->size() : Vec2{kCanvasWidth, kCanvasHeight};
  // Anchors 0 to 1 in a 1080 wide parent with a sizeDelta of -40 give 1040; equal anchors leave
  // sizeDelta as the size.
  return {(rect.anchorMax.x - rect.anchorMin.x) * parentSize.x + rect.sizeDelta.x,
          (rect.anchorMax.y - rect.anchorMin.y) * parentSize.y + rect.sizeDelta.y};
}

void Element::SetSize(Vec2 s) {
  Vec2 parentSize = parentElement ? parentElement->size() : Vec2{kCanvasWidth, kCanvasHeight};
  rect.sizeDelta = {s.x - (rect.anchorMax.x - rect.anchorMin.x) * parentSize.x,
                    s.y - (rect.anchorMax.y - rect.anchorMin.y) * parentSize.y};
}

Vec2 Element::RectMin() const {
  Vec2 s = size();
  return {-rect.pivot.x * s.x, -rect.pivot.y * s.y};
}

namespace {
// The anchor reference point in the parent's local space (parent pivot at the origin).
Vec2 AnchorPoint(const Element& e) {
  if (!e.parent()) return {0, 0};
  Vec2 ps = e.parent()->size();
  Vec2 pmin = e.parent()->RectMin();
  const RectTransform& r = e.rect;
  // With stretched anchors the pivot sits at the pivot's share of the anchor span.
  float ax = r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x;
  float ay = r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y;
  // With anchors 0 to 1, a pivot of 0.25 and a 400 wide parent pivoted at its centre, x is -200 +
  // 0.25 * 400 = -100.
  return {pmin.x + ax * ps.x, pmin.y + ay * ps.y};
}
}  // namespace

Vec2 Element::LocalPosition() const { return AnchorPoint(*this) + rect.anchoredPosition; }

void Element::SetLocalPosition(Vec2 p) { rect.anchoredPosition = p - AnchorPoint(*this); }

Affine Element::WorldMatrix() const {
  Affine local = Affine::TRS(LocalPosition(), localRotation, localScale);
  return parentElement ? parentElement->WorldMatrix() * local : local;
}

Vec2 Element::WorldPosition() const {
  if (!parentElement) return LocalPosition();
  // The parent's matrix is enough, as the element's own rotation and scale turn about its pivot
  // and do not move it.
  return parentElement->WorldMatrix().Apply(LocalPosition());
}

void Element::SetWorldPosition(Vec2 p) {
  if (!parentElement) {
    SetLocalPosition(p);
    return;
  }
  SetLocalPosition(parentElement->WorldMatrix().Inverse().Apply(p));
}

}  // namespace tt
