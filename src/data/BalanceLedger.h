#pragma once
// The wallet, the props and the ad-view counts of the player record move only where a
// rule pays or charges. Each such place opens a BalanceChange that names the rule; a
// checker (the soak) installs a BalanceLedger on DataManager and is told of every change
// with its reason, so a change made anywhere else shows as a difference between the
// ledger and the record. With no ledger installed a BalanceChange does nothing.
#include <cstdint>
#include <optional>

#include "data/PlayerData.h"

class BalanceLedger {
 public:
  virtual ~BalanceLedger() = default;
  // Called on the main thread once the rule's step has changed the record. id tells
  // claims of one kind apart (a task's or an online reward's id), -1 when there is none.
  virtual void Changed(const char* reason, int32_t id, const PlayerData& before, const PlayerData& after) = 0;
};

// Open it before the rule changes the record; it reports when it goes out of scope.
class BalanceChange {
 public:
  explicit BalanceChange(const char* reason, int32_t id = -1);
  ~BalanceChange();
  BalanceChange(const BalanceChange&) = delete;
  BalanceChange& operator=(const BalanceChange&) = delete;

 private:
  const char* reason;
  int32_t id;
  std::optional<PlayerData> before;  // only while a ledger listens
};
