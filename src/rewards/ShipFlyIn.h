#pragma once
// What the space ship's two panels (coins and cash) share: the reward fly-in, the flag
// that lets the ship fly again, and the close that shows an interstitial.
#include <cstdint>
#include <string_view>

#include "frame/UIPanel.h"

// The reward fly-in as the space ship's panels start it: 1 coins, 2 cash.
void PlayShipRewardFlyIn(int32_t iconId);

class ShipPanel : public UIPanel {
 protected:
  // The panel has paid or been closed: the ship may fly again.
  static void ClearShipFlag();
  // The close button: once per showing, an interstitial of that event name, the ship
  // freed, the body shrunk away.
  void CloseWithInterstitial(std::string_view interstitialEvent);
  // One claim or close per showing: a second press while the body shrinks does nothing.
  bool leaving = false;
};
