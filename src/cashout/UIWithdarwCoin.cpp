#include "cashout/UIWithdarwCoin.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "cashout/CoinRedemption.h"
#include "cashout/UICashoutDone.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/log/Log.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

using QuorvaSDK::CashOutData;

namespace {

constexpr const char* kGoodsPath = "BG/objGoods/Viewport/Content";

// The request under way, by number; 0 when none. Set and answered on the main thread, but
// the SDK may let go of a request's callback on a thread of its own.
std::atomic<uint64_t> requestUnderWay = 0;
uint64_t lastRequest = 0;

// Held by the request's answer callback: the SDK answering, or letting go of the callback
// without an answer, ends the request, so a lost answer cannot lock redemption for the run.
struct RequestMark {
  explicit RequestMark(uint64_t n) : number(n) {}
  RequestMark(const RequestMark&) = delete;
  RequestMark& operator=(const RequestMark&) = delete;
  ~RequestMark() { End(); }
  void End() {
    uint64_t mine = number;
    requestUnderWay.compare_exchange_strong(mine, 0);
  }
  uint64_t number;
  bool answered = false;
};

void ShowTips(const std::string& text) { UIManager::Instance().ShowTips(text); }

}  // namespace

// ---- rules without a screen

bool UIWithdarwCoin::RequestUnderWay() { return requestUnderWay != 0; }

void UIWithdarwCoin::CashoutResult(const CashOutData& good, const std::string& account, bool isok) {
  if (!isok) {
    tt::log::Info("coin redemption: the request for ${} was refused", good.amount);
    return;
  }
  DataManager& data = DataManager::Instance();
  const WithdrawalRecordInfo record = redeem::CreditAcceptedRedemption(
      data.playerData, data.allWithdrawalRecordInfo, good, account, tt::Calendar::Format(tt::Calendar::Now()));
  SaveData::SaveWithdrawalRecordData();
  // The price is saved with the record: a restart before the next save point must not
  // give the coins back for a payout already on its way.
  SaveData::SavePlayerData();
  // The REDEEM view stays open as it is: the moment comes over it.
  UICashoutDone::Show(record);
}

void UIWithdarwCoin::SendRequest(const CashOutData& good, const std::string& account) {
  const PlayerData& player = DataManager::Instance().playerData;
  requestUnderWay = ++lastRequest;
  auto mark = std::make_shared<RequestMark>(requestUnderWay);
  auto listener = std::make_shared<QuorvaSDK::CashoutCallbackListener>([mark, good, account](bool isok) {
    // A second answer to the same request pays nothing more.
    if (mark->answered) {
      tt::log::Warn("coin redemption: a second answer to one request is ignored");
      return;
    }
    mark->answered = true;
    mark->End();
    CashoutResult(good, account, isok);
  });
  QuorvaSDK::QuorvaApp::Cashout(good, redeem::CoinsForRequest(player.coin), player.gameDays, player.AdViewsCoin,
                                good.amount, std::move(listener));
}

// ---- the panel

void UIWithdarwCoin::Awake() {
  good1 = Find(std::string(kGoodsPath) + "/Good1");
  Part<tt::Button>(std::string(kGoodsPath) + "/Good1");
  goodsContent = Find(kGoodsPath);
  paypalBg = Find("BG/PaypalBg");
  txtOffersTips = Find("BG/btnOffers/txtOffersTips");
  panelExplain = Find("PanelExplain");
  goREDEEM = Find("goREDEEM");
  dropdown = Part<tt::Dropdown>("BG/Dropdown");
  txtCoin = Part<tt::Text>("BG/CoinBg/txtCoin");
  txtPaypal = Part<tt::Text>("BG/PaypalBg/txtPaypal");
  txtREDEEMPaypal = Part<tt::Text>("goREDEEM/bgREDEEM/ImgPaypal/txtREDEEMPaypal");
  txtRedeemCoin = Part<tt::Text>("goREDEEM/bgREDEEM/bgCoin/txtRedeemCoin");
  inputEmail = Part<tt::InputField>("goREDEEM/bgREDEEM/inputEmail");
  inputConfirmEmail = Part<tt::InputField>("goREDEEM/bgREDEEM/inputConfirmEmail");
  for (const char* button :
       {"BGClose", "BG/btnClose", "BG/btnExplain", "BG/btnOffers", "BG/btnWithdrawRecord", "PanelExplain",
        "PanelExplain/Panel/btnClose", "goREDEEM/bgREDEEM/btnCloseREDEEM", "goREDEEM/bgREDEEM/btnREDEEM"})
    Part<tt::Button>(button);
  // A row's amount and price texts are the first child of its first and second child.
  if (good1->childCount() < 2 || good1->child(0)->childCount() < 1 || good1->child(1)->childCount() < 1 ||
      !good1->child(0)->child(0)->Get<tt::Text>() || !good1->child(1)->child(0)->Get<tt::Text>())
    throw std::runtime_error("UIWithdarwCoin: the goods row lacks its amount and price texts");
  balances.emplace(*txtCoin, txtPaypal, BalanceTexts::CashDigits::Two);
  // The first row is the template itself: the rows are Good1, Good2, ...
  goodsRows.Attach(goodsContent, "Good1", tt::FirstRow::IsTemplate);
}

void UIWithdarwCoin::OnEnable() { GrowIn(); }

void UIWithdarwCoin::Start() {
  good1->SetActive(false);
  IsOrganic();

  OnClick("BGClose", [this] {
    AdGates::Interstitial(CustomEventName::InterstitialWithdrawCoin);
    Close();
  });
  OnClick("BG/btnClose", [this] { Close(); });
  OnClick("BG/btnExplain", [this] { panelExplain->SetActive(true); });
  OnClick("PanelExplain", [this] { panelExplain->SetActive(false); });
  OnClick("PanelExplain/Panel/btnClose", [this] { panelExplain->SetActive(false); });
  // The REDEEM view's two buttons play no sound.
  OnClick(
      "goREDEEM/bgREDEEM/btnCloseREDEEM", [this] { goREDEEM->SetActive(false); }, ClickSound::None);
  OnClick(
      "goREDEEM/bgREDEEM/btnREDEEM", [this] { Redeem(); }, ClickSound::None);
  OnClick("BG/btnOffers", [this] {
    QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickWithdrawCoinOffers, "1");
    TryOpenUI(UIName::UIOffers);
  });
  OnClick("BG/btnWithdrawRecord", [this] {
    if (DataManager::Instance().allWithdrawalRecordInfo.empty()) {
      ShowTips("No Withdrawal record");
    } else {
      TryOpenUI(UIName::UIWithdrawalRecord);
    }
  });
  Listen(EventName::IsOrganic, [this] { IsOrganic(); });
  Listen(EventName::OnPlayerDataChange, [this] { RefreshBalances(); });

  BuildCountries();
  dropdown->onValueChanged.AddListener([this](int) { OnDropDownValueChange(); });
  OnDropDownValueChange();
}

void UIWithdarwCoin::IsOrganic() {
  const PlayerData& player = DataManager::Instance().playerData;
  paypalBg->SetActive(!player.isOrganic);
  txtOffersTips->SetActive(!player.isOrganic && player.paypal < 150);
  RefreshBalances();
}

void UIWithdarwCoin::RefreshBalances() {
  balances->CountTo(DataManager::Instance().playerData);
  SaveData::SavePlayerData();
}

void UIWithdarwCoin::BuildCountries() {
  // Read once per run: options that come later show after the next start.
  const std::vector<CashOutData> options = redeem::OfferedOptions(DataManager::Instance().listCashOutData);
  for (redeem::Country& country : redeem::GroupByCountry(options)) {
    countryNames.push_back(country.name);
    countryCodes.push_back(country.code);
    goodsByCountry.push_back({std::move(country.name), std::move(country.goods)});
  }
  if (options.empty()) tt::log::Info("coin redemption: no cash-out options; the country chooser stays empty");
  std::vector<tt::Dropdown::Option> choices;
  for (size_t i = 0; i < countryNames.size(); ++i)
    choices.push_back({countryNames[i], redeem::FlagPicture(countryCodes[i])});
  dropdown->AddOptions(choices);
}

void UIWithdarwCoin::OnDropDownValueChange() {
  countryGoods.clear();
  const auto& options = dropdown->options();
  selectedCountry = options.empty() ? "" : options[static_cast<size_t>(dropdown->value())].text;
  for (const auto& [country, goods] : goodsByCountry)
    if (country == selectedCountry) {
      countryGoods = goods;
      break;
    }
  goodsRows.Show(countryGoods, [this](tt::Element& row, const CashOutData& good, size_t k) {
    tt::log::Debug("amount = {0}  gold = {1}", good.amount, good.gold);
    // A row opens the REDEEM view for the good it shows at the press, whichever country
    // was chosen since it was made.
    if (auto* button = row.Get<tt::Button>(); button && button->onClick.listenerCount() == 0)
      OnClick(button, [this, k] {
        if (k < countryGoods.size()) OpenRedeem(countryGoods[k]);
      });
    row.child(0)->child(0)->Get<tt::Text>()->SetText(redeem::AmountText(good.amount));
    row.child(1)->child(0)->Get<tt::Text>()->SetText(std::to_string(good.gold));
  });
}

void UIWithdarwCoin::OpenRedeem(const CashOutData& good) {
  txtREDEEMPaypal->SetText(redeem::AmountText(good.amount));
  txtRedeemCoin->SetText(std::to_string(good.gold));
  redeemGood = good;
  goREDEEM->SetActive(true);
}

void UIWithdarwCoin::Redeem() {
  if (!redeemGood) return;
  if (RequestUnderWay()) {
    tt::log::Info("coin redemption: a request is under way; this press sends nothing");
    return;
  }
  const CashOutData good = *redeemGood;
  const std::string address = inputEmail->text();
  const redeem::RequestCheck check =
      redeem::CheckRequest(good, address, inputConfirmEmail->text(), DataManager::Instance().playerData);
  if (check != redeem::RequestCheck::Send) {
    ShowTips(redeem::RefusalTip(check, good));
    return;
  }
  SendRequest(good, address);
}
