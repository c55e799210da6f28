/*
 * Starts the picture that follows a ship reward, and closes a ship panel while freeing the ship
 * through the manager's isCanSpaceShipMove flag.
 */
#include "rewards/ShipFlyIn.h"

#include <exception>

#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "rewards/UIRewardAnimation.h"
#include "sdk/AdGates.h"

void PlayShipRewardFlyIn(int32_t iconId) {
  try {
    UIManager::Instance().GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation)->SetIconId(iconId);
  } catch (const std::exception& e) {
    // The reward is already in the record: only the picture is lost.
    tt::log::Error("the reward fly-in could not be shown: {}", e.what());
  }
}

void ShipPanel::ClearShipFlag() {
  if (UIManager* manager = UIManager::TryInstance()) manager->isCanSpaceShipMove = false;
}

void ShipPanel::CloseWithInterstitial(std::string_view interstitialEvent) {
  if (leaving) return;
  // Set before the ad is asked for, so a further press returns at the check above.
  leaving = true;
  AdGates::Interstitial(interstitialEvent);
  ClearShipFlag();
  ShrinkOut();
}
