#pragma once
// What an offer-wall credit report does to the player record, shared by the start-up
// credit handlers and the offers panel's own.
#include <cstdint>
#include <string_view>

struct PlayerData;

// The bounds of one report. `maxCredit` is a tuning value shipped in Config/OfferWall.
struct OfferCreditLimits {
  int32_t maxCredit;
  // Whole coins above 2^24 are not all held exactly by the record's 32-bit float.
  static constexpr double maxCoins = 16777216;
};

// Coins += amount; a non-organic player under $150 also gets a flat $10 per report,
// whatever its amount (tested before the addition, so the balance may end above 150);
// coin redemption unlocks (isFinishOffers). A report of fewer than no coins is a damaged
// answer, not a credit; so is one of more than the limit, and one that would take the
// balance past what the float holds exactly: each is logged, changes nothing and gives
// false.
bool ApplyOfferWallCredit(PlayerData& player, int32_t amount, const OfferCreditLimits& limits);
// With the shipped limits.
bool ApplyOfferWallCredit(PlayerData& player, int32_t amount);

// The shipped limits, read once from the table "Config/OfferWall".
const OfferCreditLimits& ShippedOfferCreditLimits();
// The limits a table text gives; where it gives none that holds, the built-in ones with
// a log line. `tableName` names the table in that line.
OfferCreditLimits ReadOfferCreditLimits(std::string_view tableText, std::string_view tableName);

// The flat cash of a credit report and the balance below which it is paid.
inline constexpr float offerCreditCash = 10;
inline constexpr float offerCreditCashBelow = 150;
// The limit when the table is missing or does not hold one: the value the table ships.
inline constexpr int32_t offerCreditMaxBuiltIn = 1000000;
