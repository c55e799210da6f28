// The offers panel: the organic rules and balances, the loading overlay's 5-second bar
// and its timeout tip (which outlives the overlay and the panel), and the wall's close
// and credit steps, which pay once whatever became of the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cashout/UIOffers.h"
#include "data/DataManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "sdk/OnGetOfferwallListener.h"
#include "sdk/OnOfferwallListener.h"
#include "sdk/SdkMainThreadQueue.h"
#include "support/LogCapture.h"
#include "tests/sdk/FakeBridge.h"

namespace {

using QuorvaSDK::OnGetOfferwallListener;
using QuorvaSDK::OnOfferwallListener;

// A test opens the panel, taps a wall's button, then plays the SDK's part through the listeners
// the fake bridge recorded. The order is fixed: ReportClosed answers ShowOfferwall, which makes
// the code send GetOfferwall, and only then is there a listener for ReportCredit to answer.
// Outcomes are read from the drawn elements, the recorded calls, the shared player data and two
// counters fed by events. Time is stepped by hand, which lets the loading bar's five seconds be
// checked from both sides.
class Offers : public testing::Test {
 protected:
  void SetUp() override {
    t.under = "UIOffers/";
    // The panel manager covers the screen, as in the game, so full-screen parts take taps.
    t.root->rect.anchorMin = {0, 0};
    t.root->rect.anchorMax = {1, 1};
    t.root->rect.sizeDelta = {0, 0};
    PanelTestScene::FreshPlayer();
    EventManager::AddEvent(EventName::OpenOffersReward, this, [this] { ++offersRewards; });
    EventManager::AddEvent(EventName::OnPlayerDataChange, this, [this] { ++redraws; });
  }
  // The main-thread queue is shared between tests, so a callback still waiting in it must not be
  // delivered to the next one.
  void TearDown() override { QuorvaSDK::SdkMainThreadQueue::Main().Reset(); }

  UIOffers* Open() {
    auto* panel = t.manager->GetUIComponent<UIOffers>(UIName::UIOffers);
    t.Frame();
    return panel;
  }
  PlayerData& Player() { return DataManager::Instance().playerData; }
  // Sends the pointer to a place on the screen, so whatever lies on top there receives it. t.Tap
  // differs: the press-again case below uses it to press a wall's button while the loading overlay
  // is shown.
  void TapThroughTheScreen(std::string_view path) {
    const tt::Element& e = *t.At(path);
    const tt::Vec2 mn = e.RectMin(), size = e.size();
    // The centre is worked out from the corner and half the size in the element's own space, then
    // carried to the world, so it is right wherever the pivot lies.
    const tt::Vec2 centre = e.WorldMatrix().Apply({mn.x + size.x / 2, mn.y + size.y / 2});
    t.scene->PointerDown(centre);
    t.scene->PointerUp(centre);
  }
  float Bar() { return t.At("trsLoading/Progress")->Get<tt::Slider>()->value(); }
  // The tip panel serves other messages too, so its text is compared as well as its visibility.
  bool TimeoutTipShown() {
    tt::Behaviour* tips = t.manager->FindUI(UIName::UITips);
    return tips && tips->element()->activeInHierarchy() &&
           tips->element()->Find("tipBg/txtTips")->Get<tt::Text>()->text() == UIOffers::timeoutTip;
  }
  // The SDK reports the wall opened last as closed, then answers its credits query.
  void ReportClosed() {
    auto closed = bridge->LastListener<OnOfferwallListener>("ShowOfferwall");
    // A failed ASSERT returns from this helper alone, and the test that called it goes on.
    ASSERT_TRUE(closed);
    closed->Invoke("onClosed", {});
    t.Frame();
  }
  void ReportCredit(int32_t amount) {
    auto credited = bridge->LastListener<OnGetOfferwallListener>("GetOfferwall");
    ASSERT_TRUE(credited);
    credited->Invoke("onCredited", {amount});
    t.Frame();
  }

  sdktest::ScopedFakeBridge bridge;
  PanelTestScene t;
  int offersRewards = 0;
  int redraws = 0;
};

TEST_F(Offers, OrganicRulesAndBalances) {
  struct Case {
    const char* what;
    bool organic;
    float coin, paypal;
    const char* cash;  // null: the cash group is hidden
    bool tips;
  };
  // The amounts are exact in a float, so the decimals shown come from the format and not from
  // rounding. Three decimals start above 140, while the tip stops at 150 itself.
  for (const Case c : {Case{"above $140: three decimals", false, 1234, 141.25f, "$141.250", true},
                       Case{"exactly $140: two decimals", false, 0, 140, "$140.00", true},
                       Case{"$150 and more: no tip", false, 7, 150, "$150.000", false},
                       Case{"organic: coins only", true, 350, 20, nullptr, false}}) {
    SCOPED_TRACE(c.what);
    // The panel is destroyed between cases, so the next one is drawn afresh from its own balances.
    t.manager->CloseUI(UIName::UIOffers, true);
    t.Frame();
    Player().isOrganic = c.organic;
    Player().coin = c.coin;
    Player().paypal = c.paypal;
    Open();
    // Long enough for the coin count, which takes 0.4 s, to reach its final number.
    t.Run(0.5f);
    EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), std::to_string(static_cast<int>(c.coin)));
    EXPECT_EQ(t.Shown("BG/CoinBg/btnCashOutCoin"), c.cash != nullptr);
    EXPECT_EQ(t.Shown("BG/PaypalBg"), c.cash != nullptr);
    if (c.cash) {
      EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), c.cash);
    }
    EXPECT_EQ(t.Shown("txtOffersTips"), c.tips);
  }
}

TEST_F(Offers, TheAttributionAnswerAndRecordChangesRedrawTheShownPanel) {
  Player().coin = 10;
  Open();
  t.Run(0.5f);
  // A fresh player is organic, so the cash group starts out hidden.
  EXPECT_FALSE(t.Shown("BG/PaypalBg"));

  Player().isOrganic = false;
  Player().paypal = 12.5f;
  // The fields are set before the event goes out, because the redraw it causes reads them.
  EventManager::DispatchEvent(EventName::IsOrganic);
  t.Run(0.5f);
  EXPECT_TRUE(t.Shown("BG/PaypalBg"));
  EXPECT_TRUE(t.Shown("BG/CoinBg/btnCashOutCoin"));
  EXPECT_TRUE(t.Shown("txtOffersTips"));
  EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), "$12.50");

  // From 10 to 510 the count is still on its way at 0.2 s and finished at 0.5 s. The cash crosses
  // both limits at once: 151 gets three decimals and loses the tip.
  Player().coin = 510;
  Player().paypal = 151;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  t.Run(0.2f);
  EXPECT_NE(t.TextOf("BG/CoinBg/txtCoin"), "510") << "the count takes 0.4 s";
  t.Run(0.3f);
  EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "510");
  EXPECT_EQ(t.TextOf("BG/PaypalBg/txtPaypal"), "$151.000");
  EXPECT_FALSE(t.Shown("txtOffersTips"));
}

TEST_F(Offers, EachWallOpensWithItsEventsAndItsCreditsAreQueriedFromTheSameWall) {
  struct Case {
    const char* button;
    int32_t wall;
    const char* click;
    const char* into;
  };
  for (const Case c : {Case{"BGIronSource/btnIronSource", 0, "ClickIronSource", "IntoIronSource"},
                       Case{"BGTapJoy/btnTapJoy", 1, "ClickTagjoy", "IntoTagjoy"}}) {
    SCOPED_TRACE(c.button);
    // With the earlier calls gone, the counts and calls.back() below concern this wall alone.
    bridge->calls.clear();
    Open();
    t.Tap(c.button);
    EXPECT_EQ(bridge->Count("Event", c.click), 1);
    ASSERT_EQ(bridge->Count("ShowOfferwall"), 1);
    // The last call is ShowOfferwall itself, so the click event was sent before the wall opened.
    EXPECT_EQ(std::get<int32_t>(bridge->calls.back().args[0]), c.wall);
    EXPECT_EQ(bridge->Count("GetOfferwall"), 0);
    ReportClosed();
    EXPECT_EQ(bridge->Count("Event", c.into), 1);
    ASSERT_EQ(bridge->Count("GetOfferwall"), 1);
    // The same order holds at the close: the event comes first, then the credits query, which
    // carries the number of the wall that was opened.
    EXPECT_EQ(std::get<int32_t>(bridge->calls.back().args[0]), c.wall);
  }
}

TEST_F(Offers, TwoTapsInOneFrameOpenAWallOnce) {
  for (const char* button : {"BGIronSource/btnIronSource", "BGTapJoy/btnTapJoy"}) {
    SCOPED_TRACE(button);
    bridge->calls.clear();
    Open();
    // Lets the opening animation finish, so that the button's centre is worked out where it comes
    // to rest.
    t.Run(0.5f);
    // The second tap lands on the loading overlay, which the first one showed.
    for (int i = 0; i < 2; ++i) TapThroughTheScreen(button);
    EXPECT_EQ(bridge->Count("ShowOfferwall"), 1);
    // Counted without a name, so it covers all events: the tap that met the overlay sent none.
    EXPECT_EQ(bridge->Count("Event"), 1);
    // The close report also hides the overlay, which would otherwise catch the first tap of the
    // next pass.
    ReportClosed();
  }
}

TEST_F(Offers, ACreditReportPaysCoinsTenDollarsBelow150AndUnlocksRedemption) {
  struct Case {
    const char* what;
    bool organic;
    float paypal;
    int32_t amount;
    float coinAfter, paypalAfter;
    bool finished;
  };
  // All cases start with 50 coins. At $149.50 the flat $10 is paid whole, giving 159.5 with no cut
  // at 150, and 300 credited coins make 350. The two refused amounts leave the coins, the cash and
  // the finished mark as they were.
  for (const Case c : {Case{"no coins still pays the flat $10", false, 100, 0, 50, 110, true},
                       Case{"just under $150 goes past it", false, 149.5f, 300, 350, 159.5f, true},
                       Case{"from $150 no cash", false, 150, 200, 250, 150, true},
                       Case{"organic: coins only", true, 0, 300, 350, 0, true},
                       Case{"a report past the most one may pay is refused", false, 10,
                            std::numeric_limits<int32_t>::max(), 50, 10, false},
                       Case{"fewer than no coins is no report", false, 100, -40, 50, 100, false}}) {
    SCOPED_TRACE(c.what);
    PanelTestScene::FreshPlayer();
    Player().isOrganic = c.organic;
    Player().coin = 50;
    Player().paypal = c.paypal;
    // Set to zero after the new player is in place, so just the redraws from here on are counted.
    redraws = 0;
    Open();
    t.Tap("BGIronSource/btnIronSource");
    ReportClosed();
    ReportCredit(c.amount);
    t.Frame();
    EXPECT_FLOAT_EQ(Player().coin, c.coinAfter);
    EXPECT_FLOAT_EQ(Player().paypal, c.paypalAfter);
    EXPECT_EQ(Player().isFinishOffers, c.finished);
    // A paid credit announces the change once, although it may alter coins, cash and the finished
    // mark together.
    EXPECT_EQ(redraws, c.finished ? 1 : 0);
    // Unlike the launch-time handlers, the panel's own neither counts the offer coins
    // nor opens the claim view.
    EXPECT_EQ(t.manager->offerCoinTotal, 0);
    EXPECT_EQ(offersRewards, 0);
  }
}

TEST_F(Offers, ADamagedCreditIsLoggedAndPaysNothing) {
  struct Case {
    const char* what;
    QuorvaSDK::JavaArgs args;
    const char* logged;
  };
  for (const Case& c : {Case{"a negative amount", {int32_t{-5}}, "not a credit"},
                        Case{"not a number", {std::numeric_limits<double>::quiet_NaN()}, "onCredited"}}) {
    SCOPED_TRACE(c.what);
    PanelTestScene::FreshPlayer();
    Player().isOrganic = false;
    Player().coin = 3;
    LogCapture log;
    // The handler is handed over with no panel open, so it has nothing but the player data to work
    // on.
    auto listener = std::make_shared<OnGetOfferwallListener>(&UIOffers::WallCredited);
    listener->OpenRequest();  // as handed to the SDK with GetOfferwall
    // Posted by name with raw arguments, so a value that is not a whole number meets the queue's
    // own argument handling before it could reach the handler.
    QuorvaSDK::SdkMainThreadQueue::Main().Post(listener, "onCredited", c.args);
    QuorvaSDK::SdkMainThreadQueue::Main().Drain();
    t.Frame();
    EXPECT_FLOAT_EQ(Player().coin, 3);
    // This player is not organic and holds less than $150, so an accepted credit would have added
    // $10 here.
    EXPECT_FLOAT_EQ(Player().paypal, 0);
    EXPECT_FALSE(Player().isFinishOffers);
    EXPECT_TRUE(log.Has(c.logged, spdlog::level::warn)) << c.what;
  }
}

TEST_F(Offers, TheLoadingBarTimesOutAfterFiveSecondsUnlessTheWallReportsClosed) {
  enum class Then { Nothing, CloseLoading, ClosePanel, DestroyPanel, ReportClosed, PressAgain };
  struct Case {
    const char* what;
    Then atOneSecond;
    bool overlayAfter;  // just after the press at one second
    float tipAt;        // seconds after the first press; 0: never
  };
  for (const Case c : {Case{"no report", Then::Nothing, true, 5},
                       Case{"the overlay's close leaves the bar running", Then::CloseLoading, false, 5},
                       Case{"the panel's close leaves the bar running", Then::ClosePanel, false, 5},
                       Case{"the wall's close report stops the bar", Then::ReportClosed, false, 0},
                       Case{"a second press starts the bar again", Then::PressAgain, true, 6},
                       Case{"a destroyed panel takes its bar with it", Then::DestroyPanel, false, 0}}) {
    SCOPED_TRACE(c.what);
    // The tip outlives its panel, so the last case's tip is destroyed before it could be taken for
    // this one's.
    t.manager->CloseUI(UIName::UITips, true);
    t.manager->CloseUI(UIName::UIOffers, true);
    t.Frame();
    Open();
    EXPECT_FALSE(t.Shown("trsLoading"));
    t.Tap("BGTapJoy/btnTapJoy");
    EXPECT_TRUE(t.Shown("trsLoading"));
    EXPECT_EQ(Bar(), 0);
    t.Run(1);
    // One second of five fills a fifth of the bar. The tolerance of 0.01 is worth 0.05 s.
    EXPECT_NEAR(Bar(), 0.2f, 0.01f);
    switch (c.atOneSecond) {
      case Then::Nothing: break;
      case Then::CloseLoading: t.Tap("trsLoading/btnCloseLoading"); break;
      case Then::ClosePanel: t.Tap("BG/btnClose"); break;
      case Then::DestroyPanel: t.manager->CloseUI(UIName::UIOffers, true); break;
      case Then::ReportClosed: ReportClosed(); break;
      case Then::PressAgain: t.Tap("BGTapJoy/btnTapJoy"); break;
    }
    t.Frame();
    // A destroyed panel has no overlay left to look up, so this check is skipped for it.
    if (c.atOneSecond != Then::DestroyPanel) {
      EXPECT_EQ(t.Shown("trsLoading"), c.overlayAfter);
    }
    // For the cases that expect no tip, 9 s is well past both 5 and 6, the times at which the
    // others show one.
    const float tipAt = c.tipAt > 0 ? c.tipAt : 9;
    // One second has already passed, so this stops about 0.1 s before the tip is due, and the next
    // run ends about 0.1 s after it. For the second press that is 1 + 5 = 6 s after the first.
    t.Run(tipAt - 1.1f);
    EXPECT_FALSE(TimeoutTipShown()) << "too early";
    t.Run(0.2f);
    EXPECT_EQ(TimeoutTipShown(), c.tipAt > 0);
    if (c.atOneSecond != Then::DestroyPanel) {
      EXPECT_FALSE(t.Shown("trsLoading"));
    }
    if (c.atOneSecond == Then::ClosePanel) {
      EXPECT_FALSE(t.manager->GetUIActive(UIName::UIOffers));
    }
  }
}

TEST_F(Offers, AReportAfterTheTimeoutStillQueriesTheCredits) {
  Player().isOrganic = false;
  Open();
  t.Tap("BGIronSource/btnIronSource");
  // Just past the five seconds: the tip is up, yet the wall's listener still has to work.
  t.Run(5.2f);
  ASSERT_TRUE(TimeoutTipShown());
  ReportClosed();
  EXPECT_EQ(bridge->Count("Event", "IntoIronSource"), 1);
  EXPECT_EQ(bridge->Count("GetOfferwall"), 1);
  ReportCredit(120);
  EXPECT_FLOAT_EQ(Player().coin, 120);
  EXPECT_FLOAT_EQ(Player().paypal, 10);
}

TEST_F(Offers, ACreditAfterThePanelWasClosedOrDestroyedPaysOnce) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    PanelTestScene::FreshPlayer();
    Player().isOrganic = false;
    Open();
    t.Tap("BGIronSource/btnIronSource");
    if (destroy) {
      t.manager->CloseUI(UIName::UIOffers, true);
    } else {
      t.Tap("BG/btnClose");
    }
    // The panel has finished closing, or is gone, before the wall reports anything.
    t.Run(0.5f);
    ReportClosed();
    ReportCredit(300);
    t.Run(0.5f);
    // The player starts each pass with no coins, so exactly 300 shows that the credit was paid
    // once.
    EXPECT_FLOAT_EQ(Player().coin, 300);
    EXPECT_FLOAT_EQ(Player().paypal, 10);
    EXPECT_TRUE(Player().isFinishOffers);
    if (!destroy) {
      // A closed panel is opened again to show that it draws the credit it missed and does not
      // come back with the loading overlay still up.
      Open();
      t.Run(0.5f);
      EXPECT_EQ(t.TextOf("BG/CoinBg/txtCoin"), "300");
      EXPECT_FALSE(t.Shown("trsLoading"));
    }
  }
}

TEST_F(Offers, EveryButtonPlaysTheButtonSoundAndTheCashOutButtonsOpenTheirPanels) {
  struct Case {
    const char* button;
    const char* opens;  // null: no other panel
  };
  Player().isOrganic = false;
  tt::AudioChannel& effects = *t.controller->OtherAudioSource;
  auto playing = [&effects] { return effects.clip() ? effects.clip()->path().stem().string() : std::string("(none)"); };
  // The order matters: the overlay's close button is pressed right after a wall's button has shown
  // the overlay, and the panel's own close button follows the second wall.
  for (const Case c : {Case{"BGIronSource/btnIronSource", nullptr}, Case{"trsLoading/btnCloseLoading", nullptr},
                       Case{"BGTapJoy/btnTapJoy", nullptr}, Case{"BG/btnClose", nullptr},
                       Case{"BG/CoinBg/btnCashOutCoin", UIName::UIWithdarwCoin},
                       Case{"BG/PaypalBg/btnCashOutPaypal", UIName::UIWithdarwPaypal}}) {
    SCOPED_TRACE(c.button);
    Open();
    t.Run(0.5f);
    // Without this, the clip left by the button before would pass for this one's sound.
    effects.SetClip(nullptr);
    t.Tap(c.button);
    EXPECT_EQ(playing(), "UniversalButtonSound");
    if (c.opens) {
      EXPECT_TRUE(t.manager->GetUIActive(c.opens));
      t.manager->CloseUI(c.opens, true);
    }
    t.Run(0.5f);  // a closing panel has shrunk and hidden before it is opened again
  }
}

}  // namespace
