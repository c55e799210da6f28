#pragma once
// Interactive widgets: Button, Toggle, Slider, Dropdown, InputField, ScrollRect, and the
// looping sprite animation.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Signal.h"

namespace tt {

class Button : public Component, public PointerHandler {
 public:
  const char* TypeName() const override { return "Button"; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  // What a tap does, also from scripts and tests.
  void Click();

  bool interactable = true;
  // Buttons sink a little while pressed, which is the feel players expect.
  float pressScale = 0.94f;
  Signal<> onClick;

 private:
  bool pressedDown = false;
  Vec2 restScale{1, 1};
};

class Toggle : public Component, public PointerHandler {
 public:
  const char* TypeName() const override { return "Toggle"; }
  void OnPointerClick(const PointerEvent&) override;

  bool isOn() const { return on; }
  void SetIsOn(bool value);  // notifies when it changes
  void SetIsOnWithoutNotify(bool value);

  bool interactable = true;
  // The element shown while on (a checkmark or knob) and, optionally, while off.
  std::string onGraphic, offGraphic;  // child paths
  Signal<bool> onValueChanged;

 private:
  void Refresh();
  bool on = false;
};

class Slider : public Component, public PointerHandler {
 public:
  const char* TypeName() const override { return "Slider"; }
  void OnPointerDown(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  bool WantsDrag() const override { return interactable; }

  float value() const { return current; }
  void SetValue(float v);  // notifies when it changes
  void SetValueWithoutNotify(float v);

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  std::string fillPath = "Fill";      // child whose Image fills from the left
  std::string handlePath = "Handle";  // child moved along the track
  Signal<float> onValueChanged;

 private:
  void Refresh();
  void SetFromPointer(Vec2 canvas);
  float current = 0;
};

class InputField : public Component, public PointerHandler {
 public:
  const char* TypeName() const override { return "InputField"; }
  void OnPointerClick(const PointerEvent&) override;

  const std::string& text() const { return content; }
  // The field holds valid UTF-8 without control characters or bidirectional overrides,
  // cut to its limit on a character boundary; anything else is dropped.
  void SetText(std::string_view value);
  void InsertText(const std::string& utf8);
  void Backspace();
  void SetFocused(bool focus);
  bool focused() const { return hasFocus; }

  bool interactable = true;
  int characterLimit = 0;  // 0: no limit (a hard cap still applies)
  std::string textPath = "Text";
  std::string placeholderPath = "Placeholder";
  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

  static constexpr size_t kHardLimit = 256;

 private:
  void Refresh();
  std::string content;
  bool hasFocus = false;
};

class Dropdown : public Component, public PointerHandler {
 public:
  struct Option {
    std::string text;
    std::string image;  // sprite path, may be empty
  };
  const char* TypeName() const override { return "Dropdown"; }
  void OnPointerClick(const PointerEvent&) override;

  void ClearOptions();
  void AddOptions(const std::vector<Option>& options);
  const std::vector<Option>& options() const { return items; }
  int value() const { return selected; }
  void SetValue(int index);  // notifies when it changes
  void SetValueWithoutNotify(int index);
  void Show();
  void Hide();
  bool expanded() const { return list != nullptr; }

  bool interactable = true;
  std::string captionTextPath = "Label";
  std::string captionImagePath = "Icon";
  float rowHeight = 110;
  Signal<int> onValueChanged;

 private:
  void RefreshCaption();
  std::vector<Option> items;
  int selected = 0;
  Element* list = nullptr;
};

class ScrollRect : public Component, public PointerHandler {
 public:
  const char* TypeName() const override { return "ScrollRect"; }
  void OnDrag(const PointerEvent&) override;
  bool WantsDrag() const override { return true; }

  bool vertical = true, horizontal = false;
  std::string contentPath = "Content";
  Element* content() const;
  // Moves the content back within its bounds (after the list changed size).
  void Clamp();
  void ScrollToTop();
};

// Plays a list of sprites on the element's Image, looping.
class SpriteAnimation : public Behaviour {
 public:
  const char* TypeName() const override { return "SpriteAnimation"; }
  void Update(float dt) override;
  std::vector<std::string> frames;
  float framesPerSecond = 12;
  bool loop = true;
  bool playing = true;

 private:
  float clock = 0;
  int shown = -1;
};

}  // namespace tt
