#include "rewards/UITurntableGift.h"

#include <string>

#include "data/DataManager.h"
#include "platform/log/Log.h"
#include "rewards/TurntableData.h"

void UITurntableGift::Awake() {
  FindPrizeParts();
  txtCoin = Part<tt::Text>("BG/BgCoin/txtCoin");
  txtTip = Part<tt::Text>("BG/txtTip");
  coinPoint = Find("CoinPoint");
}

void UITurntableGift::OnEnable() { ShowWheelPrize(); }

void UITurntableGift::ShowWheelPrize() {
  NoteShownPrize();
  isOffers = false;
  txtTip->element()->SetActive(!DataManager::Instance().playerData.isOrganic);
  txtTip->SetText("Tips:24000 coin\u2248$1");
  ResetIcon();
  txtCoin->SetText(std::to_string(TurntableData::GetPropCount));
  GrowIn();
}

void UITurntableGift::Start() {
  OnClick(
      btnGet,
      [this] {
        PlaySound(AudioSourceType::EliminateSound);
        OnPress();
      },
      ClickSound::None);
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
    // The offer coins were credited when the wall reported them. A coin prize the wheel
    // won while the announcement stood is shown next, and paid by its own button.
    if (TurntableData::prizeOwed && ShowsPrizeType(TurntableData::GetPropType)) {
      tt::log::Info("wheel gift: the offer announcement gives way to the wheel's prize of {} coins",
                    TurntableData::GetPropCount);
      ShowWheelPrize();
      return;
    }
    Close();
    return;
  }
  FlyPrize(coinPoint->LocalPosition(), [this] {
    CreditShownPrize();
    PlaySound(AudioSourceType::GetCoin);
  });
}
