/*
 * Shows the failed level and offers three ways on: a revive paid for by a rewarded ad, or one of
 * two returns to the title screen. The revive does not close the panel directly: the ad's pay
 * callback dispatches LevelFaildRevive, and the handler registered in Start hides it. Both returns
 * go through CloseThen, which gets the change of screen as its follow-up.
 */
#include "play/UILevelFailde.h"

#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "platform/core/Random.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"

void UILevelFailde::Awake() {
  txtLevel = Part<tt::Text>("BG/bgLevel/txtLevel");
  for (const char* path : {"BG/btnClose", "BG/btnReturn", "BG/btnRevive"}) Part<tt::Button>(path);
}

void UILevelFailde::OnEnable() {
  PlaySound(AudioSourceType::FaildSound);
  SendEvent(CustomEventName::OpenLevelFaild);
  ShowBody();
  txtLevel->SetText("LEVEL: " + std::to_string(DataManager::Instance().playerData.level));
}

void UILevelFailde::Start() {
  // The play screen hears the same event and sends tiles back to the board.
  Listen(EventName::LevelFaildRevive, [this] { Hide(); });
  OnClick(
      "BG/btnRevive", [this] { OnRevive(); }, ClickSound::AdGate);
  OnClick("BG/btnReturn", [this] { OnReturn(); });
  OnClick("BG/btnClose", [this] { OnClose(); });
}

void UILevelFailde::OnRevive() {
  if (leaving()) return;
  AdGates::RewardedAd(*this, {.pay = [] {
    SendEvent(CustomEventName::ClickLevelFaild);
    EventManager::MainThreadDispatchEvent(EventName::LevelFaildRevive);
  }});
}

void UILevelFailde::OnReturn() {
  if (leaving()) return;
  // Of the draws 0 to 9, the values 0, 1 and 2 pass, so about three returns in ten above the level
  // limit ask for an interstitial. At or below the limit no number is drawn.
  if (DataManager::Instance().playerData.level > AdGates::interstitialAboveLevel &&
      tt::Random::Global().Range(0, 10) <= interstitialDrawAtMost)
    AdGates::Interstitial(CustomEventName::InterstitialLevelFailde);
  CloseThen([this] { outcome::ReturnToTitleScreen(*this, true); });
}

void UILevelFailde::OnClose() {
  // The failed board stays under the title screen, and play shows it again as it was.
  CloseThen([this] { outcome::ReturnToTitleScreen(*this, false); });
}
