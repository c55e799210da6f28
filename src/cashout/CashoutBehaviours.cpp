/*
 * Registers the cash-out behaviours in one function, one line per class; a new class needs both
 * its include above and its own line in the function.
 */
#include "cashout/CashoutBehaviours.h"

#include "cashout/ItemWithdrawalRecord.h"
#include "cashout/UICashoutDone.h"
#include "cashout/UIOffers.h"
#include "cashout/UIWithdarwCoin.h"
#include "cashout/UIWithdarwPaypal.h"
#include "cashout/UIWithdrawalRecord.h"
#include "platform/ui/Template.h"

void RegisterCashoutBehaviours() {
  TT_REGISTER_BEHAVIOUR(UICashoutDone);
  TT_REGISTER_BEHAVIOUR(UIOffers);
  TT_REGISTER_BEHAVIOUR(UIWithdarwCoin);
  TT_REGISTER_BEHAVIOUR(UIWithdarwPaypal);
  TT_REGISTER_BEHAVIOUR(UIWithdrawalRecord);
  TT_REGISTER_BEHAVIOUR(ItemWithdrawalRecord);
}
