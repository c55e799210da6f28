// The bounds of an offer-wall credit: the most one report may pay (a tuning value of
// Config/OfferWall) and the most coins the record's float holds exactly. A report past
// either is logged and pays nothing, neither coins nor the flat cash.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "frame/EventManager.h"
#include "sdk/OfferCredit.h"
#include "sdk/SdkStartup.h"
#include "support/LogCapture.h"

namespace {

// Checks what an offer-wall credit does to the player's record and where its limits come from.
// ApplyOfferWallCredit either pays a report in full or refuses it with a warning.
// OnOfferWallCredited is the step above it, which also keeps the running total for the claim view.
// The limit for one report is read from a small text table, and a table that cannot be used gives
// way to the built-in constant, with an error line naming the file.
constexpr int32_t most = std::numeric_limits<int32_t>::max();
// Every ordered comparison with NaN is false, so a test for "sum above the limit" would let such a
// balance through. The case that uses it expects a refusal.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// `coin` is the balance before the report and `maxCredit` the limit for one report. `logged` is
// null in the paid cases and is read only when a refusal is expected.
struct CreditCase {
  const char* name;
  float coin;
  int32_t amount;
  int32_t maxCredit;
  bool paid;
  const char* logged;  // the warning of a refusal
};

class OfferCreditBounds : public testing::TestWithParam<CreditCase> {};

// The cash part is a flat 10, from 100 to 110, whatever the number of coins. A refused report must
// leave both the cash and the isFinishOffers mark as they were.
TEST_P(OfferCreditBounds, PayInFullOrNotAtAll) {
  const CreditCase& c = GetParam();
  PlayerData player;
  player.isOrganic = false;
  player.paypal = 100;
  player.coin = c.coin;
  LogCapture log;
  EXPECT_EQ(ApplyOfferWallCredit(player, c.amount, OfferCreditLimits{c.maxCredit}), c.paid);
  if (c.paid) {
    // The expected sum is formed in double, which holds these integers exactly. In float, a lost
    // coin could be rounded away on both sides and the comparison would still hold.
    EXPECT_EQ(static_cast<double>(player.coin), static_cast<double>(c.coin) + c.amount);  // exact
    EXPECT_FLOAT_EQ(player.paypal, 110);
    EXPECT_TRUE(player.isFinishOffers);
  } else {
    EXPECT_FLOAT_EQ(player.paypal, 100);
    EXPECT_FALSE(player.isFinishOffers);
    EXPECT_TRUE(log.Has(c.logged, spdlog::level::warn)) << c.name;
  }
}

// 16777216 is 2 to the 24th, and the next integer, 16777217, has no float of its own. A balance of
// 16527216 plus 250000 lands exactly on it and is paid, while 250001 goes one past and is refused.
// Those two cases raise the limit for one report to 16777216, so only the balance can decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferCreditBounds,
    testing::Values(CreditCase{"anOffer", 20, 300, offerCreditMaxBuiltIn, true, nullptr},
                    CreditCase{"exactlyTheMost", 0, offerCreditMaxBuiltIn, offerCreditMaxBuiltIn, true, nullptr},
                    CreditCase{"oneMoreThanTheMost", 0, offerCreditMaxBuiltIn + 1, offerCreditMaxBuiltIn, false,
                               "more than one report may pay"},
                    CreditCase{"theLargestInt", 0, most, offerCreditMaxBuiltIn, false, "more than one report may pay"},
                    CreditCase{"upTo2Pow24", 16777216 - 250000, 250000, 16777216, true, nullptr},
                    CreditCase{"pastWhatTheFloatHolds", 16777216 - 250000, 250001, 16777216, false, "past 16777216"},
                    CreditCase{"aBalanceAlreadyAtTheTop", 16777216, 1, offerCreditMaxBuiltIn, false, "past 16777216"},
                    CreditCase{"aBalanceThatIsNoNumber", nan, 1, offerCreditMaxBuiltIn, false, "past 16777216"},
                    CreditCase{"fewerThanNoCoins", 0, -1, offerCreditMaxBuiltIn, false, "not a credit"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two reports of the largest int32, one from each wall at launch: once paid in full
// (4,294,967,296 coins), now neither pays nor counts in the claim view.
TEST(OfferCreditBounds, TheLargestReportsAtLaunchPayNothing) {
  // The call list is shared by the whole process. It is emptied first so that the size check below
  // sees only what these reports add, and a refused report must add nothing.
  EventManager::calllist().Clear();
  PlayerData player;
  player.isOrganic = false;
  int32_t offerCoinTotal = 0;
  std::vector<QuorvaSDK::CashOutData> options;
  // The state refers to these locals and does not copy them. Results are read back from the
  // locals, and the later assignment to offerCoinTotal is seen through the same state.
  const SdkStartupState state{player, offerCoinTotal, options};
  UIManagerSdk::OnOfferWallCredited(state, most);
  UIManagerSdk::OnOfferWallCredited(state, most);
  EXPECT_FLOAT_EQ(player.coin, 0);
  EXPECT_FLOAT_EQ(player.paypal, 0);
  EXPECT_EQ(offerCoinTotal, 0);
  EXPECT_EQ(EventManager::calllist().Size(), 0u);
  // The claim view's total stops at the most 32 bits hold.
  offerCoinTotal = most - 10;
  // The total starts at 2147483637, and 300 more would pass 2147483647. It has to stop at that
  // value, because plain int addition would overflow, which is undefined behaviour.
  UIManagerSdk::OnOfferWallCredited(state, 300);
  EXPECT_EQ(offerCoinTotal, most);
  EventManager::calllist().Clear();
}

// One table text with the limit it must give. `complains` tells whether an error line naming the
// file is expected, which goes together with falling back to the built-in limit.
struct TableCase {
  const char* name;
  const char* text;
  int32_t maxCredit;
  bool complains;
};

class OfferCreditTable : public testing::TestWithParam<TableCase> {};

// The file name is passed in only to appear in the log, since the text is given directly. A usable
// table must stay silent, so the log is checked in both directions.
TEST_P(OfferCreditTable, GivesTheLimitOrTheBuiltInOneWithALogLine) {
  const TableCase& c = GetParam();
  LogCapture log;
  EXPECT_EQ(ReadOfferCreditLimits(c.text, "OfferWall.txt").maxCredit, c.maxCredit);
  EXPECT_EQ(log.Has("OfferWall.txt", spdlog::level::err), c.complains);
}

// A table is a line with the column name, a line of description and then the value, with either
// kind of line ending. 16777216 is the largest limit accepted, and 16777217 already falls back.
// Zero, negative, fractional and non-numeric values fall back too, as does a number too large for
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferCreditTable,
    testing::Values(TableCase{"aValue", "MaxCredit\nthe most\n250\n", 250, false},
                    TableCase{"crLf", "MaxCredit\r\nthe most\r\n5000\r\n", 5000, false},
                    TableCase{"theFloatsTop", "MaxCredit\nd\n16777216\n", 16777216, false},
                    TableCase{"empty", "", offerCreditMaxBuiltIn, true},
                    TableCase{"noRow", "MaxCredit\nd\n", offerCreditMaxBuiltIn, true},
                    TableCase{"anotherColumn", "Most\nd\n250\n", offerCreditMaxBuiltIn, true},
                    TableCase{"notANumber", "MaxCredit\nd\nlots\n", offerCreditMaxBuiltIn, true},
                    TableCase{"aFraction", "MaxCredit\nd\n2.5\n", offerCreditMaxBuiltIn, true},
                    TableCase{"zero", "MaxCredit\nd\n0\n", offerCreditMaxBuiltIn, true},
                    TableCase{"negative", "MaxCredit\nd\n-5\n", offerCreditMaxBuiltIn, true},
                    TableCase{"pastTheFloat", "MaxCredit\nd\n16777217\n", offerCreditMaxBuiltIn, true},
                    TableCase{"pastInt32", "MaxCredit\nd\n99999999999\n", offerCreditMaxBuiltIn, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the constant to the shipped table. Changing either one to another valid limit without the
// other fails here.
TEST(OfferCreditTable, TheShippedTableHoldsTheBuiltInLimit) {
  LogCapture log;
  EXPECT_EQ(ShippedOfferCreditLimits().maxCredit, offerCreditMaxBuiltIn);
}

}  // namespace
