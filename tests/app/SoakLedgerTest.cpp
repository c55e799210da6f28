// The soak's ledger across a kill: which changes a start finds lost, and which of them
// stop the run because their saves were already on disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
    l.Changed("daily task", 3, WithCoins(from), WithCoins(to));
  };
  const Case cases[] = {
      {"everything on disk", 100, [&](SoakLedger& l) { pay(l, 100, 120, 5); l.Commit(); }, 120, 0, ""},
      {"the last change in flight", 100, [&](SoakLedger& l) { pay(l, 100, 120, 5); }, 100, 1, ""},
      {"a committed change taken back", 100, [&](SoakLedger& l) { pay(l, 100, 120, 5); l.Commit(); }, 100, 0,
       "a kill lost a change that was on disk: entry 1 \"daily task\" (id 3) of step 5"},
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
       [&](SoakLedger& l) { pay(l, 30000, 30020, 5); l.Commit(); }, 30000, 0, "a kill lost a change that was on disk"},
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

}  // namespace
