/*
 * Shows the level number and turns each button into a way out of the panel. All but the close
 * button ask for an interstitial first; what the player chose is handed to CloseThen and is not
 * run directly by the tap.
 */
#include "play/UIPause.h"

#include <string>

#include "data/DataManager.h"
#include "frame/EventName.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"

void UIPause::Awake() {
  txtLevel = Part<tt::Text>("BG/bgLevel/txtLevel");
  for (const char* path : {"BG/BtnClose", "BG/btnContinue", "BG/BtnReturn", "BG/BtnRestart"}) Part<tt::Button>(path);
}

void UIPause::OnEnable() {
  ShowBody();
  txtLevel->SetText("Lv." + std::to_string(DataManager::Instance().playerData.level));
}

void UIPause::Start() {
  OnClick("BG/BtnClose", [this] { CloseThen(); });
  OnClick("BG/btnContinue", [this] {
    // Once the panel is leaving, a further tap must not ask for a second interstitial.
    if (leaving()) return;
    AdGates::Interstitial(CustomEventName::InterstitialPauseContinue);
    CloseThen();
  });
  OnClick("BG/BtnReturn", [this] {
    if (leaving()) return;
    AdGates::Interstitial(CustomEventName::InterstitialPauseReturn);
    CloseThen([this] { outcome::ReturnToTitleScreen(*this, false); });
  });
  OnClick("BG/BtnRestart", [this] {
    if (leaving()) return;
    AdGates::Interstitial(CustomEventName::InterstitialPauseRestart);
    CloseThen([] { EventManager::DispatchEvent(EventName::RestartGame); });
  });
}
