#pragma once
// The element tree. A parent owns its children; child order is draw order (the last
// child draws on top). Lookups return observer pointers. Destroying is deferred to the
// end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/ElementHost.h"
#include "platform/ui/Math.h"

namespace tt {

// Where an element sits in its parent's rect: anchors in the parent's rect (0..1), the
// pivot in its own rect (0..1), an offset of the pivot from the anchor point, and a size
// that stretched anchors add to.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

class Element {
 public:
  explicit Element(std::string name);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& name() const { return elementName; }
  void SetName(std::string n) { elementName = std::move(n); }
  Element* parent() const { return parentElement; }
  Scene* scene() const { return host ? host->scene() : nullptr; }
  // The scene as the tree sees it (focus, deferred destroys), or nullptr when detached.
  ElementHost* sceneHost() const { return host; }

  // Children
  Element* AddChild(std::unique_ptr<Element> child);
  Element* CreateChild(std::string name);
  // Takes a child out of this element (it keeps running detached until re-attached).
  std::unique_ptr<Element> RemoveChild(Element* child);
  void SetParent(Element* newParent, bool keepWorldPosition = false);
  size_t childCount() const { return children.size(); }
  Element* child(size_t i) const { return children[i].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // "BG/BtnClose": a path of child names below this element; nullptr when absent.
  Element* Find(std::string_view path) const;
  // The path from an ancestor ("UISetting/BG/ToggleSound").
  std::string PathFrom(const Element* ancestor) const;

  // Activity
  bool activeSelf() const { return active; }
  bool activeInHierarchy() const { return activeInTree; }
  void SetActive(bool value);

  // Destroy at the end of the frame (at once when detached from any scene).
  void Destroy();
  bool isDestroyed() const { return destroyPending; }

  // Components
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <typename T>
  T* Get() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetInChildren() const {
    if (auto* t = Get<T>()) return t;
    for (auto& ch : children)
      if (auto* t = ch->GetInChildren<T>()) return t;
    return nullptr;
  }
  Component* GetByTypeName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& allComponents() const { return components; }

  // Layout
  RectTransform rect;
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, counter-clockwise

  Vec2 size() const;  // the rect's size after anchors
  // The pivot's position relative to the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 p);
  // The pivot's position on the canvas (origin at its centre, y up).
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  void SetSize(Vec2 s);
  // Local space (pivot at the origin) to canvas.
  Affine WorldMatrix() const;
  // The rect in local space: lower-left corner and size.
  Vec2 RectMin() const;

  // Clips children's drawing and hits to this rect (scroll lists' viewports).
  bool clipChildren = false;
  // Draws the element and everything under it in the disabled look (greyed and dimmed):
  // the action it stands for cannot succeed now. Only the look: a button keeps answering.
  bool disabledLook = false;

  // A row template (a hidden child marked "rowTemplate" in its template) keeps the
  // description it was built from, so a row list can make fresh rows of it.
  std::shared_ptr<const nlohmann::json> rowSource;

 private:
  friend class Scene;
  void SetSceneRecursive(ElementHost* s);
  void UpdateActiveInHierarchy(bool parentActive);
  void RunEnable();
  void RunDisable();
  void CollectDestroy(std::vector<Element*>& out);

  std::string elementName;
  Element* parentElement = nullptr;
  ElementHost* host = nullptr;
  std::vector<std::unique_ptr<Element>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  bool activeInTree = false;
  bool destroyPending = false;
};

}  // namespace tt
