#pragma once
// The rules of coin redemption, apart from the panel that shows them: which of the
// publisher's options are offered, how they group by country, the flag of a country code,
// the texts and numbers a request carries, whether a request may go out, and what an
// accepted redemption does to the coins and the history.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CashOutData.h"
#include "data/PlayerData.h"
#include "data/Records.h"

namespace redeem {

// The options offered, in list order: an option whose amount is not a positive number or
// whose price is not a positive number of coins, and a second copy of an option, are left
// out with a log line each.
std::vector<QuorvaSDK::CashOutData> OfferedOptions(const std::vector<QuorvaSDK::CashOutData>& list);

// The options grouped by country, groups in order of first appearance; each group's code
// is that of its first option.
struct Country {
  std::string name;
  std::string code;
  std::vector<QuorvaSDK::CashOutData> goods;
};
std::vector<Country> GroupByCountry(const std::vector<QuorvaSDK::CashOutData>& offered);

// The flag picture of a country code, or the empty path (with a log line) when the code
// is not a plain code or no such picture ships: a code from the server never reaches
// outside the flag folder.
std::string FlagPicture(std::string_view abbr);

// The coin balance the request carries: cut toward zero, within what the SDK takes.
int32_t CoinsForRequest(float coin);

// "$" and the amount in general number form: $0.5, $10, $29.99, $1E+15.
std::string AmountText(double amount);

enum class RequestCheck {
  Send,
  EmailError,        // the two addresses differ, or are no address: the tip
  CoinsShort,        // the coins (or a damaged balance) do not cover the price: the tip
  OffersUnfinished,  // no offer task finished yet: the tip
};
// The address first, then the coins, then the offers.
RequestCheck CheckRequest(const QuorvaSDK::CashOutData& good, const std::string& email, const std::string& confirm,
                          const PlayerData& player);
// The tip the panel shows for a refused request.
std::string RefusalTip(RequestCheck check, const QuorvaSDK::CashOutData& good);

// An accepted redemption of `good` for `account` at local time `time`: the price leaves
// the coins and a record (id = the records before it, state 0) joins the end of the
// history. The price was there when the request went out; should the coins have fallen
// below it while the request was under way, they stop at 0 and the shortfall is logged.
// The payout is the server's, so the record is written whatever the balance. Saves nothing.
WithdrawalRecordInfo CreditAcceptedRedemption(PlayerData& player, SavedList<WithdrawalRecordInfo>& records,
                                              const QuorvaSDK::CashOutData& good, std::string account,
                                              std::string time);

}  // namespace redeem
