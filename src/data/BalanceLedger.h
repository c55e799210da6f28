#pragma once
// The wallet, the props and the ad-view counts of the player record move only where a
// rule pays or charges. Each such place opens a BalanceChange that names the rule by its
// BalanceReason; a checker (the soak) installs a BalanceLedger on DataManager and is told
// of every change with its reason, so a change made anywhere else shows as a difference
// between the ledger and the record. With no ledger installed a BalanceChange does nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/PlayerData.h"

// The rules that may move the balances, the props and the ad-view counts.
enum class BalanceReason : uint8_t {
  LevelPassedAd,
  SignIn,
  SignInAd,
  OnlineReward,
  OnlineRewardAd,
  DailyTask,
  DailyTaskAd,
  CashBonusAd,
  CoinBonusAd,
  SpaceShipCoinsAd,
  SpaceShipCash,          // the space ship's cash panel after a free flight of the ship
  SpaceShipCashBubbleAd,  // the same panel opened by a reward bubble's ad
  WheelPrize,
  WheelSpinAd,
  WheelFreeSpin,
  SkinBought,
  PropUsed,
  PropPurchaseRefunded,
  PropBought,
  PropAd,
  OfferWallCredit,
  CashOutAccepted,
  CoinRedemptionAccepted,
};
inline constexpr std::size_t kBalanceReasons = 23;

// Which way a rule may move a value: up or not at all, down or not at all, or never.
enum class Moves : int8_t { Down = -1, Never = 0, Up = 1 };
// The claim a rule makes that may be made once a day (per task or online reward id).
enum class DailyClaim : uint8_t { None, SignIn, OnlineReward, DailyTask };

struct BalanceRule {
  BalanceReason reason;
  // The rule's text: in log lines and the soak's ledger file, whose older files read by it.
  std::string_view name;
  Moves coin, cash, props, adViews;  // ad views rise by one view at a time
  bool paidByAd;                     // a rewarded ad's payment
  DailyClaim claim;
};

namespace balance_rules {
constexpr Moves U = Moves::Up, D = Moves::Down, N = Moves::Never;
using R = BalanceReason;
using C = DailyClaim;
}  // namespace balance_rules

// Every reason's rule, in the order of BalanceReason.
inline constexpr std::array<BalanceRule, kBalanceReasons> kBalanceRules = [] {
  using namespace balance_rules;
  return std::array<BalanceRule, kBalanceReasons>{{
      //  reason                    name                           coin cash props ads  ad    claim
      {R::LevelPassedAd, "level passed, ad", U, U, N, U, true, C::None},
      {R::SignIn, "sign-in", U, N, N, N, false, C::SignIn},
      {R::SignInAd, "sign-in, ad", U, N, N, N, true, C::SignIn},
      {R::OnlineReward, "online reward", U, N, N, N, false, C::OnlineReward},
      {R::OnlineRewardAd, "online reward, ad", U, N, N, N, true, C::OnlineReward},
      {R::DailyTask, "daily task", U, N, N, N, false, C::DailyTask},
      {R::DailyTaskAd, "daily task, ad", U, N, N, U, true, C::DailyTask},
      {R::CashBonusAd, "cash bonus, ad", N, U, N, U, true, C::None},
      {R::CoinBonusAd, "coin bonus, ad", U, N, N, U, true, C::None},
      {R::SpaceShipCoinsAd, "space ship coins, ad", U, N, N, U, true, C::None},
      {R::SpaceShipCash, "space ship cash", N, U, N, U, false, C::None},
      {R::SpaceShipCashBubbleAd, "space ship cash, bubble ad", N, U, N, U, true, C::None},
      {R::WheelPrize, "wheel prize", U, N, U, N, false, C::None},
      {R::WheelSpinAd, "wheel spin, ad", N, N, N, U, true, C::None},
      {R::WheelFreeSpin, "wheel free spin", N, N, N, N, false, C::None},
      {R::SkinBought, "skin bought", D, N, N, N, false, C::None},
      {R::PropUsed, "prop used", N, N, D, N, false, C::None},
      {R::PropPurchaseRefunded, "prop purchase refunded", U, U, D, N, false, C::None},
      {R::PropBought, "prop bought", D, D, U, N, false, C::None},
      {R::PropAd, "prop, ad", N, N, U, U, true, C::None},
      {R::OfferWallCredit, "offer wall credit", U, U, N, N, false, C::None},
      {R::CashOutAccepted, "cash-out accepted", N, D, N, N, false, C::None},
      {R::CoinRedemptionAccepted, "coin redemption accepted", D, N, N, N, false, C::None},
  }};
}();

constexpr const BalanceRule& RuleOf(BalanceReason reason) { return kBalanceRules[static_cast<std::size_t>(reason)]; }
constexpr std::string_view NameOf(BalanceReason reason) { return RuleOf(reason).name; }
// The reason of a rule's text; nullopt for a text no rule has.
constexpr std::optional<BalanceReason> BalanceReasonNamed(std::string_view name) {
  for (const BalanceRule& rule : kBalanceRules)
    if (rule.name == name) return rule.reason;
  return std::nullopt;
}

// The table is in the order of the enum, with one row for each reason and unique texts.
static_assert([] {
  for (std::size_t i = 0; i < kBalanceRules.size(); ++i) {
    if (static_cast<std::size_t>(kBalanceRules[i].reason) != i) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kBalanceRules[j].name == kBalanceRules[i].name) return false;
  }
  return static_cast<std::size_t>(BalanceReason::CoinRedemptionAccepted) + 1 == kBalanceReasons;
}());

class BalanceLedger {
 public:
  virtual ~BalanceLedger() = default;
  // Called on the main thread once the rule's step has changed the record. id tells
  // claims of one kind apart (a task's or an online reward's id), -1 when there is none.
  virtual void Changed(BalanceReason reason, int32_t id, const PlayerData& before, const PlayerData& after) = 0;
};

// Open it before the rule changes the record; it reports when it goes out of scope.
class BalanceChange {
 public:
  explicit BalanceChange(BalanceReason reason, int32_t id = -1);
  ~BalanceChange();
  BalanceChange(const BalanceChange&) = delete;
  BalanceChange& operator=(const BalanceChange&) = delete;

 private:
  BalanceReason reason;
  int32_t id;
  std::optional<PlayerData> before;  // only while a ledger listens
};
