#include "cashout/PaypalGear.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/BalanceLedger.h"
#include "platform/log/Log.h"

namespace paypal {

namespace {

std::string_view Cell(const ConfigRow& row, std::string_view column) {
  const auto it = row.find(column);
  return it == row.end() ? std::string_view() : std::string_view(it->second);
}

// Spaces around a number and a leading plus sign are allowed, as a table editor leaves them.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trimmed(text);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Filled(std::string_view pattern, const std::string& first, const std::string& second) {
  std::string text(pattern);
  text.replace(text.find("{0}"), 3, first);
  text.replace(text.find("{1}"), 3, second);
  return text;
}

}  // namespace

std::optional<Gear> ReadGear(int32_t id, const ConfigRow& row) {
  Gear gear;
  gear.id = id;
  gear.gearText = std::string(Cell(row, "Gear"));
  gear.activeDaysText = std::string(Cell(row, "ActiveDays"));
  gear.gradingText = std::string(Cell(row, "grading"));
  gear.adViewsText = std::string(Cell(row, "AdViews"));
  const auto days = Parse<int32_t>(gear.activeDaysText);
  const auto grading = Parse<int32_t>(gear.gradingText);
  const auto ads = Parse<int32_t>(gear.adViewsText);
  if (!days || !grading || !ads) {
    tt::log::Error("cash-out gear {}: ActiveDays \"{}\", grading \"{}\", AdViews \"{}\" are not all whole numbers", id,
                   gear.activeDaysText, gear.gradingText, gear.adViewsText);
    return std::nullopt;
  }
  gear.activeDays = *days;
  gear.grading = *grading;
  gear.adViews = *ads;
  const auto amount = Parse<float>(gear.gearText);
  gear.amount = amount && std::isfinite(*amount) ? *amount : 0.0f;
  return gear;
}

int64_t AdViewTotal(const PlayerData& player) {
  return int64_t{player.AdViewsCoin} + player.AdViewsPaypal + player.refreshAdViews + player.turntableAdViews +
         player.promptAdViews;
}

GearView ViewOf(const Gear& gear, const PlayerData& player) {
  const int64_t ads = AdViewTotal(player);
  return {.amountText = "$" + gear.gearText,
          .activeDays = {Filled("active {0}/{1} days", std::to_string(player.gameDays), gear.activeDaysText),
                         player.gameDays >= gear.activeDays},
          .reachLvs = {Filled("Reach {0}/{1} levels", std::to_string(player.level), gear.gradingText),
                       player.level >= gear.grading},
          .watchAds = {Filled("{0}/{1} times watch ads", std::to_string(ads), gear.adViewsText), ads >= gear.adViews}};
}

RequestCheck CheckRequest(const Gear& gear, const PlayerData& player) {
  if (player.gameDays < gear.activeDays || player.level < gear.grading || AdViewTotal(player) < gear.adViews)
    return RequestCheck::RequirementsUnmet;
  // A negative gear would pay the player on acceptance, and none at all pays nothing.
  if (!(gear.amount > 0)) return RequestCheck::NoAmount;
  if (!(player.paypal >= gear.amount)) return RequestCheck::BalanceShort;
  return RequestCheck::Send;
}

WithdrawalRecordInfo CreditAcceptedCashout(PlayerData& player, SavedList<WithdrawalRecordInfo>& records, float amount,
                                           std::string time) {
  BalanceChange change(BalanceReason::CashOutAccepted);
  if (player.paypal >= amount) {
    player.paypal -= amount;
  } else {
    tt::log::Warn("cash-out of ${} accepted with ${} held; the balance stops at 0", amount, player.paypal);
    player.paypal = 0;
  }
  WithdrawalRecordInfo record(static_cast<int32_t>(records.size()), std::move(time), "", amount, 0);
  records.Add(record);
  return record;
}

}  // namespace paypal
