#pragma once
// The pointer hub of an element: optional handlers for the toolkit's pointer notices,
// attached on demand. Each notice is handed on to the element's other pointer handlers
// (its button) after the hub's own handler, so the button still sees the press, release
// and click. The tiles use it for their press feedback.
#include <functional>

#include "platform/ui/Component.h"
#include "platform/ui/Scene.h"

class UGUIEventListener : public tt::Behaviour, public tt::PointerHandler {
 public:
  using Handler = std::function<void(const tt::PointerEvent&)>;
  const char* TypeName() const override { return "UGUIEventListener"; }

  // The element's hub, attached when it has none. A hub attached here comes after the
  // element's button; templates list it first so that it hears the pointer first.
  static UGUIEventListener* Get(tt::Element* element);
  void SetEventNil() { onClick = nullptr; }

  // Class-level: when set, a click reaches onClick only if it answers true.
  static std::function<bool(const tt::PointerEvent&)>& ClickListenerHandle();

  void OnPointerDown(const tt::PointerEvent& e) override;
  void OnPointerUp(const tt::PointerEvent& e) override;
  void OnPointerClick(const tt::PointerEvent& e) override;
  void OnDrag(const tt::PointerEvent& e) override;

  Handler onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onStartDrag, onDrag, onEndDrag;

 private:
  template <class F>
  void PassOn(F&& notice);
};
