// The PayPal cash-out panel on a test scene with the shipped WithdrawalRequirements table
// (gears $200, $300, $500): the view chosen at each show, the gear tabs and their
// requirement view, and the cash-out request with everything that may go wrong around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "cashout/UIWithdarwPaypal.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "frame/MoneyText.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "sdk/CashoutCallbackListener.h"
#include "support/LogCapture.h"
#include "tests/sdk/FakeBridge.h"

namespace {

// Drives the PayPal cash-out panel through taps and frames, then checks it by its texts, toggles,
// recorded bridge calls and the player and record data in DataManager. That data is shared by the
// whole process, so the fixture resets it before a test sets its own balance and progress and
// calls Open. A tap on a gear tab leads to the requirement view, whose button may send a CashOut
// call to the fake bridge. The test then plays the SDK: it answers the listener held with that
// call, or lets go of it.
constexpr std::string_view tab2 = "BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal1";

class PaypalPanel : public testing::Test {
 protected:
  void SetUp() override {
    t.under = "UIWithdarwPaypal/";
    // The record written after a cash-out takes its time from here: {2026, 3, 4, 12, 30, 5} comes
    // back as "2026-03-04-12:30:05".
    tt::Calendar::Set({2026, 3, 4, 12, 30, 5});
    DataManager& data = DataManager::Instance();
    PanelTestScene::FreshPlayer();
    // DataManager is a single instance, so records left by an earlier test would upset the checks
    // on an empty list and on its size.
    data.allWithdrawalRecordInfo = {};
    Player().isOrganic = false;
  }
  // The calendar is set through a static call, so without this the fixed time would stay in force
  // for tests that run later.
  void TearDown() override { tt::Calendar::UseSystem(); }

  // Opens (or shows again) the panel and runs its first frames.
  UIWithdarwPaypal* Open() {
    // Serves a first opening as well as a show after CloseUI(..., false), which hides the panel
    // but keeps its elements.
    auto* panel = t.manager->GetUIComponent<UIWithdarwPaypal>(UIName::UIWithdarwPaypal);
    t.Run(0.5f);
    return panel;
  }
  // A player who meets every requirement of the $200 gear and holds the balance.
  void MeetFirstGear(float paypal) {
    // These values sit exactly on the limits: 7 days, level 60 and 100 + 20 = 120 ads. Lowering
    // one of them is enough to have the gear refused.
    Player().gameDays = 7;
    Player().level = 60;
    Player().AdViewsCoin = 100;
    Player().AdViewsPaypal = 20;
    Player().paypal = paypal;
  }
  PlayerData& Player() { return DataManager::Instance().playerData; }
  bool ToggleOf(std::string_view path) { return t.At(path)->Get<tt::Toggle>()->isOn(); }
  std::string Tip() {
    // An empty answer means that no tip is up. The text is looked up from the root because UITips
    // lies outside the panel, whose path t.At puts in front.
    if (!t.manager->GetUIActive(UIName::UITips)) return "";
    return t.root->Find("UITips/tipBg/txtTips")->Get<tt::Text>()->text();
  }
  std::shared_ptr<QuorvaSDK::CashoutCallbackListener> LastRequest() {
    // The pointer handed out shares ownership of the listener, so a request counts as dropped only
    // once this copy and the one in bridge->calls are both gone.
    return bridge->LastListener<QuorvaSDK::CashoutCallbackListener>("CashOut");
  }
  void PressGearAndCashOut(std::string_view tab) {
    // The tab has to come first: it selects the gear and opens goTask, which holds the button
    // tapped next.
    t.Tap(tab);
    t.Tap("goTask/bgTask/btnTaskCashOut");
  }

  // Declared before the scene, so it is built first and destroyed last, and panel code that runs
  // while the scene goes down still finds the fake bridge.
  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
};

TEST_F(PaypalPanel, EveryShowPicksTheDefaultViewBelow200AndTheTabsFrom200) {
  struct Case {
    float paypal;
    bool tabs;
    const char* cash;
  };
  // 199.99 and 200 lie on either side of the limit, which shows that $200 itself already brings
  // the tabs.
  for (const Case c :
       {Case{199.99f, false, "$199.99"}, Case{200, true, "$200"}, Case{230.5f, true, "$230.5"}, Case{0, false, "$0"}}) {
    SCOPED_TRACE(c.cash);
    Player().paypal = c.paypal;
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);  // as every change of the balance does
    Open();
    EXPECT_EQ(t.Shown("BG/goTab"), c.tabs);
    EXPECT_EQ(t.Shown("BG/goDefault"), !c.tabs);
    EXPECT_EQ(t.TextOf("BG/goDefault/BgCash/txtCash"), c.cash);
    // The two texts use different formats: for 230.5 the default view says "$230.5" while the
    // balance at the top says "$230.50".
    EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), "$" + money::N2(c.paypal)) << "two decimals, also above 140";
    // With false the panel is hidden and not destroyed, so the next round tests a new show of the
    // same panel, where the view must be chosen again.
    t.manager->CloseUI(UIName::UIWithdarwPaypal, false);
  }
  Player().paypal = 250;
  Open();
  Player().paypal = 10;
  // The balance falls from 250 to 10, past the limit of 200, and the panel is told so. A view
  // chosen on this event would switch here.
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_TRUE(t.Shown("BG/goTab")) << "the view stays while the panel is open";
}

TEST_F(PaypalPanel, TheTabsAreBuiltOnceFromTheTableInOrder) {
  Player().paypal = 500;
  Open();
  tt::Element* grid = t.At("BG/goTab/TabScrollRect/trsTabItemGrid");
  EXPECT_FALSE(t.At("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal")->activeSelf())
      << "the template stays hidden";
  const char* labels[] = {"$200", "$300", "$500"};
  for (int i = 0; i < 3; ++i) {
    // Tab names count from 0 but gear ids from 1: btnTabItemPaypal1 is the gear with id 2 and
    // $300. The template has the same name without a number.
    const std::string tab = "BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal" + std::to_string(i);
    ASSERT_TRUE(t.At(tab)) << tab;
    EXPECT_TRUE(t.Shown(tab));
    EXPECT_EQ(t.At(tab)->localScale.x, 1);
    EXPECT_EQ(t.TextOf(tab + "/txtPaypal"), labels[i]);
  }
  // Counted before the panel is hidden, so tabs added by the second show would raise the number.
  const size_t children = grid->childCount();
  t.manager->CloseUI(UIName::UIWithdarwPaypal, false);
  auto* panel = Open();
  EXPECT_EQ(grid->childCount(), children) << "a later show builds no tabs";
  t.Tap(tab2);
  EXPECT_EQ(panel->selectedGearId, 2);
  EXPECT_FLOAT_EQ(panel->selectedGearAmount, 300);
}

TEST_F(PaypalPanel, AGearsRequirementViewShowsTheRecordAgainstItsRow) {
  struct Case {
    int32_t days, level, coinAds, cashAds;
    const char* daysText;
    bool daysMet;
    const char* levelText;
    bool levelMet;
    const char* adsText;
    bool adsMet;
  };
  // The ads text sums both counters: 10 + 5 gives 15/120 and 100 + 20 gives 120/120. Reaching a
  // limit is enough, as with 7/7 days, and a value above it is shown as it is, as in 61/60.
  for (const Case c :
       {Case{3, 12, 10, 5, "active 3/7 days", false, "Reach 12/60 levels", false, "15/120 times watch ads", false},
        Case{7, 61, 100, 20, "active 7/7 days", true, "Reach 61/60 levels", true, "120/120 times watch ads", true}}) {
    SCOPED_TRACE(c.daysText);
    Player().paypal = 230;
    Player().gameDays = c.days;
    Player().level = c.level;
    Player().AdViewsCoin = c.coinAds;
    Player().AdViewsPaypal = c.cashAds;
    Open();
    // The requirement view must wait for a tab. The second case shows the panel again without
    // closing it first, so this also relies on btnCloseTask having hidden the view.
    EXPECT_FALSE(t.Shown("goTask"));
    t.Tap("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0");
    EXPECT_TRUE(t.Shown("goTask"));
    EXPECT_EQ(t.TextOf("goTask/bgTask/ImgPaypal/txtTaskPaypal"), "$200");
    EXPECT_EQ(t.TextOf("goTask/bgTask/toggleActiveDays/txtActiveDays"), c.daysText);
    EXPECT_EQ(ToggleOf("goTask/bgTask/toggleActiveDays"), c.daysMet);
    EXPECT_EQ(t.TextOf("goTask/bgTask/toggleReachLvs/txtReachLvs"), c.levelText);
    EXPECT_EQ(ToggleOf("goTask/bgTask/toggleReachLvs"), c.levelMet);
    EXPECT_EQ(t.TextOf("goTask/bgTask/toggleWatchAds/txtWatchAds"), c.adsText);
    EXPECT_EQ(ToggleOf("goTask/bgTask/toggleWatchAds"), c.adsMet);
    t.Tap("goTask/bgTask/btnCloseTask");
    EXPECT_FALSE(t.Shown("goTask"));
  }
}

TEST_F(PaypalPanel, AnAcceptedRequestTakesTheGearAndWritesASavedRecordThenCloses) {
  MeetFirstGear(230.5f);
  // Splits the 120 ads as 110 + 10, so the count sent to the SDK (10) differs from the total and
  // from the 20 that MeetFirstGear sets.
  Player().AdViewsCoin = 110;
  Player().AdViewsPaypal = 10;
  Open();
  PressGearAndCashOut("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0");
  ASSERT_EQ(bridge->Count("CashOut"), 1);
  const auto& args = bridge->calls.back().args;
  EXPECT_EQ(std::get<std::string>(args[0]), QuorvaSDK::CashOutData{}.ToJson()) << "an empty option";
  EXPECT_EQ(std::get<int32_t>(args[1]), 0) << "no coins";
  EXPECT_EQ(std::get<int32_t>(args[2]), 7) << "days played";
  EXPECT_EQ(std::get<int32_t>(args[3]), 10) << "the cash ads alone, not the total of 120";
  EXPECT_DOUBLE_EQ(std::get<double>(args[4]), 200);
  EXPECT_FLOAT_EQ(Player().paypal, 230.5f) << "nothing leaves before the answer";

  // The payout happens inside this call: 230.5 - 200 leaves 30.5 and the record exists before
  // another frame runs.
  LastRequest()->onResult(true);
  EXPECT_FLOAT_EQ(Player().paypal, 30.5f);
  ASSERT_EQ(DataManager::Instance().allWithdrawalRecordInfo.size(), 1u);
  EXPECT_EQ(DataManager::Instance().allWithdrawalRecordInfo[0],
            WithdrawalRecordInfo(0, "2026-03-04-12:30:05", "", 200, 0));
  // Pending saves have to be on disk before they are read back. The new SaveData then compares
  // what was stored, not what is in memory.
  SaveData::Flush();
  SaveData store;
  EXPECT_EQ(store.LoadWithdrawalRecordData(), DataManager::Instance().allWithdrawalRecordInfo) << "saved at once";
  EXPECT_FLOAT_EQ(SaveData::LoadPlayerData().paypal, 30.5f) << "the balance is saved with it";

  // Closing takes some frames, so the panel's state is checked only after them.
  t.Run(0.5f);
  EXPECT_FALSE(t.At("goTask")->activeSelf());
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdarwPaypal)) << "closed on CashoutSuccess";
  EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), "$30.50");
}

TEST_F(PaypalPanel, ARefusedOrUnsentRequestChangesNothing) {
  struct Case {
    const char* what;
    float paypal;
    int32_t days;
    std::string_view tab;
    bool sent;
    const char* tip;
  };
  const std::string_view tab1 = "BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0";
  // The first case misses one day out of 7. In the second, $230 would pay the $200 gear but not
  // the $300 one behind tab2. The third meets the $200 gear exactly, so the request goes out and
  // only the SDK's answer stops it.
  for (const Case& c : {Case{"a day short", 230, 6, tab1, false, "You can't withdraw money yet!"},
                        Case{"a $300 gear with $230 held", 230, 30, tab2, false, "You can't withdraw money yet!"},
                        Case{"the SDK refuses", 230, 7, tab1, true, ""}}) {
    SCOPED_TRACE(c.what);
    // Calls and tips of the case before would be counted again. The tip is closed with true, so
    // that Tip() finds none unless this case shows one.
    bridge->calls.clear();
    t.manager->CloseUI(UIName::UITips, true);
    MeetFirstGear(c.paypal);
    // Must follow MeetFirstGear, which writes the same fields. Its 20 cash ads and the balance
    // stay as set there.
    Player().gameDays = c.days;
    Player().level = 300;
    Player().AdViewsCoin = 600;
    Open();
    PressGearAndCashOut(c.tab);
    EXPECT_EQ(bridge->Count("CashOut"), c.sent ? 1 : 0);
    EXPECT_EQ(Tip(), c.tip);
    // Only a sent request has a listener to answer; in the other cases LastRequest has nothing to
    // return.
    if (c.sent) LastRequest()->onResult(false);
    t.Run(0.5f);
    EXPECT_FLOAT_EQ(Player().paypal, c.paypal);
    EXPECT_TRUE(DataManager::Instance().allWithdrawalRecordInfo.empty());
    EXPECT_TRUE(t.manager->GetUIActive(UIName::UIWithdarwPaypal));
    EXPECT_TRUE(t.Shown("goTask"));
  }
}

TEST_F(PaypalPanel, OnePressSendsOneRequestUntilItsAnswerOrItsDrop) {
  // A balance of 1000 pays for several gears, so a second request can be held back only by the one
  // under way and not by a lack of money.
  MeetFirstGear(1000);
  UIWithdarwPaypal* panel = Open();
  PressGearAndCashOut("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0");
  t.Tap("goTask/bgTask/btnTaskCashOut");  // the same frame
  t.Frame();
  t.Tap("goTask/bgTask/btnTaskCashOut");  // while the first is under way
  EXPECT_EQ(bridge->Count("CashOut"), 1);
  EXPECT_TRUE(panel->requestUnderWay());

  auto first = LastRequest();
  first->onResult(true);
  // Paying twice would leave 600 and two records, in place of the 800 and one record checked
  // below.
  first->onResult(true);  // a repeated answer pays nothing more
  EXPECT_FLOAT_EQ(Player().paypal, 800);
  EXPECT_EQ(DataManager::Instance().allWithdrawalRecordInfo.size(), 1u);
  EXPECT_FALSE(panel->requestUnderWay());

  // The accepted answer closes the panel, and that has to finish before it is opened again.
  t.Run(0.5f);
  Open();
  PressGearAndCashOut("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0");
  EXPECT_EQ(bridge->Count("CashOut"), 2) << "free again after the answer";
  first.reset();
  // The bridge holds the last reference to the second listener, so clearing its calls destroys it.
  // No callback runs, which means requestUnderWay has to follow the listener's lifetime as well as
  // its answer.
  bridge->calls.clear();  // the SDK lets go of the second request without an answer
  EXPECT_FALSE(panel->requestUnderWay());
  t.Tap("goTask/bgTask/btnTaskCashOut");
  EXPECT_EQ(bridge->Count("CashOut"), 1) << "free again after the drop";

  // The SDK may let go of a request on a thread of its own.
  std::shared_ptr<QuorvaSDK::CashoutCallbackListener> third = LastRequest();
  // The test still holds the third listener, so emptying the bridge alone must not free the panel
  // for a new request.
  bridge->calls.clear();
  EXPECT_TRUE(panel->requestUnderWay());
  // Moving the pointer into the thread makes it the last owner, so the listener is destroyed over
  // there. The lambda is mutable because reset changes its captured copy, and join puts the check
  // after the drop.
  std::thread([held = std::move(third)]() mutable { held.reset(); }).join();
  EXPECT_FALSE(panel->requestUnderWay());
}

TEST_F(PaypalPanel, AnAnswerAfterThePanelIsGoneStillPaysOutAndRecords) {
  MeetFirstGear(230.5f);
  Open();
  PressGearAndCashOut("BG/goTab/TabScrollRect/trsTabItemGrid/btnTabItemPaypal0");
  auto request = LastRequest();
  // With true the panel is destroyed, and the frame after it completes the removal that FindUI
  // confirms. The listener lives on in this test and in the bridge.
  t.manager->CloseUI(UIName::UIWithdarwPaypal, true);
  t.Frame();
  ASSERT_FALSE(t.manager->FindUI(UIName::UIWithdarwPaypal));
  Player().paypal = 150;  // spent on props while the request was under way
  LogCapture log;
  request->onResult(true);
  t.Run(0.5f);
  // 150 - 200 would be -50. The balance stops at 0 with a warning, while the record still holds
  // the full 200.
  EXPECT_FLOAT_EQ(Player().paypal, 0) << "never below 0";
  EXPECT_TRUE(log.Has("balance stops at 0", spdlog::level::warn));
  ASSERT_EQ(DataManager::Instance().allWithdrawalRecordInfo.size(), 1u);
  EXPECT_DOUBLE_EQ(DataManager::Instance().allWithdrawalRecordInfo[0].amount, 200);
}

TEST_F(PaypalPanel, TheOtherButtonsTipOpenAndSendAsTheirTableSays) {
  // Level 6 is the first above 5. Together with the ready ad and isOrganic being false from SetUp
  // it lets the close button show an interstitial.
  Player().level = 6;
  Player().paypal = 120;
  bridge->interstitialReady = true;
  Open();
  EXPECT_TRUE(t.Shown("BG/goDefault/btnOffers")) << "below $150";
  EXPECT_TRUE(t.Shown("BG/PaypalBg"));

  t.Tap("BG/goDefault/btnCashOut");
  // This text has no exclamation mark, unlike the tip of the button in goTask, so the two refusals
  // can be told apart.
  EXPECT_EQ(Tip(), "You can't withdraw money yet");
  t.Tap("BG/btnWithdrawRecord");
  EXPECT_EQ(Tip(), "No Withdrawal record");
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdrawalRecord));
  // One record is enough to turn the same button from showing a tip to opening the record panel.
  DataManager::Instance().allWithdrawalRecordInfo.Add({0, "2026-03-01-09:00:00", "", 200, 0});
  t.Tap("BG/btnWithdrawRecord");
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UIWithdrawalRecord));
  t.manager->CloseUI(UIName::UIWithdrawalRecord, false);

  t.Tap("BG/btnExplain");
  EXPECT_TRUE(t.Shown("goPanelExplain"));
  // The explanation closes in two ways: by a tap on goPanelExplain itself and by its own close
  // button. It is opened again in between to try both.
  t.Tap("goPanelExplain");
  EXPECT_FALSE(t.Shown("goPanelExplain"));
  t.Tap("BG/btnExplain");
  t.Tap("goPanelExplain/Panel/btnExplainClose");
  EXPECT_FALSE(t.Shown("goPanelExplain"));

  t.Tap("BG/goDefault/btnOffers");
  EXPECT_EQ(bridge->Count("Event", "ClickWithdrawPaypalOffers"), 1);

  t.Tap("BG/btnClose");
  // The ad call is there right after the tap, while the panel itself needs the following frames to
  // close.
  EXPECT_EQ(bridge->Count("ShowInterstitialAd"), 1) << "above level 5, not organic, an ad ready";
  t.Run(0.5f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdarwPaypal));
}

TEST_F(PaypalPanel, AnOrganicPlayerSeesNoCashBalanceUntilTheSwitchSaysOtherwise) {
  Player().isOrganic = true;
  // 160 lies between two limits: at 150 or more the offers button is hidden, and below 200 the
  // default view is still the one shown.
  Player().paypal = 160;
  Player().coin = 4321;
  Open();
  EXPECT_FALSE(t.Shown("BG/PaypalBg"));
  EXPECT_FALSE(t.Shown("BG/goDefault/btnOffers")) << "$150 or more";
  EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "4321");
  Player().isOrganic = false;
  // Writing the field tells nobody, so the event is sent by hand. The open panel then shows the
  // balance without a new show.
  EventManager::DispatchEvent(EventName::IsOrganic);
  t.Run(0.5f);
  EXPECT_TRUE(t.Shown("BG/PaypalBg"));
  EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), "$160.00");
}

}  // namespace
