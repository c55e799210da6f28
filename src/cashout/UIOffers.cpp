#include "cashout/UIOffers.h"

#include <exception>
#include <memory>

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "sdk/CustomEventName.h"
#include "sdk/OfferCredit.h"
#include "sdk/QuorvaApp.h"

using QuorvaSDK::OfferWallType;
using QuorvaSDK::QuorvaApp;

namespace {

bool ShowsOffersTips(const PlayerData& player) { return !player.isOrganic && player.paypal < offerCreditCashBelow; }

}  // namespace

void UIOffers::Awake() {
  paypalBg = Find("BG/PaypalBg");
  btnCashOutCoin = Part<tt::Button>("BG/CoinBg/btnCashOutCoin")->element();
  Part<tt::Button>("BG/PaypalBg/btnCashOutPaypal");
  Part<tt::Button>("BG/btnClose");
  Part<tt::Button>("BGIronSource/btnIronSource");
  Part<tt::Button>("BGTapJoy/btnTapJoy");
  Part<tt::Button>("trsLoading/btnCloseLoading");
  trsLoading = Find("trsLoading");
  progress = Part<tt::Slider>("trsLoading/Progress");
  txtOffersTips = Part<tt::Text>("txtOffersTips")->element();
  balances.emplace(*Part<tt::Text>("BG/CoinBg/txtCoin"), Part<tt::Text>("BG/PaypalBg/txtPaypal"),
                   BalanceTexts::CashDigits::ByBalance);
  trsLoading->SetActive(false);
}

void UIOffers::OnEnable() { GrowIn(); }

void UIOffers::Start() {
  ApplyOrganicRules();
  Listen(EventName::IsOrganic, [this] { ApplyOrganicRules(); });
  Listen(EventName::OnPlayerDataChange, [this] { RefreshBalances(); });
  Listen(EventName::CloseOffersLoading, [this] {
    StopLoading();
    trsLoading->SetActive(false);
  });

  OnClick("BGIronSource/btnIronSource", [this] { OpenWall(OfferWallType::Ironsource); });
  OnClick("BGTapJoy/btnTapJoy", [this] { OpenWall(OfferWallType::Tapjoy); });
  // Neither close stops the bar: a wall that has not reported back within its time
  // still gets its timeout tip.
  OnClick("BG/btnClose", [this] {
    trsLoading->SetActive(false);
    Close();
  });
  OnClick("trsLoading/btnCloseLoading", [this] { trsLoading->SetActive(false); });
  OnClick("BG/CoinBg/btnCashOutCoin", [this] { TryOpenUI(UIName::UIWithdarwCoin); });
  OnClick("BG/PaypalBg/btnCashOutPaypal", [this] { TryOpenUI(UIName::UIWithdarwPaypal); });
}

void UIOffers::ApplyOrganicRules() {
  const bool organic = DataManager::Instance().playerData.isOrganic;
  paypalBg->SetActive(!organic);
  btnCashOutCoin->SetActive(!organic);
  RefreshTips();
  RefreshBalances();
}

void UIOffers::RefreshBalances() {
  balances->CountTo(DataManager::Instance().playerData);
  RefreshTips();
  SaveData::SavePlayerData();
}

void UIOffers::RefreshTips() { txtOffersTips->SetActive(ShowsOffersTips(DataManager::Instance().playerData)); }

// --- The walls

void UIOffers::OpenWall(OfferWallType wall) {
  RunLoading();
  const bool ironSource = wall == OfferWallType::Ironsource;
  QuorvaApp::CustomEvent(ironSource ? CustomEventName::ClickIronSource : CustomEventName::ClickTagjoy, "1");
  QuorvaApp::ShowOfferwall(wall, std::make_shared<QuorvaSDK::OnOfferwallListener>([wall] { WallClosed(wall); }));
}

void UIOffers::RunLoading() {
  StopLoading();
  trsLoading->SetActive(true);
  progress->SetValue(0);
  tt::Slider* bar = progress;
  loadingTween = element()
                     ->scene()
                     ->tweens()
                     .Value(bar->element(), 0, 1, loadingSeconds, [bar](float v) { bar->SetValue(v); })
                     .SetEase(tt::Ease::Linear)
                     .OnComplete([this] {
                       loadingTween = 0;
                       UIManager::Instance().ShowTips(timeoutTip);
                       trsLoading->SetActive(false);
                     })
                     .id();
}

void UIOffers::StopLoading() {
  if (loadingTween) element()->scene()->tweens().Kill(loadingTween, false);
  loadingTween = 0;
}

void UIOffers::WallClosed(OfferWallType wall) {
  const bool ironSource = wall == OfferWallType::Ironsource;
  QuorvaApp::CustomEvent(ironSource ? CustomEventName::IntoIronSource : CustomEventName::IntoTagjoy, "1");
  EventManager::MainThreadDispatchEvent(EventName::CloseOffersLoading);
  QuorvaApp::GetOfferwall(wall, std::make_shared<QuorvaSDK::OnGetOfferwallListener>(&WallCredited));
}

void UIOffers::WallCredited(int32_t amount) {
  if (!ApplyOfferWallCredit(DataManager::Instance().playerData, amount)) return;
  EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
}
