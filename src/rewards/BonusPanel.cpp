#include "rewards/BonusPanel.h"

#include "data/DataManager.h"
#include "sdk/AdGates.h"
#include "sdk/QuorvaApp.h"

void BonusPanel::Awake() {
  btnCollect = Part<tt::Button>("BG/BtnCollect")->element();
  Part<tt::Button>("BG/BtnGet");
  Find("BG/bgStars");
  Find("BG/BtnGet/imgCannotGet");
}

void BonusPanel::OnEnable() {
  flyingOut = false;
  QuorvaSDK::QuorvaApp::CustomEvent(OpenEvent(), "1");
  GrowIn();
  btnCollect->SetActive(false);
  collectShown = false;
  ShowAmount();
}

void BonusPanel::Start() {
  // The ad gate plays the button sound itself.
  Part<tt::Button>("BG/BtnGet")->onClick.AddListener([this] { OnGet(); });
  OnClick("BG/BtnCollect", [this] { OnCollect(); });
}

void BonusPanel::Update(float dt) {
  if (collectShown) return;
  collectDelay -= dt;
  if (collectDelay > 0) return;
  btnCollect->SetActive(true);
  collectDelay = collectSeconds;
  collectShown = true;
}

bool BonusPanel::InterstitialWanted() {
  const PlayerData& player = DataManager::Instance().playerData;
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
