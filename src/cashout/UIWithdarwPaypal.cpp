/*
 * Takes a PayPal cash-out from the choice of a gear to the payout. Awake finds the elements, Start
 * wires buttons and events, and OnEnable picks the view at each show. A tab press stores a gear,
 * the task view's button checks it and sends one request, and an accepted answer books the payout
 * and raises the events that refresh and close the panel. The new record waits in the shared
 * Requests until the panel is hidden, and then UICashoutDone shows it.
 */
#include "cashout/UIWithdarwPaypal.h"

#include <exception>
#include <string>
#include <utility>

#include "cashout/UICashoutDone.h"
#include "data/CashOutData.h"
#include "data/DataManager.h"
#include "data/GameConfigData.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

namespace {

// One request's claim on the request button. It lets go when the answer comes, or when
// the SDK drops the request without one, so the button is never locked for good; a
// request that is no longer the one under way changes nothing.
class RequestMark {
 public:
  // Ids start at 1, because 0 in underWay means that no request is waiting. The id is counted on
  // the member, since the parameter of the same name has been moved from by then.
  explicit RequestMark(std::shared_ptr<UIWithdarwPaypal::Requests> requests)
      : requests(std::move(requests)), id(++this->requests->sent) {
    this->requests->underWay = id;
  }
  RequestMark(const RequestMark&) = delete;
  RequestMark& operator=(const RequestMark&) = delete;
  ~RequestMark() { Release(); }
  void Release() {
    // A copy, because a failed exchange overwrites it with the value found. If request 2 is under
    // way when request 1 lets go, the exchange finds 2 instead of 1 and leaves it.
    uint64_t mine = id;
    requests->underWay.compare_exchange_strong(mine, 0);
  }
  // The first answer counts; a repeated one would pay the gear out twice.
  bool TakeAnswer() {
    if (answered) return false;
    answered = true;
    return true;
  }

 private:
  std::shared_ptr<UIWithdarwPaypal::Requests> requests;
  uint64_t id;
  bool answered = false;
};

// What an accepted request owes, whatever became of the panel: the amount leaves the
// balance, the history gains its record, and both are saved at once, so a paid cash-out
// can never be asked for again after a crash.
WithdrawalRecordInfo CashoutAccepted(float amount) {
  DataManager& data = DataManager::Instance();
  WithdrawalRecordInfo record = paypal::CreditAcceptedCashout(data.playerData, data.allWithdrawalRecordInfo, amount,
                                                              tt::Calendar::Format(tt::Calendar::Now()));
  SaveData::SaveWithdrawalRecordData();
  SaveData::SavePlayerData();
  EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
  EventManager::MainThreadDispatchEvent(EventName::CashoutSuccess);
  return record;
}

void ShowTips(const std::string& text) {
  if (UIManager* manager = UIManager::TryInstance()) manager->ShowTips(text);
}

}  // namespace

void UIWithdarwPaypal::Awake() {
  paypalBg = Find("BG/PaypalBg");
  tt::Text* txtCoin = Part<tt::Text>("BG/CoinBg/txtCoin");
  // Built only once the texts are found, hence the optional. RefreshBalances dereferences it
  // without a check, so it must not run before this line.
  balances.emplace(*txtCoin, Part<tt::Text>("BG/PaypalBg/txtPaypal"), BalanceTexts::CashDigits::Two);
  goDefault = Find("BG/goDefault");
  txtCash = Part<tt::Text>("BG/goDefault/BgCash/txtCash");
  Part<tt::Text>("BG/goDefault/txtBalance");
  Part<tt::Text>("BG/goDefault/txtExplain");
  btnOffers = Part<tt::Button>("BG/goDefault/btnOffers")->element();
  goTab = Find("BG/goTab");
  tabs.Attach(Find("BG/goTab/TabScrollRect/trsTabItemGrid"), "btnTabItemPaypal");
  Part<tt::Button>("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal");
  Part<tt::Text>("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal/txtPaypal");
  goPanelExplain = Find("goPanelExplain");
  goTask = Find("goTask");
  txtTaskPaypal = Part<tt::Text>("goTask/bgTask/ImgPaypal/txtTaskPaypal");
  toggleActiveDays = Part<tt::Toggle>("goTask/bgTask/toggleActiveDays");
  txtActiveDays = Part<tt::Text>("goTask/bgTask/toggleActiveDays/txtActiveDays");
  toggleReachLvs = Part<tt::Toggle>("goTask/bgTask/toggleReachLvs");
  txtReachLvs = Part<tt::Text>("goTask/bgTask/toggleReachLvs/txtReachLvs");
  toggleWatchAds = Part<tt::Toggle>("goTask/bgTask/toggleWatchAds");
  txtWatchAds = Part<tt::Text>("goTask/bgTask/toggleWatchAds/txtWatchAds");
  goTask->SetActive(false);
  goPanelExplain->SetActive(false);
}

void UIWithdarwPaypal::OnEnable() {
  GrowIn();
  // The view is chosen here only: a balance that crosses $200 while the panel is open
  // changes it at the next show.
  const float balance = DataManager::Instance().playerData.paypal;
  // A balance of exactly 200 already gets the tabs; 199.5 still gets the default view.
  const bool tabView = balance >= tabViewFrom;
  goDefault->SetActive(!tabView);
  goTab->SetActive(tabView);
  txtCash->SetText("$" + money::General(balance));
}

void UIWithdarwPaypal::Start() {
  // The listeners below hear only later changes, so the first state is drawn directly.
  IsOrganic();
  Listen(EventName::CashoutSuccess, [this] { OnCashoutSuccess(); });
  Listen(EventName::IsOrganic, [this] { IsOrganic(); });
  Listen(EventName::OnPlayerDataChange, [this] { RefreshBalances(); });
  BuildTabs();

  OnClick("BG/btnClose", [this] {
    AdGates::Interstitial(CustomEventName::InterstitialWithdrawPaypal);
    Close();
  });
  OnClick("BG/btnExplain", [this] { ShowExplain(true); });
  OnClick("goTask/bgTask/btnTaskExplain", [this] { ShowExplain(true); });
  OnClick("goPanelExplain", [this] { ShowExplain(false); });
  OnClick("goPanelExplain/Panel/btnExplainClose", [this] { ShowExplain(false); });
  OnClick("goTask/bgTask/btnCloseTask", [this] { goTask->SetActive(false); });
  OnClick("goTask/bgTask/btnTaskCashOut", [this] { OnTaskCashOut(); });
  OnClick("BG/btnWithdrawRecord", [this] { OpenRecords(); });
  OnClick("BG/goDefault/btnCashOut", [] {
    if (DataManager::Instance().playerData.paypal < tabViewFrom) ShowTips("You can't withdraw money yet");
  });
  OnClick("BG/goDefault/btnOffers", [this] { OpenOffers(); });
}

// Hides the PayPal block for organic players, then redraws the balances, because CountTo depends
// on the same flag.
void UIWithdarwPaypal::IsOrganic() {
  paypalBg->SetActive(!DataManager::Instance().playerData.isOrganic);
  RefreshBalances();
}

void UIWithdarwPaypal::RefreshBalances() {
  const PlayerData& player = DataManager::Instance().playerData;
  balances->CountTo(player.coin, player.paypal, player.isOrganic);
  // 149.5 keeps the offers button and 150 hides it. Unlike the choice of view, this follows the
  // balance while the panel is open.
  btnOffers->SetActive(player.paypal < offersBelow);
  SaveData::SavePlayerData();
}

void UIWithdarwPaypal::BuildTabs() {
  const GameConfigData& config = GameConfigData::Instance();
  tabLabels.clear();
  tabs.Show(config.GetWithdrawalRequirementsLines(), [this, &config](tt::Element& tab, const ConfigRow&, size_t i) {
    // Rows count from 0 and gear ids from 1, so tab 0 opens gear 1. The table's IDs must therefore
    // run 1, 2, 3 in row order; where one is absent, the tab is still built but its label is a
    // bare "$".
    const auto gearId = static_cast<int32_t>(i + 1);
    tab.localScale = {1, 1};
    tt::Text* label = tab.Find("txtPaypal")->Get<tt::Text>();
    std::string gearText;
    if (const ConfigRow* gear = config.GetWithdrawalRequirementsById(std::to_string(gearId))) {
      if (auto cell = gear->find("Gear"); cell != gear->end()) gearText = cell->second;
    } else {
      tt::log::Error("cash-out tab {}: the WithdrawalRequirements table has no gear of ID {}", i, gearId);
    }
    label->SetText("$" + gearText);
    tabLabels.push_back(label);
    OnClick(tab.Get<tt::Button>(), [this, gearId] { SelectGear(gearId); });
  });
}

void UIWithdarwPaypal::SelectGear(int32_t gearId) {
  const ConfigRow* row = GameConfigData::Instance().GetWithdrawalRequirementsById(std::to_string(gearId));
  if (!row) {
    tt::log::Error("cash-out gear {} is not in the WithdrawalRequirements table", gearId);
    return;
  }
  std::optional<paypal::Gear> gear = paypal::ReadGear(gearId, *row);
  // Leaving before the first assignment keeps the earlier selection and the view as they were when
  // the row can't be read.
  if (!gear) return;
  selectedGear = std::move(gear);
  selectedGearId = gearId;
  selectedGearAmount = selectedGear->amount;
  goTask->SetActive(true);
  // A snapshot taken at this press: the texts and toggles stay as they are until a gear is picked
  // again.
  const paypal::GearView view = paypal::ViewOf(*selectedGear, DataManager::Instance().playerData);
  txtTaskPaypal->SetText(view.amountText);
  txtActiveDays->SetText(view.activeDays.text);
  toggleActiveDays->SetIsOnWithoutNotify(view.activeDays.met);
  txtReachLvs->SetText(view.reachLvs.text);
  toggleReachLvs->SetIsOnWithoutNotify(view.reachLvs.met);
  txtWatchAds->SetText(view.watchAds.text);
  toggleWatchAds->SetIsOnWithoutNotify(view.watchAds.met);
}

void UIWithdarwPaypal::OnTaskCashOut() {
  if (!selectedGear) {
    tt::log::Warn("cash-out pressed with no gear chosen; nothing is sent");
    return;
  }
  if (requestUnderWay()) {
    tt::log::Info("a cash-out request is already under way; this press sends none");
    return;
  }
  const PlayerData& player = DataManager::Instance().playerData;
  // Checked against the player record as it is now, not the texts on view, so a balance that has
  // dropped since the gear was picked is caught here.
  switch (paypal::CheckRequest(*selectedGear, player)) {
    case paypal::RequestCheck::RequirementsUnmet:
    case paypal::RequestCheck::BalanceShort: ShowTips(paypal::cannotWithdrawTip); return;
    case paypal::RequestCheck::NoAmount:
      tt::log::Error("cash-out gear {}: \"{}\" is no amount of dollars; no request is sent", selectedGearId,
                     selectedGear->gearText);
      return;
    case paypal::RequestCheck::Send: break;
  }
  // A copy, because the player may pick another gear before the answer comes, and the amount
  // booked must be the amount sent.
  const float amount = selectedGearAmount;
  // Marks the request as under way before Cashout is called, so even an answer given during the
  // call finds it in place. The listener shares ownership of the mark: once this function has
  // returned, dropping the listener unanswered destroys the mark and frees the button. It captures
  // requests rather than the panel, which may be gone by then.
  auto mark = std::make_shared<RequestMark>(requests);
  auto listener = std::make_shared<QuorvaSDK::CashoutCallbackListener>([mark, amount, requests = requests](bool isok) {
    if (!mark->TakeAnswer()) {
      tt::log::Warn("a second answer to one cash-out request of ${} changes nothing", amount);
      return;
    }
    // Released before the result is looked at, so a refusal also lets the player try again.
    mark->Release();
    if (!isok) {
      tt::log::Info("cash-out of ${} refused", amount);
      return;
    }
    requests->toAnnounce = CashoutAccepted(amount);
  });
  QuorvaSDK::QuorvaApp::Cashout(QuorvaSDK::CashOutData{}, 0, player.gameDays, player.AdViewsPaypal, amount,
                                std::move(listener));
}

void UIWithdarwPaypal::OnCashoutSuccess() {
  goTask->SetActive(false);
  // Closed by the player before the answer came: nothing is left to close first.
  if (!element()->activeInHierarchy()) AnnounceAccepted();
  Close();
}

// The usual way to the announcement: an accepted request closes the open panel, and hiding it
// leads here. After an ordinary close no record waits, and nothing is shown.
void UIWithdarwPaypal::OnDisable() { AnnounceAccepted(); }

void UIWithdarwPaypal::AnnounceAccepted() {
  if (!requests->toAnnounce || element()->isDestroyed()) return;
  // Copied and cleared before Show, so a second call finds nothing and one payout is announced
  // once.
  const WithdrawalRecordInfo record = *requests->toAnnounce;
  requests->toAnnounce.reset();
  UICashoutDone::Show(record);
}

void UIWithdarwPaypal::OpenRecords() {
  if (DataManager::Instance().allWithdrawalRecordInfo.empty()) {
    ShowTips("No Withdrawal record");
    return;
  }
  TryOpenUI(UIName::UIWithdrawalRecord);
}

void UIWithdarwPaypal::OpenOffers() {
  // Reported before the panel is tried, so the click counts even if UIOffers does not open.
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickWithdrawPaypalOffers, "1");
  TryOpenUI(UIName::UIOffers);
}

void UIWithdarwPaypal::ShowExplain(bool show) { goPanelExplain->SetActive(show); }
