/*
 * Drives a bonus panel from opening to close, leaving the amount, the ad and the event names to
 * the derived class through virtual calls. Awake builds the collect delay that OnEnable and Update
 * use without a check, so it must run first.
 */
#include "rewards/BonusPanel.h"

#include "data/DataManager.h"
#include "sdk/AdGates.h"
#include "sdk/QuorvaApp.h"

void BonusPanel::Awake() {
  collect.emplace(*Part<tt::Button>("BG/BtnCollect")->element(), CollectDelay::OnHide::Keep);
  Part<tt::Button>("BG/BtnGet");
  Find("BG/bgStars");
  Find("BG/BtnGet/imgCannotGet");
}

void BonusPanel::OnEnable() {
  flyingOut = false;
  QuorvaSDK::QuorvaApp::CustomEvent(OpenEvent(), "1");
  GrowIn();
  collect->Shown();
  ShowAmount();
}

void BonusPanel::Start() {
  OnClick(
      "BG/BtnGet", [this] { OnGet(); }, ClickSound::AdGate);
  OnClick("BG/BtnCollect", [this] { OnCollect(); });
}

void BonusPanel::Update(float dt) { collect->Update(dt); }

bool BonusPanel::InterstitialWanted() {
  const PlayerData& player = DataManager::Instance().playerData;
  // Strictly above the threshold: a player exactly at that level gets no interstitial.
  return player.level > AdGates::interstitialAboveLevel && !player.isOrganic;
}

void BonusPanel::OnGet() {
  if (leaving()) return;
  AskRewardedAd();
}

void BonusPanel::OnCollect() {
  if (leaving()) return;
  OnCollectPressed();
  AdGates::Interstitial(CollectInterstitialEvent());
  Close();
}
