// Coin redemption: the country chooser and goods rows built from the SDK's option list,
// the REDEEM view and its three guards, the request and its answer, and what reaches the
// player record and the withdrawal records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cashout/UIWithdarwCoin.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Calendar.h"
#include "sdk/CashoutCallbackListener.h"
#include "support/LogCapture.h"
#include "tests/sdk/FakeBridge.h"

namespace {

using QuorvaSDK::CashOutData;

// A list of options built here goes into DataManager before the panel opens, since a panel reads
// it once. The tests then choose, tap and type, and look at rows, tips and the CashOut calls kept
// by the fake bridge. REDEEM checks the address, then the coins, then the finished offer, and
// sends the request; Answer plays the SDK's reply, and only an accepted one takes coins and writes
// a record. A request lasts as long as the bridge holds its unanswered listener, so clearing the
// recorded calls ends it too.
CashOutData Option(std::string country, std::string abbr, double amount, int32_t gold) {
  return CashOutData{std::move(country), std::move(abbr), amount, gold, 1, 10};
}

class WithdrawCoin : public testing::Test {
 protected:
  void SetUp() override {
    t.under = "UIWithdarwCoin/";
    tt::Calendar::Set({2026, 5, 6, 7, 8, 9});
    DataManager& data = DataManager::Instance();
    PanelTestScene::FreshPlayer();
    data.playerData.isOrganic = false;
    data.allWithdrawalRecordInfo = {};
    // Two options share a country name but not a code, GB on the second, so the tests can tell
    // which of them a flag or a request came from.
    data.listCashOutData = {Option("United States", "US", 1, 300), Option("Canada", "CA", 5, 450),
                            Option("United States", "GB", 0.5, 50)};
  }
  void TearDown() override {
    // No answer is left waiting for the next test.
    bridge->calls.clear();
    tt::Calendar::UseSystem();
  }

  UIWithdarwCoin* Open() {
    t.manager->OpenUI(UIName::UIWithdarwCoin);
    auto* panel = t.manager->GetUIComponent<UIWithdarwCoin>(UIName::UIWithdarwCoin);
    t.Frame();
    return panel;
  }
  tt::Dropdown& Chooser() { return *t.At("BG/Dropdown")->Get<tt::Dropdown>(); }
  // Null past the last row, which is what ends the loop in ShownRows.
  tt::Element* Row(size_t k) {
    tt::Element* content = t.At("BG/objGoods/Viewport/Content");
    return k < content->childCount() ? content->child(k) : nullptr;
  }
  // The rows shown, as "amount / price".
  std::vector<std::string> ShownRows() {
    // Rows that are not needed stay among the children, hidden, so the child count alone would not
    // tell what the player sees.
    std::vector<std::string> rows;
    for (size_t k = 0; Row(k); ++k)
      if (Row(k)->activeInHierarchy())
        rows.push_back(Row(k)->child(0)->child(0)->Get<tt::Text>()->text() + " / " +
                       Row(k)->child(1)->child(0)->Get<tt::Text>()->text());
    return rows;
  }
  void TypeAddress(const std::string& email, const std::string& confirm) {
    auto* a = t.At("goREDEEM/bgREDEEM/inputEmail")->Get<tt::InputField>();
    auto* b = t.At("goREDEEM/bgREDEEM/inputConfirmEmail")->Get<tt::InputField>();
    a->SetText("");
    b->SetText("");
    // Inserted as typed or pasted text, so the field's length limit and character filter apply.
    // The tests of overlong and control-character input depend on that.
    a->InsertText(email);
    b->InsertText(confirm);
  }
  std::string Tip() {
    tt::Element* tip = t.root->Find("UITips/tipBg/txtTips");
    return tip && tip->activeInHierarchy() ? tip->Get<tt::Text>()->text() : "";
  }
  // The tip panel stays between cases, so its text is blanked: an old message must not pass for a
  // new one.
  void ClearTip() {
    if (tt::Element* tip = t.root->Find("UITips/tipBg/txtTips")) tip->Get<tt::Text>()->SetText("");
  }
  // The pointers lead into bridge->calls. Read them before the calls are cleared or another one is
  // recorded.
  std::vector<const sdktest::RecordedCall*> Requests() {
    std::vector<const sdktest::RecordedCall*> out;
    for (const auto& call : bridge->calls)
      if (call.method == "CashOut") out.push_back(&call);
    return out;
  }
  void Answer(bool isok) {
    // Takes the listener of the latest CashOut call. Answering twice in a row reaches the same
    // listener, which the repeated-answer test relies on.
    auto listener = bridge->LastListener<QuorvaSDK::CashoutCallbackListener>("CashOut");
    ASSERT_NE(listener, nullptr);
    listener->onResult(isok);
  }
  PlayerData& Player() { return DataManager::Instance().playerData; }
  // Ready to redeem the first United States good (300 coins for $1).
  void ReadyToRedeem(float coin = 1000) {
    Player().coin = coin;
    Player().isFinishOffers = true;
    Open();
    // The tap opens the REDEEM view for this good, so it has to come before the address is typed
    // into that view.
    t.Tap("BG/objGoods/Viewport/Content/Good1");
    TypeAddress("player@example.com", "player@example.com");
  }

  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
};

TEST_F(WithdrawCoin, TheChooserListsCountriesInOrderOfFirstAppearanceAndTheRowsFollowIt) {
  UIWithdarwCoin* panel = Open();
  ASSERT_EQ(Chooser().options().size(), 2u);
  EXPECT_EQ(Chooser().options()[0].text, "United States");
  EXPECT_EQ(Chooser().options()[1].text, "Canada");
  EXPECT_EQ(Chooser().options()[0].image, "Image/NationalFlag/US") << "the flag of the first United States option";
  EXPECT_EQ(Chooser().options()[1].image, "Image/NationalFlag/CA");
  EXPECT_EQ(panel->countryCodes, (std::vector<std::string>{"US", "CA"}));
  EXPECT_EQ(panel->selectedCountry, "United States");
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"$1 / 300", "$0.5 / 50"}));

  struct Step {
    int choose;
    std::vector<std::string> rows;
    size_t rowsMade;
  };
  // Rows are reused: the second country's one row is Good1; the row beyond it stays hidden.
  for (const Step& s : {Step{1, {"$5 / 450"}, 2}, Step{0, {"$1 / 300", "$0.5 / 50"}, 2}}) {
    Chooser().SetValue(s.choose);
    EXPECT_EQ(ShownRows(), s.rows) << s.choose;
    // Both rows made for the first country are still there while Canada shows one, and going back
    // makes no third.
    EXPECT_EQ(t.At("BG/objGoods/Viewport/Content")->childCount(), s.rowsMade);
  }
}

TEST_F(WithdrawCoin, OddOptionListsAreShownOrSkippedWithALogLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<CashOutData> list;
    std::vector<std::string> countries;
    std::vector<std::string> flags;
    std::vector<std::string> rows;  // of the first country
    const char* logged;             // what the log lines naming the fault say; empty: none asked for
    int lines = 1;                  // how many such lines: one a fault
  };
  // A bad country code costs an option its flag and nothing else, while an unsound amount or price
  // drops the whole option. Of the amounts -5, 0, not-a-number and 2, three are logged and $2 /
  // 600 remains. When both of Canada's options are dropped, Canada is missing from the chooser as
  // well.
  const Case cases[] = {
      {"no options", {}, {}, {}, {}, "no cash-out options"},
      {"a code without a picture",
       {Option("Atlantis", "ZZ", 1, 100)},
       {"Atlantis"},
       {""},
       {"$1 / 100"},
       "no flag picture for the country code \"ZZ\""},
      {"a code that is a path", {Option("Far", "../../UI/logo", 1, 100)}, {"Far"}, {""}, {"$1 / 100"}, "no plain code"},
      {"an empty code", {Option("Blank", "", 1, 100)}, {"Blank"}, {""}, {"$1 / 100"}, "no plain code"},
      {"the same good twice",
       {Option("United States", "US", 1, 300), Option("United States", "US", 1, 300)},
       {"United States"},
       {"Image/NationalFlag/US"},
       {"$1 / 300"},
       "comes twice"},
      {"negative, zero and not-a-number amounts",
       {Option("United States", "US", -5, 300), Option("United States", "US", 0, 300),
        Option("United States", "US", nan, 3), Option("United States", "US", 2, 600)},
       {"United States"},
       {"Image/NationalFlag/US"},
       {"$2 / 600"},
       "pays no sound amount",
       3},
      {"a price of no coins or fewer",
       {Option("Canada", "CA", 1, 0), Option("Canada", "CA", 1, -500)},
       {},
       {},
       {},
       "coins; it is left out",
       2},
      {"an enormous amount is shown as it is",
       {Option("Canada", "CA", 1e300, 5)},
       {"Canada"},
       {"Image/NationalFlag/CA"},
       {"$1E+300 / 5"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is read once by each panel: a fresh panel for each list.
    t.manager->CloseUI(UIName::UIWithdarwCoin, true);
    // A frame passes so that the destroyed panel is gone before the next one is opened.
    t.Frame();
    DataManager::Instance().listCashOutData = c.list;
    // Started before Open, because the faults in the list are logged while the panel reads it.
    LogCapture log;
    Open();
    std::vector<std::string> countries, flags;
    for (const auto& o : Chooser().options()) {
      countries.push_back(o.text);
      flags.push_back(o.image);
    }
    EXPECT_EQ(countries, c.countries);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(ShownRows(), c.rows);
    if (*c.logged) {
      EXPECT_EQ(log.Count(c.logged), c.lines) << testing::PrintToString(log.Lines());
    }
    // Odd data from the SDK may be reported, but must not count as an error of the program.
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
    // The panel's buttons work with whatever the list held.
    t.Tap("BG/btnExplain");
    EXPECT_TRUE(t.Shown("PanelExplain"));
    t.Tap("PanelExplain");
    EXPECT_FALSE(t.Shown("PanelExplain"));
    t.Tap("BG/btnWithdrawRecord");
    EXPECT_EQ(Tip(), "No Withdrawal record");
  }
}

TEST_F(WithdrawCoin, RedeemAsksTheThreeQuestionsInOrderAndSendsTheBalanceCutTowardZero) {
  // 1 << 20 is 1,048,576 letters. The field keeps just the start of them, so the host part at the
  // end is lost and the address is turned down.
  const std::string megabyte(1 << 20, 'a');
  struct Case {
    const char* what;
    float coin;
    bool finishedOffers;
    std::string email, confirm;
    std::string tip;  // empty: the request goes out
    int32_t coinSent = 0;
  };
  // Where two things are wrong at once, the tip tells which check comes first: a bad address with
  // 10 coins reads Email error. 299.5 coins fall short of 300, while 300.7 are enough and go out
  // as 300. A not-a-number balance compares false with any price, and has to come out as too few.
  const Case cases[] = {
      {"too few by half a coin", 299.5f, true, "player@example.com", "player@example.com",
       "You need 300 coins to cash out"},
      {"the balance is cut toward zero", 300.7f, true, "player@example.com", "player@example.com", "", 300},
      {"a damaged balance is not enough", std::nanf(""), true, "player@example.com", "player@example.com",
       "You need 300 coins to cash out"},
      {"a balance beyond what the SDK takes", 1e12f, true, "player@example.com", "player@example.com", "",
       std::numeric_limits<int32_t>::max()},
      {"addresses that differ", 1000, true, "player@example.com", "player@example.org", "Email error"},
      {"no address", 1000, true, "", "", "Email error"},
      {"no host", 1000, true, "player@", "player@", "Email error"},
      {"a trailing space", 1000, true, "player@example.com ", "player@example.com ", "Email error"},
      {"a pasted megabyte, capped by the field", 1000, true, megabyte + "@example.com", megabyte + "@example.com",
       "Email error"},
      {"control characters are filtered by the field", 1000, true,
       "play\x01"
       "er@exam\tple.com",
       "player@example.com", "", 1000},
      {"the address is checked before the coins", 10, false, "x", "x", "Email error"},
      {"the coins before the offers", 10, false, "player@example.com", "player@example.com",
       "You need 300 coins to cash out"},
      {"no finished offer", 1000, false, "player@example.com", "player@example.com",
       "Request to cash out after finshing 1 task in offers"},
  };
  // One panel and one open REDEEM view serve all the cases, so the balance and the finished mark
  // are read at the press and not when the view opens.
  Open();
  t.Tap("BG/objGoods/Viewport/Content/Good1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Also ends any request still waiting, which would otherwise swallow the next press.
    bridge->calls.clear();
    ClearTip();
    Player().coin = c.coin;
    Player().isFinishOffers = c.finishedOffers;
    // Two different values, so that the two counts sent with the request cannot change places
    // unnoticed.
    Player().gameDays = 4;
    Player().AdViewsCoin = 17;
    TypeAddress(c.email, c.confirm);
    t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
    EXPECT_EQ(Tip(), c.tip);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), c.tip.empty() ? 1u : 0u);
    // A case that shows a tip ends here, as there is no request to inspect or answer.
    if (!c.tip.empty()) continue;
    const auto& args = requests[0]->args;
    EXPECT_EQ(CashOutData::FromJson(std::get<std::string>(args[0])), Option("United States", "US", 1, 300));
    EXPECT_EQ(std::get<int32_t>(args[1]), c.coinSent);
    EXPECT_EQ(std::get<int32_t>(args[2]), 4);
    EXPECT_EQ(std::get<int32_t>(args[3]), 17);
    // The amount is sent a second time, as a number of its own beside the option's JSON.
    EXPECT_EQ(std::get<double>(args[4]), 1.0);
    Answer(false);  // refused: nothing changes
    // Compared with the full balance, fraction included: 300.7 stays 300.7 although 300 was sent.
    // The not-a-number case never gets here, where it would be unequal to itself.
    EXPECT_EQ(Player().coin, c.coin);
    EXPECT_TRUE(DataManager::Instance().allWithdrawalRecordInfo.empty());
    EXPECT_TRUE(t.Shown("goREDEEM")) << "the view stays open";
  }
}

TEST_F(WithdrawCoin, RedeemActsForTheGoodTheViewWasLastOpenedFor) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;  // "choose N", or a path to tap
    std::string amount, price;       // the REDEEM view
    CashOutData requested;
  };
  // Rows are reused, so Good1 stands for $1 / 300 under the United States and for $5 / 450 under
  // Canada. A row that kept its first good would ask for the wrong one after the switch.
  const Case cases[] = {
      {"the second good after closing the view for the first",
       {"BG/objGoods/Viewport/Content/Good1", "goREDEEM/bgREDEEM/btnCloseREDEEM", "BG/objGoods/Viewport/Content/Good2"},
       "$0.5",
       "50",
       Option("United States", "GB", 0.5, 50)},
      {"the first row after switching the country",
       {"BG/objGoods/Viewport/Content/Good2", "goREDEEM/bgREDEEM/btnCloseREDEEM", "choose 1",
        "BG/objGoods/Viewport/Content/Good1"},
       "$5",
       "450",
       Option("Canada", "CA", 5, 450)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.manager->CloseUI(UIName::UIWithdarwCoin, true);
    t.Frame();
    bridge->calls.clear();
    Player().coin = 1000;
    Player().isFinishOffers = true;
    Open();
    for (const std::string& step : c.steps) {
      // rfind with position 0 matches at the very start, so this tests for the prefix. Its length
      // is 7, and "choose 1" leaves "1", the index of Canada in the chooser.
      if (step.rfind("choose ", 0) == 0) {
        Chooser().SetValue(std::stoi(step.substr(7)));
      } else {
        t.Tap(step);
      }
    }
    EXPECT_EQ(t.TextOf("goREDEEM/bgREDEEM/ImgPaypal/txtREDEEMPaypal"), c.amount);
    EXPECT_EQ(t.TextOf("goREDEEM/bgREDEEM/bgCoin/txtRedeemCoin"), c.price);
    TypeAddress("player@example.com", "player@example.com");
    t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The whole option is compared, so the second good is recognised by its GB code as well as by
    // its amount and price.
    EXPECT_EQ(CashOutData::FromJson(std::get<std::string>(requests[0]->args[0])), c.requested);
    EXPECT_EQ(std::get<double>(requests[0]->args[4]), c.requested.amount);
    // Refused, so the request ends and the coins stay untouched.
    Answer(false);
  }
}

TEST_F(WithdrawCoin, OneRequestAtATimeWhateverThePresses) {
  ReadyToRedeem();
  // Two presses in one frame, then a press while the answer is awaited: one request.
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(UIWithdarwCoin::RequestUnderWay());
  // Some time passes, so the next press is turned away because the answer is still awaited, not
  // because it falls in the same frame.
  t.Run(0.5f);
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Tip(), "") << "nothing is shown while a request is under way";
  // The answer ends the request: the next press sends the next one.
  Answer(false);
  EXPECT_FALSE(UIWithdarwCoin::RequestUnderWay());
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  EXPECT_EQ(Requests().size(), 2u);
  // An SDK that lets go of a request without answering ends it too.
  bridge->calls.clear();
  // The recorded call held the listener. With the call cleared nobody can answer any more, and
  // waiting on would block the button for good.
  EXPECT_FALSE(UIWithdarwCoin::RequestUnderWay());
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(WithdrawCoin, AnAcceptedAnswerTakesThePriceAndWritesOneRecordEvenAfterThePanelIsGone) {
  struct Case {
    const char* what;
    bool destroyPanel;
    float coinsWhenAnswered;  // the balance may have moved while the request was under way
    float coinAfter;
  };
  // The price is 300 coins: 1000 - 300 = 700, and 120 - 300 would be -180, so the balance stops at
  // 0.
  const Case cases[] = {
      {"panel open", false, 1000, 700},
      {"panel destroyed before the answer", true, 1000, 700},
      {"coins spent meanwhile: no balance below nothing", true, 120, 0},
  };
  auto& records = DataManager::Instance().allWithdrawalRecordInfo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.manager->CloseUI(UIName::UIWithdarwCoin, true);
    t.Frame();
    bridge->calls.clear();
    // The records are not emptied between the cases, so each one is checked against the count it
    // started with.
    const size_t before = records.size();
    ReadyToRedeem();
    t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
    if (c.destroyPanel) {
      t.manager->CloseUI(UIName::UIWithdarwCoin, true);
      t.Frame();
      // Makes sure that the panel is really gone, so that the answer below can find nothing to
      // lean on.
      ASSERT_EQ(t.root->Find("UIWithdarwCoin"), nullptr);
    }
    // Set after the request went out, so the charge has to be taken from the balance at the answer
    // and not from the one that was sent.
    Player().coin = c.coinsWhenAnswered;
    LogCapture log;
    Answer(true);
    Answer(true);  // a repeated answer pays nothing more
    t.Run(0.2f);
    EXPECT_EQ(Player().coin, c.coinAfter);
    ASSERT_EQ(records.size(), before + 1);
    const WithdrawalRecordInfo& r = records[before];
    // A new record's id is its place in the list, so the three cases write 0, 1 and 2.
    EXPECT_EQ(r.id, static_cast<int32_t>(before));
    // The pinned clock in the form the records use: month, day and times are padded to two digits.
    EXPECT_EQ(r.time, "2026-05-06-07:08:09");
    EXPECT_EQ(r.account, "player@example.com");
    EXPECT_EQ(r.amount, 1.0);
    EXPECT_EQ(r.state, 0);
    // The warning appears when the balance cannot cover the price, which is the third case with
    // its 120 coins.
    EXPECT_EQ(log.Count("coins go to 0", spdlog::level::warn), c.coinsWhenAnswered < 300 ? 1 : 0);
  }
  // What was written is on disk: a restart reads the same records and the balance.
  SaveData::Flush();
  SaveData store;
  EXPECT_EQ(store.LoadWithdrawalRecordData().items, records.items);
  EXPECT_EQ(SaveData::LoadPlayerData().coin, Player().coin);
}

TEST_F(WithdrawCoin, TheBalancesShowTheNewCoinsOnlyAtTheNextPlayerDataChange) {
  ReadyToRedeem(1000);
  t.Run(0.5f);
  EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "1000");
  t.Tap("goREDEEM/bgREDEEM/btnREDEEM");
  Answer(true);
  t.Run(0.5f);
  // The coins are already taken from the player here, but the answer sends out no change event, so
  // the panel still shows the old number.
  EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "1000");
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  t.Run(0.5f);
  EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "700");
}

TEST_F(WithdrawCoin, TheOrganicRulesHideTheCashAndTheOffersHint) {
  struct Case {
    bool organic;
    float paypal;
    bool cashShown, hintShown;
    const char* cash;
  };
  UIWithdarwCoin* panel = Open();
  // The hint goes at exactly 150. This panel keeps two decimals above that as well and groups
  // thousands with a comma.
  for (const Case c : {Case{false, 149.99f, true, true, "$149.99"}, Case{false, 150, true, false, "$150.00"},
                       Case{false, 1234.5f, true, false, "$1,234.50"}, Case{true, 20, false, false, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.organic << " " << c.paypal);
    Player().isOrganic = c.organic;
    Player().paypal = c.paypal;
    // The fraction is dropped, not rounded: 42.9 coins read 42.
    Player().coin = 42.9f;
    // The same open panel is redrawn through the event for each case, so things hidden for one
    // player have to come back for the next.
    EventManager::DispatchEvent(EventName::IsOrganic);
    t.Run(0.5f);
    EXPECT_EQ(t.Shown("BG/PaypalBg"), c.cashShown);
    EXPECT_EQ(t.Shown("BG/btnOffers/txtOffersTips"), c.hintShown);
    EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "42");
    // An organic player's cash group is hidden, so its text is not looked at.
    if (c.cash) {
      EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), c.cash);
      EXPECT_EQ(panel->shownPaypal(), c.paypal);
    }
  }
}

TEST_F(WithdrawCoin, ButtonsDoTheirJobAndAllButTheRedeemViewsPlayTheButtonSound) {
  struct Case {
    const char* button;
    bool sound;
  };
  // The order matters, since several buttons lie in a view that an earlier one opens. The
  // explanation is opened twice to try both ways of closing it, and Good1 opens the REDEEM view.
  // REDEEM is pressed with no address typed, so it stops at the address check and sends nothing.
  const Case cases[] = {
      {"BG/btnExplain", true},
      {"PanelExplain/Panel/btnClose", true},
      {"BG/btnExplain", true},
      {"PanelExplain", true},
      {"BG/objGoods/Viewport/Content/Good1", true},
      {"goREDEEM/bgREDEEM/btnREDEEM", false},
      {"goREDEEM/bgREDEEM/btnCloseREDEEM", false},
      {"BG/btnWithdrawRecord", true},
      {"BG/btnOffers", true},
      {"BG/btnClose", true},
  };
  Player().level = 6;
  // An ad is ready, so the interstitial gate behind the backdrop has one to show in the last part.
  bridge->interstitialReady = true;
  Open();
  tt::AudioChannel& effects = *t.controller->OtherAudioSource;
  auto playing = [&effects] { return effects.clip() ? effects.clip()->path().stem().string() : std::string("(none)"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    effects.SetClip(nullptr);
    t.Tap(c.button);
    EXPECT_EQ(playing(), c.sound ? "UniversalButtonSound" : "(none)");
  }
  EXPECT_FALSE(t.Shown("PanelExplain"));
  EXPECT_FALSE(t.Shown("goREDEEM"));
  // Left from the records button, which has an empty list to show.
  EXPECT_EQ(Tip(), "No Withdrawal record");
  EXPECT_EQ(bridge->Sent("ClickWithdrawCoinOffers"), 1);
  // Closing takes a moment, so the panel is checked after its animation has run.
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdarwCoin)) << "the close button hides the panel";

  // The backdrop closes with the interstitial gate; its close sends the panel's event.
  bridge->calls.clear();
  t.manager->OpenUI(UIName::UIWithdarwCoin);
  t.Frame();
  t.Tap("BGClose");
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdarwCoin));
  const auto methods = bridge->Methods();
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "ShowInterstitialAd"), 1);
}

}  // namespace
