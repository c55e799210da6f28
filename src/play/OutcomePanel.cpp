/*
 * Gives outcome panels a close that can't run twice, and the shared steps around it: sounds,
 * events, the reward display and the return to the title screen. ShowBody has to run on each
 * showing, because it alone clears the flag a close sets.
 */
#include "play/OutcomePanel.h"

#include <exception>

#include "data/SaveData.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "rewards/UIMainAllButton.h"
#include "rewards/UIRewardAnimation.h"
#include "sdk/QuorvaApp.h"

void OutcomePanel::ShowBody() {
  isLeaving = false;
  GrowIn();
}

bool OutcomePanel::CloseThen(std::function<void()> then) {
  if (isLeaving) return false;
  // Set before the animation starts, so a second press during the shrink is refused.
  isLeaving = true;
  ShrinkOut([this, then = std::move(then)] {
    // The next step runs while the panel is still shown; hiding comes last.
    if (then) then();
    Hide();
  });
  return true;
}

void OutcomePanel::PlaySound(AudioSourceType sound) {
  UIManager* manager = UIManager::TryInstance();
  if (manager && manager->audioController) manager->audioController->SetPlaySource(sound);
}

void OutcomePanel::SendEvent(std::string_view name) { QuorvaSDK::QuorvaApp::CustomEvent(name, "1"); }

namespace outcome {

// A failure is logged and goes no further, so the caller's flow continues without the animation.
void ShowRewardFlyIn(int iconId) {
  try {
    UIManager::Instance().GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation)->SetIconId(iconId);
  } catch (const std::exception& e) {
    tt::log::Error("the reward fly-in could not be shown: {}", e.what());
  }
}

void ReturnToTitleScreen(const UIPanel& from, bool destroyPlayScreen) {
  from.TryOpenUI(UIName::UILogin);
  UIManager& manager = UIManager::Instance();
  // Shown again in front of the title screen, with its buttons in their title-screen places.
  try {
    manager.GetUIComponent<UIMainAllButton>(UIName::UIMainAllButton)->ChangeBtnPos(false);
  } catch (const std::exception& e) {
    tt::log::Error("the HUD could not be shown over the title screen: {}", e.what());
  }
  if (destroyPlayScreen) manager.CloseUI(UIName::UIMain, true);
  // Saving comes last, and a HUD failure caught above does not prevent it.
  SaveData::SavePlayerData();
}

}  // namespace outcome
