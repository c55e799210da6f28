#pragma once
// What every panel shares: finding its elements by path, the body "BG" that grows from
// scale 0 to 1 when shown and shrinks before it hides, and buttons that play the
// button sound first.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"

class UIPanel : public tt::Behaviour {
 public:
  // The element at path below the panel's root; a missing one is a programming error.
  tt::Element* Find(std::string_view path) const;
  template <typename T>
  T* FindComponent(std::string_view path) const {
    T* c = Find(path)->Get<T>();
    if (!c) throw std::runtime_error(std::string(TypeName()) + ": \"" + std::string(path) + "\" lacks the component it needs");
    return c;
  }
  tt::Button* FindButton(std::string_view path) const { return FindComponent<tt::Button>(path); }
  tt::Text* FindText(std::string_view path) const { return FindComponent<tt::Text>(path); }

  // Connects a button whose press plays the button sound, then runs action.
  void OnClick(std::string_view path, std::function<void()> action);
  static void PlayButtonSound();

  // Scales the body from 0 to 1 over UIManager.animatorTime.
  void GrowIn(std::string_view bodyPath = "BG");
  // Scales the body to 0 over UIManager.animatorTime, then runs done (by default: hide).
  void ShrinkOut(std::function<void()> done = nullptr, std::string_view bodyPath = "BG");
  void Hide() { element()->SetActive(false); }
};
