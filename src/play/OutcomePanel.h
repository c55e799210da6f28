#pragma once
// What the panels over the play screen share: a close that runs the panel's next step
// once (a second press while the body shrinks does nothing), the way back to the title
// screen, the reward fly-in, and prices as the panels write them.
#include <functional>
#include <string>
#include <string_view>

#include "frame/AudioSourceType.h"
#include "frame/UIPanel.h"

class OutcomePanel : public UIPanel {
 protected:
  // Grows the body and makes the panel ready for one more close.
  void ShowBody();
  // Shrinks the body, runs then, and hides the panel. False when a close is already
  // under way: the caller's step must not run twice.
  bool CloseThen(std::function<void()> then = nullptr);
  bool leaving() const { return isLeaving; }

  static void PlaySound(AudioSourceType sound);
  // Sends an analytics event with the value "1".
  static void SendEvent(std::string_view name);

 private:
  bool isLeaving = false;
};

namespace outcome {

// The reward fly-in with its icon: 1 coin, 2 cash, 3 Refresh, 4 Prompt, 5 Return.
void ShowRewardFlyIn(int iconId);
// Opens the title screen (from the panel that leaves for it) and moves the main HUD's buttons to their title-screen
// places; with destroyPlayScreen the play screen goes and the next play lays its level afresh. The player record is
// saved either way.
void ReturnToTitleScreen(const UIPanel& from, bool destroyPlayScreen);

}  // namespace outcome
