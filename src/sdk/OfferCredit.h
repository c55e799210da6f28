#pragma once
// What an offer-wall credit report does to the player record, shared by the start-up
// credit handlers and the offers panel's own.
#include <cstdint>

struct PlayerData;

// Coins += amount; a non-organic player under $150 also gets a flat $10 per report,
// whatever its amount (tested before the addition, so the balance may end above 150);
// coin redemption unlocks (isFinishOffers). A report of fewer than no coins is a damaged
// answer, not a credit: it is logged, changes nothing and gives false.
bool ApplyOfferWallCredit(PlayerData& player, int32_t amount);

// The flat cash of a credit report and the balance below which it is paid.
inline constexpr float offerCreditCash = 10;
inline constexpr float offerCreditCashBelow = 150;
