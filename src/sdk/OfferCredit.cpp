#include "sdk/OfferCredit.h"

#include "data/PlayerData.h"

void ApplyOfferWallCredit(PlayerData& player, int32_t amount) {
  player.coin += static_cast<float>(amount);
  if (!player.isOrganic && player.paypal < offerCreditCashBelow) player.paypal += offerCreditCash;
  player.isFinishOffers = true;
}
