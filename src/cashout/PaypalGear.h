#pragma once
// The rules of a PayPal cash-out gear, apart from the panel that shows them: a row of
// the WithdrawalRequirements table read as a gear, what its requirement view says, whether
// a request may go out, and what an accepted cash-out does to the wallet and the history.
#include <cstdint>
#include <optional>
#include <string>

#include "data/ConfigData.h"
#include "data/PlayerData.h"
#include "data/Records.h"

namespace paypal {

struct Gear {
  int32_t id = 0;
  std::string gearText;  // the "Gear" cell as written, shown after "$"
  float amount = 0;      // that text read as dollars; 0 when it does not read as a number
  // The requirements as written (the view shows them so) and as whole numbers.
  std::string activeDaysText, gradingText, adViewsText;
  int32_t activeDays = 0, grading = 0, adViews = 0;
};

// The gear of a table row. Nothing, with a log line, when one of its three requirements
// is not a whole number: such a gear could be neither shown nor tested.
std::optional<Gear> ReadGear(int32_t id, const ConfigRow& row);

// The ads watched that count towards a gear: coin ads, cash ads, and the Refresh, wheel
// and Prompt ads. Summed wide, so a hand-edited record cannot wrap it round.
int64_t AdViewTotal(const PlayerData& player);

struct Requirement {
  std::string text;
  bool met = false;
};

// What the requirement view shows for a gear.
struct GearView {
  std::string amountText;  // "$" + the gear as written
  Requirement activeDays;  // "active {0}/{1} days"
  Requirement reachLvs;    // "Reach {0}/{1} levels"
  Requirement watchAds;    // "{0}/{1} times watch ads"
};
GearView ViewOf(const Gear& gear, const PlayerData& player);

enum class RequestCheck {
  Send,
  RequirementsUnmet,  // days, level or ads short: the tip
  NoAmount,           // the gear's text gives no positive amount: logged, nothing sent
  BalanceShort,       // the balance would not cover the gear: the tip
};
// Days, level and ads in that order, then the amount and the balance: a request goes out
// only when the wallet holds the whole gear.
RequestCheck CheckRequest(const Gear& gear, const PlayerData& player);

inline constexpr const char* cannotWithdrawTip = "You can't withdraw money yet!";

// An accepted cash-out of `amount` dollars at local time `time`: the amount leaves the
// balance and a record (id = the records before it, empty account, state 0) joins the
// end of the history. The server has paid the whole amount, so the record always says
// so; should the balance have fallen below it while the request was under way, the
// balance stops at 0 and the shortfall is logged. Saves nothing.
WithdrawalRecordInfo CreditAcceptedCashout(PlayerData& player, SavedList<WithdrawalRecordInfo>& records, float amount,
                                           std::string time);

}  // namespace paypal
