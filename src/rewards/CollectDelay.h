#pragma once
// The collect button of the level-passed and bonus panels, which lets the player go on
// without the reward, shows up only two seconds after the panel opens. The two seconds are
// counted frame by frame while the panel is shown; the panels differ only in what hiding
// does to the count: the level-passed panel waits the full time on every showing, while a
// bonus panel hidden early keeps the rest of its wait for the next opening.
namespace tt {
class Element;
}

class CollectDelay {
 public:
  enum class OnHide { Restart, Keep };

  CollectDelay(tt::Element& button, OnHide onHide) : button(&button), onHide(onHide) {}

  // Each showing: the button hides and waits for what is left of the delay.
  void Shown();
  // Each frame while shown: the button shows once the delay has run out.
  void Update(float dt);
  // Each hiding.
  void Hidden();

  float delay = seconds;
  // The button has shown since the panel last opened.
  bool buttonShown = false;

  static constexpr float seconds = 2;

 private:
  tt::Element* button;
  OnHide onHide;
};
