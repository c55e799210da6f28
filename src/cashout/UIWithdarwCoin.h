#pragma once
// Coin redemption: the player picks a country of the publisher's cash-out options, one of
// its goods (dollars for coins), types an e-mail address twice and asks the SDK to pay
// out. An accepted request takes the good's price from the coins and leaves a withdrawal
// record. Opened by name from the HUD and from the offers panel; kept hidden when closed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CashOutData.h"
#include "frame/BalanceTexts.h"
#include "frame/UIPanel.h"
#include "platform/ui/RowList.h"

class UIWithdarwCoin : public UIPanel {
 public:
  const char* TypeName() const override { return "UIWithdarwCoin"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Rebuilds the goods rows for the country the chooser shows.
  void OnDropDownValueChange();

  // The rules it follows are those of cashout/CoinRedemption.h.

  // Whether a redemption request is waiting for the SDK's answer. One request at a time
  // for the whole game: the answer clears it, and so does the SDK letting go of the
  // request without answering.
  static bool RequestUnderWay();
  // The accepted or refused step, with what the request was for; touches no panel but
  // the moment an accepted request shows (UICashoutDone).
  static void CashoutResult(const QuorvaSDK::CashOutData& good, const std::string& account, bool isok);

  // Countries in order of first appearance, and the code of each one's first option.
  std::vector<std::string> countryNames;
  std::vector<std::string> countryCodes;
  // The options grouped by country, groups in order of first appearance.
  std::vector<std::pair<std::string, std::vector<QuorvaSDK::CashOutData>>> goodsByCountry;
  std::string selectedCountry;
  std::vector<QuorvaSDK::CashOutData> countryGoods;
  float shownPaypal() const { return balances ? balances->ShownPaypal() : 0; }

 private:
  void IsOrganic();
  void RefreshBalances();
  void BuildCountries();
  void OpenRedeem(const QuorvaSDK::CashOutData& good);
  void Redeem();
  static void SendRequest(const QuorvaSDK::CashOutData& good, const std::string& account);

  tt::Element* good1 = nullptr;
  tt::Element* goodsContent = nullptr;
  tt::RowList<tt::Element> goodsRows;
  tt::Element* paypalBg = nullptr;
  tt::Element* txtOffersTips = nullptr;
  tt::Element* panelExplain = nullptr;
  tt::Element* goREDEEM = nullptr;
  tt::Dropdown* dropdown = nullptr;
  tt::Text* txtCoin = nullptr;
  tt::Text* txtPaypal = nullptr;
  tt::Text* txtREDEEMPaypal = nullptr;
  tt::Text* txtRedeemCoin = nullptr;
  tt::InputField* inputEmail = nullptr;
  tt::InputField* inputConfirmEmail = nullptr;
  std::optional<BalanceTexts> balances;
  // The good the REDEEM view was last opened for; REDEEM acts for it alone.
  std::optional<QuorvaSDK::CashOutData> redeemGood;
};
