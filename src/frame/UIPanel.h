#pragma once
// The panel kit: what every panel shares.
//  - Parts: Part<T>("BG/txtTitle") finds an element's component once, in Awake; a missing
//    element or a component of another kind is a programming error that names the path.
//  - Services: the panel manager hands each panel it creates the sound player and the
//    animation time (PanelServices.h); a panel made inside another panel's tree uses the
//    services of the panel it is under.
//  - Buttons: OnClick("BG/BtnClose", ...) plays the button sound first, then the action
//    (or plays none, or leaves it to the ad gate: ClickSound).
//  - Other panels: TryOpenUI(name) opens one, and a failure is a logged error.
//  - Events: Listen(EventName::..., closure) subscribes for as long as the panel exists.
//  - Timers: Every / After run while the panel is shown (hiding it stops them).
//  - Animations: Tweens() makes them bound to the panel (PanelTweens.h).
//  - The body "BG" grows from scale 0 to 1 when shown (GrowIn) and shrinks before the
//    panel hides (Close, ShrinkOut).
// docs/panels.md shows how a panel is written with it.
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "frame/EventManager.h"
#include "frame/PanelServices.h"
#include "frame/PanelTweens.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

class UIPanel : public tt::Behaviour {
 public:
  // The element at path below the panel's root; a missing one is a programming error.
  tt::Element* Find(std::string_view path) const;
  // The component of kind T on the element at path.
  template <typename T>
  T* Part(std::string_view path) const {
    T* c = Find(path)->Get<T>();
    if (!c)
      throw std::runtime_error(std::string(TypeName()) + ": \"" + std::string(path) + "\" has no " +
                               KindName(typeid(T)));
    return c;
  }

  // What a button's press sounds: the button sound before the action, nothing (the
  // action plays its own), or nothing because the ad gate the action goes through plays
  // the button sound itself.
  enum class ClickSound { Button, None, AdGate };
  // Connects a button whose press plays its sound, then runs action.
  tt::Button* OnClick(std::string_view path, std::function<void()> action, ClickSound sound = ClickSound::Button);
  // The same for a button already found; rows and other behaviours use it as well (the
  // sound is that of the panel the button is under).
  static tt::Button* OnClick(tt::Button* button, std::function<void()> action, ClickSound sound = ClickSound::Button);
  void PlayButtonSound() const;

  // The services the panel uses: those handed over (the panel manager does so before the
  // panel's creation step), else those of the nearest panel it is under, else none (no
  // sound, the default animation time, no panel to open).
  void UseServices(const PanelServices& given);
  const PanelServices& Services() const;
  // The services of the nearest panel at or above element.
  static const PanelServices& ServicesAt(const tt::Element* element);

  // Subscribes a closure to an event name for the panel's whole life.
  template <typename F>
  EventToken Listen(std::string_view name, F&& f) {
    return EventManager::AddEvent(name, this, std::forward<F>(f));
  }

  // Runs fn every interval seconds while the panel is shown (first after one interval),
  // count times or for ever (-1); After runs it once. A timer of the same name is replaced.
  void Every(std::string name, float interval, std::function<void()> fn, int count = -1);
  void After(std::string name, float seconds, std::function<void()> fn);
  void StopTimer(const std::string& name);
  bool TimerRunning(const std::string& name) const;

  // Scales the body from 0 to 1 over seconds (by default the services' animatorTime).
  void GrowIn(std::string_view bodyPath = "BG", std::optional<float> seconds = std::nullopt);
  // A panel whose parts stand directly under its root, beside its scrim (paths its callers
  // name), has no body to grow: its parts grow together about the root's centre instead,
  // each from scale 0 at the centre to its own place and size.
  void GrowInParts(std::initializer_list<std::string_view> paths, std::optional<float> seconds = std::nullopt);
  // Scales the body to 0 over seconds (by default the services' animatorTime), then runs
  // done (by default: hide).
  void ShrinkOut(std::function<void()> done = nullptr, std::string_view bodyPath = "BG",
                 std::optional<float> seconds = std::nullopt);
  // Shrinks the body, then hides the panel (or destroys it: the panel manager forgets a
  // destroyed panel by itself). A second call while it shrinks does nothing.
  void Close();
  void CloseAndDestroy();
  bool closing() const { return isClosing; }
  // Asked to open while it shrinks: the close is called off, the body stands at full size
  // and the panel is hidden, so that showing it runs its each-time-shown steps as usual.
  void CallOffClose();
  void Hide() { element()->SetActive(false); }

  // ---- Reaching beyond the panel: other panels and animations
  // Opens the panel of that name; one that cannot be opened (a template the game does
  // not ship, a panel whose creation throws) is a logged programming error and the game
  // goes on. True when the panel is open afterwards.
  bool TryOpenUI(std::string_view name) const { return TryOpenUI(name, TypeName(), Services().openUI); }
  // The same through any opener (code that outlives its panel: UIManager::TryOpenUI);
  // the log line names openedBy.
  static bool TryOpenUI(std::string_view name, std::string_view openedBy,
                        const std::function<bool(std::string_view)>& open);
  // The scene's animations, each bound to this panel (PanelTweens.h).
  PanelTweens Tweens();
  // The panel's effects layer (platform/ui/Effects.h), made on first use over the whole
  // panel and kept its last child, so it draws on top and dies with the panel. Off while
  // the game's effects switch is off.
  tt::Effects* EffectsLayer();
  // A point of the canvas in the effects layer's space.
  tt::Vec2 EffectsPoint(tt::Vec2 world);

 private:
  tt::Effects* effects = nullptr;
  static std::string KindName(const std::type_info& kind);
  std::optional<PanelServices> services;
  struct PartAtRest {
    tt::Element* part;
    tt::Vec2 anchoredPosition, scale;
  };
  std::vector<PartAtRest> partsAtRest;  // GrowInParts: where and how large its parts stand
  bool isClosing = false;
  tt::Element* closingBody = nullptr;  // the body Close or CloseAndDestroy shrinks
};
