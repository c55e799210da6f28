// The rules of coin redemption without its panel: which options are offered and how they
// group, the flag of a code, the numbers and texts a request carries, when a request may
// go out, and what an accepted one leaves in the coins and the history.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cashout/CoinRedemption.h"
#include "support/LogCapture.h"

namespace {

using QuorvaSDK::CashOutData;

// Sets just the four fields these rules read; the amount is the money paid out and the gold is the
// price in coins.
CashOutData Option(const char* country, const char* abbr, double amount, int32_t gold) {
  CashOutData o;
  o.country = country;
  o.abbr = abbr;
  o.amount = amount;
  o.gold = gold;
  return o;
}

// Eight options go in and four stay. The repeated $1 offer, the NaN amount, the zero amount and
// the zero price are dropped, with one info line for each.
TEST(CoinRedemption, OddOptionsAreLeftOutWithALogLineAndTheRestGroupByCountry) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<CashOutData> list = {
      Option("United States", "US", 1, 1000), Option("Canada", "CA", 2, 2000), Option("United States", "US", 5, 5000),
      Option("United States", "US", 1, 1000),  // a second copy
      Option("Canada", "CA", nan, 100),       Option("Canada", "CA", 0, 100),  Option("Canada", "CA", 3, 0),
      Option("Canada", "XX", 4, 4000),  // a later code of a country keeps the first one's
  };
  LogCapture log;
  const std::vector<CashOutData> offered = redeem::OfferedOptions(list);
  ASSERT_EQ(offered.size(), 4u);
  EXPECT_EQ(log.Matching("coin redemption", spdlog::level::info).size(), 4u);

  // Countries come in the order they first appear and goods keep their list order. Canada holds
  // the $2 and $4 options under CA, although the $4 one came with XX.
  const std::vector<redeem::Country> countries = redeem::GroupByCountry(offered);
  ASSERT_EQ(countries.size(), 2u);
  EXPECT_EQ(countries[0].name, "United States");
  EXPECT_EQ(countries[0].goods.size(), 2u);
  EXPECT_EQ(countries[0].goods[1].amount, 5);
  EXPECT_EQ(countries[1].code, "CA");
  EXPECT_EQ(countries[1].goods.size(), 2u);
}

TEST(CoinRedemption, AFlagIsAShippedPictureOfAPlainCodeOrNone) {
  struct Case {
    const char* abbr;
    const char* picture;
  };
  // ZZ is well formed but has no picture, while the codes with slashes or dots must be turned down
  // before they become part of a path.
  for (const Case& c : {Case{"US", "Image/NationalFlag/US"}, Case{"ZZ", ""}, Case{"../Coin", ""}, Case{"", ""},
                        Case{"US/../../x", ""}}) {
    SCOPED_TRACE(c.abbr);
    LogCapture log;
    EXPECT_EQ(redeem::FlagPicture(c.abbr), c.picture);
    // A warning is expected exactly when no picture comes back, so a missing flag is never silent
    // and a found one adds no noise.
    EXPECT_EQ(log.Has("shows no flag", spdlog::level::warn), std::string(c.picture).empty());
  }
}

TEST(CoinRedemption, ARequestCarriesTheCoinsCutTowardZeroAndTheAmountInGeneralForm) {
  // Cutting toward zero makes -3.7 into -3, where rounding down would give -4. NaN and values
  // beyond 32 bits need a check before the cast, because converting them directly is undefined in
  // C++; they become 0 or the nearest limit.
  EXPECT_EQ(redeem::CoinsForRequest(12.9f), 12);
  EXPECT_EQ(redeem::CoinsForRequest(-3.7f), -3);
  EXPECT_EQ(redeem::CoinsForRequest(std::nanf("")), 0);
  EXPECT_EQ(redeem::CoinsForRequest(1e20f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(redeem::CoinsForRequest(-1e20f), std::numeric_limits<int32_t>::min());
  // The general form drops trailing zeros, so 10.0 reads $10, and it turns to an exponent for very
  // large amounts such as 1e15.
  for (auto [amount, text] :
       {std::pair{0.5, "$0.5"}, std::pair{10.0, "$10"}, std::pair{29.99, "$29.99"}, std::pair{1e15, "$1E+15"}})
    EXPECT_EQ(redeem::AmountText(amount), text);
}

TEST(CoinRedemption, ARequestGoesOutOnlyWithOneGoodAddressTheCoinsAndAFinishedOffer) {
  const CashOutData good = Option("United States", "US", 1, 1000);
  struct Case {
    const char* what;
    const char* email;
    const char* confirm;
    float coin;
    bool offers;
    redeem::RequestCheck check;
    const char* tip;
  };
  using enum redeem::RequestCheck;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Some rows fail several rules at once to fix the order: addresses first, then coins, then
  // offers. Differing addresses with 0 coins still give EmailError, and 999 coins without an offer
  // give CoinsShort. Exactly 1000 coins are enough. A NaN balance must count as short, which a
  // plain "coin < price" test would miss, as it is false for NaN.
  for (const Case& c : {
           Case{"all there", "a@b.com", "a@b.com", 1000, true, Send, ""},
           Case{"the addresses differ", "a@b.com", "a@c.com", 0, false, EmailError, "Email error"},
           Case{"no address", "ab", "ab", 1000, true, EmailError, "Email error"},
           Case{"coins short", "a@b.com", "a@b.com", 999, false, CoinsShort, "You need 1000 coins to cash out"},
           Case{"a damaged balance", "a@b.com", "a@b.com", nan, true, CoinsShort, "You need 1000 coins to cash out"},
           Case{"no offer finished", "a@b.com", "a@b.com", 5000, false, OffersUnfinished,
                "Request to cash out after finshing 1 task in offers"},
       }) {
    SCOPED_TRACE(c.what);
    PlayerData player;
    player.coin = c.coin;
    player.isFinishOffers = c.offers;
    const redeem::RequestCheck check = redeem::CheckRequest(good, c.email, c.confirm, player);
    EXPECT_EQ(check, c.check);
    // The tip is built from the option as well as the result, since the coins message names that
    // option's price.
    EXPECT_EQ(redeem::RefusalTip(check, good), c.tip);
  }
}

TEST(CoinRedemption, AnAcceptedRedemptionTakesThePriceOnceAndAlwaysWritesItsRecord) {
  const CashOutData good = Option("United States", "US", 5, 5000);
  // With a price of 5000, a balance of 6000 leaves 1000, while 3000 stops at 0 with a warning
  // instead of going to -2000. The record is written in both cases.
  for (float coin : {6000.0f, 3000.0f}) {
    SCOPED_TRACE(coin);
    PlayerData player;
    player.coin = coin;
    SavedList<WithdrawalRecordInfo> records;
    // One record is already there, so the new one must get id 1 and land at index 1 without
    // disturbing the old one.
    records.Add(WithdrawalRecordInfo(0, "2026-01-01 10:00:00", "x@y.com", 1, 2));
    LogCapture log;
    const WithdrawalRecordInfo record =
        redeem::CreditAcceptedRedemption(player, records, good, "a@b.com", "2026-02-03 04:05:06");
    EXPECT_FLOAT_EQ(player.coin, coin >= 5000 ? coin - 5000 : 0);
    EXPECT_EQ(log.Has("the coins go to 0", spdlog::level::warn), coin < 5000);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(record.id, 1);
    EXPECT_EQ(records[1].account, "a@b.com");
    // The record keeps the money amount of the option, 5, and not the 5000 coins it cost.
    EXPECT_DOUBLE_EQ(records[1].amount, 5);
    EXPECT_EQ(records[1].state, 0);
    EXPECT_EQ(records[1].time, "2026-02-03 04:05:06");
  }
}

}  // namespace
