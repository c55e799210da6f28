/*
 * Copies the player record before a rule's step and hands the ledger both states afterwards.
 */
#include "data/BalanceLedger.h"

#include "data/DataManager.h"

BalanceChange::BalanceChange(BalanceReason reason, int32_t id) : reason(reason), id(id) {
  if (DataManager::Instance().balanceLedger) before = DataManager::Instance().playerData;
}

BalanceChange::~BalanceChange() {
  BalanceLedger* ledger = DataManager::Instance().balanceLedger;
  // A ledger installed midway has no earlier copy, so nothing is reported.
  if (ledger && before) ledger->Changed(reason, id, *before, DataManager::Instance().playerData);
}
