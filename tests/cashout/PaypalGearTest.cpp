// The rules of a PayPal cash-out gear: how a table row reads, what its requirement view
// says, when a request may go out and what an accepted one leaves in the wallet; and the
// plain number form the cash-out texts use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cashout/PaypalGear.h"
#include "frame/MoneyText.h"
#include "support/LogCapture.h"

namespace {

// All values are text, as a table delivers them, so a test can pass spaces, signs or words that a
// number could not hold. The keys must match those ReadGear looks up, including the small g in
// grading.
ConfigRow Row(std::string gear, std::string days, std::string grading, std::string ads) {
  return {{"ID", "1"},
          {"Gear", std::move(gear)},
          {"ActiveDays", std::move(days)},
          {"grading", std::move(grading)},
          {"AdViews", std::move(ads)}};
}

paypal::Gear GearOf(const char* amount, int32_t days, int32_t grading, int32_t ads) {
  auto gear = paypal::ReadGear(1, Row(amount, std::to_string(days), std::to_string(grading), std::to_string(ads)));
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // a gear. A refused row is marked as a failure and the caller goes on with a default gear.
  EXPECT_TRUE(gear);
  return gear.value_or(paypal::Gear{});
}

// Bad fields are treated in two ways. An amount that cannot be read becomes 0 and the row is kept,
// leaving CheckRequest to turn it down with NoAmount; a bad day, level or ad count refuses the
// whole row.
TEST(PaypalGear, ARowReadsAsAGearOrIsRefusedWithALogLine) {
  struct Case {
    const char* what;
    ConfigRow row;
    bool reads;
    float amount;
    int32_t days, grading, ads;
  };
  // Whole numbers may carry spaces or a plus sign, so "+3" reads as 3, but 7.5 is refused rather
  // than cut to 7. 99999999999 is refused because a 32-bit count ends at 2147483647.
  for (const Case& c :
       {Case{"the shipped form", Row("200", "7", "60", "120"), true, 200, 7, 60, 120},
        Case{"cents and spaces a table editor leaves", Row(" 0.5 ", "+3", " 10", "0 "), true, 0.5f, 3, 10, 0},
        Case{"an amount that is no number reads as 0", Row("two hundred", "7", "60", "120"), true, 0, 7, 60, 120},
        Case{"an amount of 1,000 is no number either", Row("1,000", "7", "60", "120"), true, 0, 7, 60, 120},
        Case{"an endless amount reads as 0", Row("1e999", "7", "60", "120"), true, 0, 7, 60, 120},
        Case{"days that are no whole number", Row("200", "7.5", "60", "120"), false, 0, 0, 0, 0},
        Case{"an empty level", Row("200", "7", "", "120"), false, 0, 0, 0, 0},
        Case{"ads beyond any count", Row("200", "7", "60", "99999999999"), false, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const auto gear = paypal::ReadGear(4, c.row);
    ASSERT_EQ(gear.has_value(), c.reads);
    EXPECT_EQ(log.Has("cash-out gear 4", spdlog::level::err), !c.reads);
    // A refused row has no gear to look at, and reading through an empty optional is undefined.
    if (!gear) continue;
    EXPECT_EQ(gear->id, 4);
    // The text is kept untouched beside the parsed number, so " 0.5 " still has its spaces here
    // while the amount is 0.5.
    EXPECT_EQ(gear->gearText, c.row.at("Gear")) << "shown as written";
    EXPECT_FLOAT_EQ(gear->amount, c.amount);
    EXPECT_EQ(gear->activeDays, c.days);
    EXPECT_EQ(gear->grading, c.grading);
    EXPECT_EQ(gear->adViews, c.ads);
  }
}

TEST(PaypalGear, TheRequirementViewShowsTheRecordAgainstTheRowAsWritten) {
  PlayerData player;
  player.gameDays = 3;
  player.level = 60;
  player.AdViewsCoin = 10;
  player.AdViewsPaypal = 5;
  auto gear = paypal::ReadGear(1, Row("200", "5", "60", "120"));
  ASSERT_TRUE(gear);
  // The ad figure is a sum: 10 coin views and 5 PayPal views give the 15 of 15/120. Each line
  // carries its own met flag, so one can be fulfilled while the others are not.
  const paypal::GearView view = paypal::ViewOf(*gear, player);
  EXPECT_EQ(view.amountText, "$200");
  EXPECT_EQ(view.activeDays.text, "active 3/5 days");
  EXPECT_FALSE(view.activeDays.met);
  EXPECT_EQ(view.reachLvs.text, "Reach 60/60 levels");
  EXPECT_TRUE(view.reachLvs.met) << "reaching the level exactly is enough";
  EXPECT_EQ(view.watchAds.text, "15/120 times watch ads");
  EXPECT_FALSE(view.watchAds.met);
}

TEST(PaypalGear, TheAdViewTotalSumsFiveCountersWithoutWrapping) {
  struct Case {
    // The value in other goes into two counters that must not count, so the second case stays at
    // 1+2+3+4+5 = 15 although both hold 100.
    int32_t coin, cash, refresh, wheel, prompt, other;
    int64_t total;
  };
  const int32_t big = std::numeric_limits<int32_t>::max();
  // Five counters at their limit add up to 10737418235, far past 32 bits, so each must be widened
  // before it is added. The 5LL does the same for the expected value.
  for (const Case& c :
       {Case{10, 5, 0, 0, 0, 0, 15}, Case{1, 2, 3, 4, 5, 100, 15}, Case{big, big, big, big, big, 0, 5LL * big}}) {
    PlayerData player;
    player.AdViewsCoin = c.coin;
    player.AdViewsPaypal = c.cash;
    player.refreshAdViews = c.refresh;
    player.turntableAdViews = c.wheel;
    player.promptAdViews = c.prompt;
    player.coinCardAdViews = c.other;  // counted elsewhere, not towards a gear
    player.passRewardDoubleAdViews = c.other;
    EXPECT_EQ(paypal::AdViewTotal(player), c.total);
  }
}

TEST(PaypalGear, ARequestGoesOutOnlyWithEveryRequirementMetAndTheWholeGearHeld) {
  struct Case {
    const char* what;
    const char* amount;
    int32_t days, level, ads;
    float paypal;
    paypal::RequestCheck check;
  };
  using paypal::RequestCheck;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Requirements are judged before the amount: "abc" with 0 days gives RequirementsUnmet, and
  // NoAmount once they are met. A gear of -100 has to be stopped by its sign, since a balance of
  // 500 covers it and subtracting it would add 100. A NaN balance must end as BalanceShort
  // although every ordering comparison with it is false.
  for (const Case& c :
       {Case{"all met", "200", 7, 60, 120, 230.5f, RequestCheck::Send},
        Case{"exactly the gear held", "200", 7, 60, 120, 200, RequestCheck::Send},
        Case{"a day short", "200", 6, 60, 120, 500, RequestCheck::RequirementsUnmet},
        Case{"a level short", "200", 7, 59, 120, 500, RequestCheck::RequirementsUnmet},
        Case{"an ad short", "200", 7, 60, 119, 500, RequestCheck::RequirementsUnmet},
        Case{"a $300 gear with $230 held", "300", 7, 60, 120, 230, RequestCheck::BalanceShort},
        Case{"a damaged balance", "200", 7, 60, 120, nan, RequestCheck::BalanceShort},
        Case{"an amount that is no number", "abc", 7, 60, 120, 500, RequestCheck::NoAmount},
        Case{"a negative gear would pay the player", "-100", 7, 60, 120, 500, RequestCheck::NoAmount},
        Case{"unmet requirements come first", "abc", 0, 60, 120, 500, RequestCheck::RequirementsUnmet}}) {
    SCOPED_TRACE(c.what);
    PlayerData player;
    player.gameDays = c.days;
    player.level = c.level;
    // The whole ad count sits in one counter, which is enough because the check works on the
    // total.
    player.AdViewsCoin = c.ads;
    player.paypal = c.paypal;
    // The gear always asks for 7 days, level 60 and 120 ads, so the case numbers are the player's
    // side and one less in any of them must refuse.
    EXPECT_EQ(paypal::CheckRequest(GearOf(c.amount, 7, 60, 120), player), c.check);
  }
}

TEST(PaypalGear, AnAcceptedCashOutLeavesTheRestAndARecordAndNeverANegativeBalance) {
  struct Case {
    const char* what;
    float paypal, amount;
    size_t recordsBefore;
    float left;
    bool shortfallLogged;
  };
  // 230.5 less 200 leaves 30.5. With 120 held the balance stops at 0 instead of -80, and that case
  // alone must log a warning.
  for (const Case& c :
       {Case{"$230.50 less $200", 230.5f, 200, 0, 30.5f, false}, Case{"the whole balance", 200, 200, 2, 0, false},
        Case{"the balance fell meanwhile", 120, 200, 1, 0, true}}) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    PlayerData player;
    player.paypal = c.paypal;
    SavedList<WithdrawalRecordInfo> records;
    // The earlier records get ids 0, 1 and so on, so the new record's expected id equals the
    // number of records before it.
    for (size_t i = 0; i < c.recordsBefore; ++i)
      records.Add({static_cast<int32_t>(i), "2026-01-01-10:00:00", "a@b.c", 1, 1});
    const WithdrawalRecordInfo made = paypal::CreditAcceptedCashout(player, records, c.amount, "2026-03-04-12:30:05");
    EXPECT_FLOAT_EQ(player.paypal, c.left);
    ASSERT_EQ(records.size(), c.recordsBefore + 1);
    EXPECT_EQ(records[c.recordsBefore], made) << "appended at the end";
    EXPECT_EQ(made, WithdrawalRecordInfo(static_cast<int32_t>(c.recordsBefore), "2026-03-04-12:30:05", "", c.amount, 0))
        << "the whole gear is recorded: the server paid it";
    EXPECT_EQ(log.Has("balance stops at 0", spdlog::level::warn), c.shortfallLogged);
  }
}

TEST(GeneralNumber, AmountsReadWithoutFixedDecimals) {
  struct Case {
    double value;
    // Picks the overload under test. As a float, 199.99 is really about 199.990005, so printing it
    // with the digits of a double would show that tail.
    bool single;  // a 32-bit balance rather than a 64-bit record amount
    const char* text;
  };
  // 0.1 + 0.2 is slightly above 0.3 as a double, so "0.3" shows that the last digits are rounded
  // away. Negative zero loses its sign, and exponents have a sign and at least two digits, as in
  // 1E-05.
  for (const Case& c : {Case{230.5, true, "230.5"}, Case{199.99, true, "199.99"}, Case{30.5, true, "30.5"},
                        Case{200, true, "200"}, Case{0, true, "0"}, Case{-0.0, true, "0"},
                        Case{230.5f - 200.0f, true, "30.5"}, Case{0.1 + 0.2, false, "0.3"}, Case{0.5, false, "0.5"},
                        Case{200, false, "200"}, Case{1234567.5, false, "1234567.5"}, Case{1e20, false, "1E+20"},
                        Case{0.00001, false, "1E-05"}, Case{std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
                        Case{-std::numeric_limits<double>::infinity(), false, "-Infinity"}}) {
    SCOPED_TRACE(c.text);
    // The cast to float happens in the call itself, because the table holds each value as a double
    // and the argument's type selects the overload.
    EXPECT_EQ(c.single ? money::General(static_cast<float>(c.value)) : money::General(c.value), c.text);
  }
}

}  // namespace
