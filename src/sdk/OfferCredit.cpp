#include "sdk/OfferCredit.h"

#include "data/BalanceLedger.h"
#include "data/PlayerData.h"
#include "platform/log/Log.h"

bool ApplyOfferWallCredit(PlayerData& player, int32_t amount) {
  if (amount < 0) {
    tt::log::Warn("offer wall credit of {} coins is not a credit; nothing paid", amount);
    return false;
  }
  BalanceChange change("offer wall credit");
  player.coin += static_cast<float>(amount);
  if (!player.isOrganic && player.paypal < offerCreditCashBelow) player.paypal += offerCreditCash;
  player.isFinishOffers = true;
  return true;
}
