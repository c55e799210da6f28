#include "cashout/CashoutBehaviours.h"

#include "platform/ui/Template.h"

void RegisterCashoutBehaviours() {
}
