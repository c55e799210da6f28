#pragma once
// The soak's ledger of every change of the wallet, the props and the ad-view counts, kept
// in soak-ledger.log in the data folder so it runs on across restarts and kills. Each line
// is written whole with one write(), which a SIGKILL cannot tear:
//   B v...                     the record's values at the very first start
//   G n                        a segment started with n entries standing
//   E step day id reason v...  a rule's change; v are the ledger's running totals after it
//   C n                        the first n entries are committed: the frames that made
//                              them ended and their saves are on disk
//   R n lost...                the entries after the first n were lost with a kill, by
//                              reason: they were in flight (made after the last C line)
// At a start after a kill the loaded record must hold the totals of an entry at or after
// the last C line: a committed change the kill took back is a break. After every step the
// record must hold the running totals; a change no rule named shows
// as a difference. The rules' own limits are checked as each entry comes in: which
// values a rule may move and which way, ad views one at a time, and nothing claimed twice
// on one day.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BalanceLedger.h"
#include "data/PlayerData.h"

class SoakLedger : public BalanceLedger {
 public:
  static constexpr std::size_t kValues = 15;
  using Values = std::array<double, kValues>;
  static Values ValuesOf(const PlayerData& player);
  static const char* ValueName(std::size_t i);

  explicit SoakLedger(const std::filesystem::path& folder);
  ~SoakLedger() override;
  SoakLedger(const SoakLedger&) = delete;
  SoakLedger& operator=(const SoakLedger&) = delete;

  // Reads the earlier segments' lines and matches the record the game loaded to a point
  // of the ledger since the last start: entries after that point were lost with a kill.
  // Empty when it matched; else what is wrong.
  std::string Resume(const PlayerData& loaded);
  // The step and calendar day the next entries belong to.
  void At(long long step, long long day) {
    currentStep = step;
    currentDay = day;
  }
  // The title screen renews the daily tasks at a start on a day the play screen has not
  // yet been opened on: their claims start over.
  void TasksRenewed();
  void Changed(BalanceReason reason, int32_t id, const PlayerData& before, const PlayerData& after) override;
  // Empty when the record holds the running totals and no entry broke a rule.
  std::string Check(const PlayerData& record) const;
  // Writes "C n" for the entries standing: their saves are on disk.
  void Commit();
  std::size_t Committed() const { return committed; }
  // Whether an entry after the first n changed a value.
  bool MovedAfter(std::size_t n) const;

  // Entries lost by the kill before this segment (0 when none) and their reasons.
  int lostAtResume = 0;
  std::string lostReasons;
  // Rewarded ads that paid, over the whole run so far.
  long long adsPaid = 0;
  std::size_t Entries() const { return live.size(); }
  // The standing entries of a rule that changed the record (a kill's lost ones left out).
  long long Paid(BalanceReason reason) const;

 private:
  struct Entry {
    std::string reason;                 // the rule's text, as the file holds it
    std::optional<BalanceReason> kind;  // its rule; none for a text no rule has
    int32_t id = -1;
    long long step = 0, day = 0;
    Values totals{};
    bool moved = false;  // it changed a value
  };
  void Append(const std::string& line);
  // Checks one entry against its rule and the claims of its day; the first fault is kept.
  void Judge(const Entry& e, const Values& delta, const PlayerData& before);
  void Claim(const Entry& e);
  int fd = -1;
  Values baseline{};
  Values totals{};
  std::vector<Entry> live;
  std::map<std::string, long long> claimedOn;  // claim key -> the day it was last claimed
  std::size_t segmentStart = 0;                // entries standing when this segment started
  std::size_t renewedAt = 0;                   // the entries standing when the daily tasks were last renewed
  std::size_t committed = 0;                   // the entries of the last C line
  long long currentStep = 0, currentDay = 0;
  std::string fault;
};
