#pragma once
// What the wheel's two prize panels share: the prize icon that flies to its counter while
// the body shrinks, crediting the prize when it lands.
#include <functional>
#include <string>

#include "frame/AudioSourceType.h"
#include "frame/UIPanel.h"
#include "platform/ui/Math.h"

class TurntablePrizePanel : public UIPanel {
 public:
  // Credits the last prize if it has not been credited yet; whether it was.
  static bool CreditOwedPrize();

 protected:
  // Finds the parts both panels have; call from Awake.
  void FindPrizeParts();
  // The icon back at the centre at full size, showing the prize type's picture.
  void ResetIcon(tt::Image* alsoShowing = nullptr);
  // Flies the icon to target (a local position) while the body shrinks; credit runs
  // once when it lands, then the panel hides. A press during the flight does nothing.
  void FlyPrize(tt::Vec2 target, std::function<void()> credit);
  bool flying() const { return inFlight; }

  static std::string IconPath();
  static void PlaySound(AudioSourceType sound);

  tt::Element* body = nullptr;
  tt::Image* imgDynamic = nullptr;
  tt::Button* btnGet = nullptr;
  tt::Button* btnClose = nullptr;

 private:
  bool inFlight = false;
};
