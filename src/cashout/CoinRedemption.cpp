/*
 * Turns the publisher's option list into country groups to show, then judges a request and books
 * an accepted one. OfferedOptions filters first, and GroupByCountry takes its result without
 * checking the options again. CheckRequest gives the verdict that RefusalTip words. Only
 * CreditAcceptedRedemption changes the player or the history; the other functions return values
 * and at most log.
 */
#include "cashout/CoinRedemption.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/BalanceLedger.h"
#include "frame/MoneyText.h"
#include "frame/Tool.h"
#include "platform/log/Log.h"
#include "platform/res/Resources.h"

using QuorvaSDK::CashOutData;

namespace redeem {

namespace {

// Without '/' or '.' in the allowed set, a code such as "../x" is refused before it can become
// part of a path.
bool PlainCode(std::string_view abbr) {
  if (abbr.empty() || abbr.size() > 16) return false;
  return std::all_of(abbr.begin(), abbr.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

std::vector<CashOutData> OfferedOptions(const std::vector<CashOutData>& list) {
  std::vector<CashOutData> offered;
  for (const CashOutData& option : list) {
    // The finite test is needed beside the sign test: NaN <= 0 is false, so NaN would otherwise be
    // kept.
    if (!std::isfinite(option.amount) || option.amount <= 0) {
      tt::log::Warn("coin redemption: the option {} {} of {} coins pays no sound amount ({}); it is left out",
                    option.country, option.abbr, option.gold, option.amount);
      continue;
    }
    if (option.gold <= 0) {
      tt::log::Warn("coin redemption: the option {} ${} costs {} coins; it is left out", option.country, option.amount,
                    option.gold);
      continue;
    }
    // Compared only with the options already kept, so the first copy holds its place in the order.
    if (std::find(offered.begin(), offered.end(), option) != offered.end()) {
      tt::log::Info("coin redemption: the option {} ${} for {} coins comes twice; it is shown once", option.country,
                    option.amount, option.gold);
      continue;
    }
    offered.push_back(option);
  }
  return offered;
}

std::vector<Country> GroupByCountry(const std::vector<CashOutData>& offered) {
  std::vector<Country> countries;
  for (const CashOutData& option : offered) {
    // Groups match on the exact country name; a later option with another code still joins.
    // Options for A, B, A give two groups, A holding two goods.
    auto group =
        std::find_if(countries.begin(), countries.end(), [&](const Country& c) { return c.name == option.country; });
    if (group == countries.end())
      countries.push_back({option.country, option.abbr, {option}});
    else
      group->goods.push_back(option);
  }
  return countries;
}

std::string FlagPicture(std::string_view abbr) {
  if (!PlainCode(abbr)) {
    tt::log::Warn("coin redemption: the country code \"{}\" is no plain code; the country shows no flag", abbr);
    return "";
  }
  std::string path = "Image/NationalFlag/" + std::string(abbr);
  if (!tt::res::ImageSize(path)) {
    tt::log::Warn("coin redemption: no flag picture for the country code \"{}\"; the country shows no flag", abbr);
    return "";
  }
  return path;
}

int32_t CoinsForRequest(float coin) {
  if (std::isnan(coin)) return 0;
  // 2147483648 is 2^31, the first float too large for int32_t; casting it or NaN would be
  // undefined, so both are handled before the cast.
  if (coin >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (coin <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(coin);  // toward zero
}

std::string AmountText(double amount) { return "$" + money::General(amount); }

RequestCheck CheckRequest(const CashOutData& good, const std::string& email, const std::string& confirm,
                          const PlayerData& player) {
  // The addresses must match exactly, letter case included, so checking the form of one covers
  // both.
  if (email != confirm || !Tool::CheckEmail(email)) return RequestCheck::EmailError;
  // Written so that a damaged balance (not a number) is too little as well.
  if (!(player.coin >= static_cast<float>(good.gold))) return RequestCheck::CoinsShort;
  if (!player.isFinishOffers) return RequestCheck::OffersUnfinished;
  return RequestCheck::Send;
}

std::string RefusalTip(RequestCheck check, const CashOutData& good) {
  switch (check) {
    case RequestCheck::EmailError: return "Email error";
    case RequestCheck::CoinsShort: return "You need " + std::to_string(good.gold) + " coins to cash out";
    case RequestCheck::OffersUnfinished: return "Request to cash out after finshing 1 task in offers";
    case RequestCheck::Send: break;
  }
  return "";
}

WithdrawalRecordInfo CreditAcceptedRedemption(PlayerData& player, SavedList<WithdrawalRecordInfo>& records,
                                              const CashOutData& good, std::string account, std::string time) {
  // Named, so it lives until the function returns and spans either write to the coins below.
  BalanceChange change(BalanceReason::CoinRedemptionAccepted);
  // Coins spent while the request was under way cannot be taken twice, and the balance
  // never goes below nothing.
  if (player.coin >= static_cast<float>(good.gold)) {
    player.coin -= static_cast<float>(good.gold);
  } else {
    // Logged before the reset, so the line shows the coins still held. A NaN balance also lands
    // here and becomes 0.
    tt::log::Warn("coin redemption: ${} was accepted for {} coins while {} are held; the coins go to 0", good.amount,
                  good.gold, player.coin);
    player.coin = 0;
  }
  // The id is read before the record is added: with three records held, the new one gets id 3.
  WithdrawalRecordInfo record(static_cast<int32_t>(records.size()), std::move(time), std::move(account), good.amount,
                              WithdrawalState::Made);
  records.Add(record);
  return record;
}

}  // namespace redeem
