#include "sdk/OfferCredit.h"

#include <charconv>
#include <string>

#include "data/BalanceLedger.h"
#include "data/ConfigData.h"
#include "data/GameConfigData.h"
#include "data/PlayerData.h"
#include "platform/log/Log.h"

namespace {

constexpr const char* maxCreditColumn = "MaxCredit";

}  // namespace

OfferCreditLimits ReadOfferCreditLimits(std::string_view tableText, std::string_view tableName) {
  const OfferCreditLimits builtIn{offerCreditMaxBuiltIn};
  const ConfigData table(tableText, std::string(tableName));
  const ConfigRow* row = table.getLine(0);
  const auto cell = row ? row->find(maxCreditColumn) : ConfigRow::const_iterator();
  if (!row || cell == row->end()) {
    tt::log::Error("{} has no {}; an offer-wall credit pays at most {} coins", tableName, maxCreditColumn,
                   builtIn.maxCredit);
    return builtIn;
  }
  const std::string& text = cell->second;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > OfferCreditLimits::maxCoins) {
    tt::log::Error("{}: {} is not a whole number of coins from 1 to {}; an offer-wall credit pays at most {} coins",
                   tableName, maxCreditColumn, static_cast<int64_t>(OfferCreditLimits::maxCoins), builtIn.maxCredit);
    return builtIn;
  }
  return OfferCreditLimits{value};
}

const OfferCreditLimits& ShippedOfferCreditLimits() {
  static const OfferCreditLimits limits =
      ReadOfferCreditLimits(GameConfigData::LoadTableText("Config/OfferWall"), "OfferWall.txt");
  return limits;
}

bool ApplyOfferWallCredit(PlayerData& player, int32_t amount) {
  return ApplyOfferWallCredit(player, amount, ShippedOfferCreditLimits());
}

bool ApplyOfferWallCredit(PlayerData& player, int32_t amount, const OfferCreditLimits& limits) {
  if (amount < 0) {
    tt::log::Warn("offer wall credit of {} coins is not a credit; nothing paid", amount);
    return false;
  }
  if (amount > limits.maxCredit) {
    tt::log::Warn("offer wall credit of {} coins is more than one report may pay ({}); refused, nothing paid", amount,
                  limits.maxCredit);
    return false;
  }
  // Not (total <= most): a balance that is not a number refuses too.
  const double total = static_cast<double>(player.coin) + amount;
  if (!(total <= OfferCreditLimits::maxCoins)) {
    tt::log::Warn(
        "offer wall credit of {} coins would take the balance of {} coins past {}, the most held exactly; "
        "refused, nothing paid",
        amount, player.coin, static_cast<int64_t>(OfferCreditLimits::maxCoins));
    return false;
  }
  BalanceChange change(BalanceReason::OfferWallCredit);
  player.coin += static_cast<float>(amount);
  if (!player.isOrganic && player.paypal < offerCreditCashBelow) player.paypal += offerCreditCash;
  player.isFinishOffers = true;
  return true;
}
