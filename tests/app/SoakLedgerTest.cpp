// The soak's ledger across a kill: which changes a start finds lost, and which of them
// stop the run because their saves were already on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SoakLedger.h"
#include "support/TempDir.h"

namespace {

PlayerData WithCoins(float coin) {
  PlayerData p;
  p.coin = coin;
  return p;
}

TEST(SoakLedger, AStartAfterAKillBreaksOnACommittedLossAndTalliesOneInFlight) {
  struct Case {
    const char* name;
    float start;
    std::function<void(SoakLedger&)> before;  // the killed segment's entries and commits
    float loaded;                             // the coins of the record the next start loads
    int lost;                                 // entries tallied as lost in flight
    const char* breaks;                       // the start of the break, "" for none
  };
  const auto pay = [](SoakLedger& l, float from, float to, long long step) {
    l.At(step, 20454);
    l.Changed(BalanceReason::DailyTask, 3, WithCoins(from), WithCoins(to));
  };
  const Case cases[] = {
      {"everything on disk", 100,
       [&](SoakLedger& l) {
         pay(l, 100, 120, 5);
         l.Commit();
       },
       120, 0, ""},
      {"the last change in flight", 100, [&](SoakLedger& l) { pay(l, 100, 120, 5); }, 100, 1, ""},
      {"a committed change taken back", 100,
       [&](SoakLedger& l) {
         pay(l, 100, 120, 5);
         l.Commit();
       },
       100, 0, "a kill lost a change that was on disk: entry 1 \"daily task\" (id 3) of step 5"},
      {"a change after the commit in flight", 100,
       [&](SoakLedger& l) {
         pay(l, 100, 120, 5);
         l.Commit();
         pay(l, 120, 150, 6);
       },
       120, 1, ""},
      // A 20-coin loss beside 30,000 coins is a loss: no tolerance relative to the balance.
      {"a small reward lost beside a large balance", 30000, [&](SoakLedger& l) { pay(l, 30000, 30020, 5); }, 30000, 1,
       ""},
      {"a small reward committed and lost beside a large balance", 30000,
       [&](SoakLedger& l) {
         pay(l, 30000, 30020, 5);
         l.Commit();
       },
       30000, 0, "a kill lost a change that was on disk"},
      {"a record that matches no point", 100, [&](SoakLedger& l) { pay(l, 100, 120, 5); }, 110, 0,
       "the loaded record matches no point of the ledger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder("soak-ledger");
    {
      SoakLedger first(folder.Path());
      ASSERT_EQ(first.Resume(WithCoins(c.start)), "");
      c.before(first);
    }
    SoakLedger next(folder.Path());
    const std::string error = next.Resume(WithCoins(c.loaded));
    if (*c.breaks) {
      EXPECT_EQ(error.rfind(c.breaks, 0), 0u) << error;
      continue;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(next.lostAtResume, c.lost);
    EXPECT_EQ(next.Check(WithCoins(c.loaded)), "") << "the totals are the record's after the start";
  }
}

TEST(SoakLedger, ACheckSeesASmallDifferenceBesideALargeBalance) {
  TempDir folder("soak-ledger");
  SoakLedger ledger(folder.Path());
  ASSERT_EQ(ledger.Resume(WithCoins(100498)), "");
  EXPECT_EQ(ledger.Check(WithCoins(100498)), "");
  EXPECT_NE(ledger.Check(WithCoins(100478)), "");
}

// The soak judges each change by the table of data/BalanceLedger.h: a value moved against
// its rule's way breaks the run, one moved its way does not; a rule's claim may be made
// once a day; only an ad's payment counts as an ad paid.
TEST(SoakLedger, ChangesAreJudgedByTheTableOfReasons) {
  struct Change {
    BalanceReason reason;
    int32_t id;
    PlayerData before, after;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
    const char* breaks;  // the start of the fault, "" for none
    long long adsPaid;
  };
  const PlayerData none;
  const auto with = [](auto set) {
    PlayerData p;
    set(p);
    return p;
  };
  const PlayerData coins = WithCoins(20), coins40 = WithCoins(40), coins60 = WithCoins(60);
  const PlayerData cash = with([](PlayerData& p) { p.paypal = 1; });
  const PlayerData prop = with([](PlayerData& p) { p.promptNum += 1; });
  const PlayerData shipCash = with([](PlayerData& p) {
    p.paypal = 1;
    p.spaceShipPaypalAdViews = 1;
  });
  const PlayerData twoViews = with([](PlayerData& p) { p.spaceShipPaypalAdViews = 2; });
  const Case cases[] = {
      {"a sign-in pays coins", {{BalanceReason::SignIn, -1, none, coins}}, "", 0},
      {"a sign-in takes coins", {{BalanceReason::SignIn, -1, coins, none}}, "\"sign-in\" moved coin by -20", 0},
      {"a sign-in pays cash", {{BalanceReason::SignIn, -1, none, cash}}, "\"sign-in\" moved paypal", 0},
      {"the free flight's cash", {{BalanceReason::SpaceShipCash, -1, none, shipCash}}, "", 0},
      {"the bubble ad's cash", {{BalanceReason::SpaceShipCashBubbleAd, -1, none, shipCash}}, "", 1},
      {"a skin bought pays coins", {{BalanceReason::SkinBought, 3, none, coins}}, "\"skin bought\" moved coin", 0},
      {"a prop used gives a prop", {{BalanceReason::PropUsed, 2, none, prop}}, "\"prop used\" moved promptNum", 0},
      {"a prop bought with coins", {{BalanceReason::PropBought, 2, coins, prop}}, "", 0},
      {"two ad views at once",
       {{BalanceReason::SpaceShipCash, -1, none, twoViews}},
       "\"space ship cash\" moved spaceShipPaypalAdViews by 2",
       0},
      {"a sign-in and its ad on one day",
       {{BalanceReason::SignIn, -1, none, coins}, {BalanceReason::SignInAd, -1, coins, coins40}},
       "sign-in was claimed twice on day 7",
       1},
      {"one task twice on a day, another between",
       {{BalanceReason::DailyTask, 4, none, coins},
        {BalanceReason::DailyTaskAd, 5, coins, coins40},
        {BalanceReason::DailyTask, 4, coins40, coins60}},
       "daily task 4 was claimed twice on day 7",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder("soak-ledger");
    SoakLedger ledger(folder.Path());
    ASSERT_EQ(ledger.Resume(c.changes.front().before), "");
    ledger.At(1, 7);
    for (const Change& change : c.changes) ledger.Changed(change.reason, change.id, change.before, change.after);
    const std::string check = ledger.Check(c.changes.back().after);
    if (*c.breaks)
      EXPECT_EQ(check.substr(0, std::string(c.breaks).size()), c.breaks) << check;
    else
      EXPECT_EQ(check, "");
    EXPECT_EQ(ledger.adsPaid, c.adsPaid);
  }
}

// The ledger file holds each rule's text; a file written before the reasons were an enum
// reads back the same: its claims stand and its ad payments count.
TEST(SoakLedger, AnOlderLedgerReadsBackByTheRulesTexts) {
  TempDir folder("soak-ledger");
  {
    std::ofstream out(folder.Path() / "soak-ledger.log");
    // The values: coin, paypal, the three props, then the ad-view counts.
    out << "B 0 0 3 3 3 0 0 0 0 0 0 0 0 0 0\n"
        << "G 0\n"
        << "E 1 7 -1 sign-in 20 0 3 3 3 0 0 0 0 0 0 0 0 0 0\n"
        << "E 2 7 -1 space_ship_cash 20 1 3 3 3 0 1 0 0 0 1 0 0 0 0\n"
        << "E 3 7 -1 coin_bonus,_ad 70 1 3 3 3 1 1 0 0 0 1 0 0 0 0\n"
        << "C 3\n";
  }
  SoakLedger ledger(folder.Path());
  PlayerData loaded = WithCoins(70);
  loaded.paypal = 1;
  loaded.AdViewsCoin = 1;
  loaded.AdViewsPaypal = 1;
  loaded.spaceShipPaypalAdViews = 1;
  ASSERT_EQ(ledger.Resume(loaded), "");
  EXPECT_EQ(ledger.Paid(BalanceReason::SpaceShipCash), 1);
  EXPECT_EQ(ledger.Paid(BalanceReason::CoinBonusAd), 1);
  EXPECT_EQ(ledger.adsPaid, 1);
  ledger.At(4, 7);
  PlayerData again = loaded;
  again.coin = 90;
  ledger.Changed(BalanceReason::SignIn, -1, loaded, again);
  EXPECT_EQ(ledger.Check(again), "sign-in was claimed twice on day 7");
}

}  // namespace
