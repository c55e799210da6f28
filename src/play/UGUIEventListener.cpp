/*
 * Shares one element's pointer notices between the hub's own callbacks and the element's other
 * enabled handlers. A press or release goes to the others first, a click to the hub's own callback
 * first, and a drag to the hub alone.
 */
#include "play/UGUIEventListener.h"

#include "platform/ui/Element.h"

UGUIEventListener* UGUIEventListener::Get(tt::Element* element) {
  if (auto* hub = element->Get<UGUIEventListener>()) return hub;
  return element->AddComponent<UGUIEventListener>();
}

std::function<bool(const tt::PointerEvent&)>& UGUIEventListener::ClickListenerHandle() {
  static std::function<bool(const tt::PointerEvent&)> filter;
  return filter;
}

template <class F>
void UGUIEventListener::PassOn(F&& notice) {
  for (auto& c : element()->allComponents()) {
    // Without skipping itself the hub would call itself without end.
    if (c.get() == this || !c->enabled) continue;
    if (auto* handler = dynamic_cast<tt::PointerHandler*>(c.get())) notice(*handler);
  }
}

void UGUIEventListener::OnPointerDown(const tt::PointerEvent& e) {
  PassOn([&](tt::PointerHandler& h) { h.OnPointerDown(e); });
  if (onDown) onDown(e);
}

void UGUIEventListener::OnPointerUp(const tt::PointerEvent& e) {
  PassOn([&](tt::PointerHandler& h) { h.OnPointerUp(e); });
  if (onUp) onUp(e);
}

void UGUIEventListener::OnPointerClick(const tt::PointerEvent& e) {
  auto& filter = ClickListenerHandle();
  // A filter that answers false holds back onClick alone; the other handlers still get the click.
  if (onClick && (!filter || filter(e))) onClick(e);
  PassOn([&](tt::PointerHandler& h) { h.OnPointerClick(e); });
}

void UGUIEventListener::OnDrag(const tt::PointerEvent& e) {
  if (onDrag) onDrag(e);
}
