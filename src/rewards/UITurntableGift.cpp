#include "rewards/UITurntableGift.h"

#include <string>

#include "data/DataManager.h"
#include "rewards/TurntableData.h"

void UITurntableGift::Awake() {
  FindPrizeParts();
  txtCoin = Part<tt::Text>("BG/BgCoin/txtCoin");
  txtTip = Part<tt::Text>("BG/txtTip");
  coinPoint = Find("CoinPoint");
}

void UITurntableGift::OnEnable() {
  isOffers = false;
  txtTip->element()->SetActive(!DataManager::Instance().playerData.isOrganic);
  txtTip->SetText("Tips:24000 coin\u2248$1");
  ResetIcon();
  txtCoin->SetText(std::to_string(TurntableData::GetPropCount));
  GrowIn();
}

void UITurntableGift::Start() {
  btnGet->onClick.AddListener([this] {
    PlaySound(AudioSourceType::EliminateSound);
    OnPress();
  });
  OnClick("BG/BtnClose", [this] { OnPress(); });
}

void UITurntableGift::OnReceiveOffersReward(int32_t coins) {
  // An offer credit arriving while a wheel coin prize waits on this panel takes the panel
  // over: the prize is credited now, so it is not lost.
  if (TurntableData::GetPropType == "Coin" && !flying()) CreditOwedPrize();
  isOffers = true;
  txtTip->element()->SetActive(true);
  txtTip->SetText("Please claim  you reward offers");
  txtCoin->SetText(std::to_string(coins));
}

void UITurntableGift::OnPress() {
  if (isOffers) {
    // The offer coins were credited when the wall reported them.
    Close();
    return;
  }
  FlyPrize(coinPoint->LocalPosition(), [] {
    CreditOwedPrize();
    PlaySound(AudioSourceType::GetCoin);
  });
}
