#pragma once
// What the wheel's two prize panels share: the prize icon that flies to its counter while
// the body shrinks, crediting the prize when it lands.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/AudioSourceType.h"
#include "frame/UIPanel.h"
#include "platform/ui/Math.h"
#include "rewards/TurntableData.h"

class TurntablePrizePanel : public UIPanel {
 public:
  // Credits the last prize if it has not been credited yet; whether it was.
  static bool CreditOwedPrize();
  // A spin has won a new prize for this panel while it is shown (the wheel credited the
  // one it showed first): it shows the new prize now, or once its flight or its offer
  // announcement is over, so each prize is shown before it is paid.
  void PrizeLanded();

 protected:
  // Finds the parts both panels have; call from Awake.
  void FindPrizeParts();
  // The icon back at the centre at full size, showing the prize type's picture.
  void ResetIcon(tt::Image* alsoShowing = nullptr);
  // Flies the icon to target (a local position) while the body shrinks; credit runs
  // once when it lands, then the panel hides. A press during the flight does nothing.
  void FlyPrize(tt::Vec2 target, std::function<void()> credit);
  bool flying() const { return inFlight; }

  // Call when the panel starts to show the last prize.
  void NoteShownPrize() { shownSerial = TurntableData::prizeSerial; }
  // Credits the last prize if it is the one this panel shows and still owed.
  bool CreditShownPrize();
  // Whether the panel shows an offer announcement instead of a prize.
  virtual bool ShowsAnnouncement() const { return false; }
  // Whether prizes of this type are shown on this panel.
  virtual bool ShowsPrizeType(const std::string& type) const = 0;

  static std::string IconPath();
  static void PlaySound(AudioSourceType sound);

  tt::Element* body = nullptr;
  tt::Image* imgDynamic = nullptr;
  tt::Button* btnGet = nullptr;
  tt::Button* btnClose = nullptr;

 private:
  bool inFlight = false;
  uint32_t shownSerial = 0;
};
