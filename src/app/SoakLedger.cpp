/*
 * Keeps a running total of the watched values beside the player record and appends every change to
 * a log that the next process replays. The constructor rebuilds the entries from the log, then
 * Resume finds the entry the loaded record stands at and drops those after it. From there Changed
 * judges, claims, logs and stores each entry, and Commit marks how many may no longer be lost. The
 * first fault found stays in one string, which Check returns before it compares the record with
 * the totals.
 */
#include "app/SoakLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// Positions in Values: 0 coins, 1 cash, 2 to 4 the props, 5 to 14 the ad-view counts. ValuesOf and
// kNames must keep this same order, since Judge picks its rule by position and the log stores the
// numbers without names.
constexpr std::size_t kCoin = 0, kCash = 1, kFirstProp = 2, kFirstAdView = 5;

const char* const kNames[SoakLedger::kValues] = {"coin",
                                                 "paypal",
                                                 "promptNum",
                                                 "returnNum",
                                                 "refreshNum",
                                                 "AdViewsCoin",
                                                 "AdViewsPaypal",
                                                 "coinCardAdViews",
                                                 "paypalCardAdViews",
                                                 "spaceShipCoinAdViews",
                                                 "spaceShipPaypalAdViews",
                                                 "turntableAdViews",
                                                 "promptAdViews",
                                                 "refreshAdViews",
                                                 "passRewardDoubleAdViews"};

// A change of 0 passes under every rule. A rule that is neither Up nor Down demands exactly 0.
bool Allowed(Moves rule, double delta) {
  return rule == Moves::Up ? delta >= 0 : rule == Moves::Down ? delta <= 0 : delta == 0;
}

// The values compare exactly. Coins and cash are floats in the record, and each entry adds
// the difference of two of them, which a double holds exactly, to a total that is itself
// the record's float after the previous entry: every total is exactly a value the record
// held. (A tolerance relative to the balance hid a lost 20-coin reward while the coins
// stood above 20,000, until a redemption took them below it.)
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The log is read back word by word with >>, so a reason with spaces would spill into the values
// after it. Decode turns the underscores into spaces again.
std::string Encode(std::string_view reason) {
  std::string s(reason);
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

std::string Decode(std::string s) {
  for (char& c : s)
    if (c == '_') c = ' ';
  return s;
}

std::string ValuesText(const SoakLedger::Values& v) {
  std::string s;
  char buf[40];
  for (double x : v) {
    // Seventeen significant digits bring a double back unchanged from text, which the exact
    // comparison in Same depends on after a restart.
    std::snprintf(buf, sizeof buf, " %.17g", x);
    s += buf;
  }
  return s;
}

// False when fewer than kValues numbers can be read; the values read until then have already been
// overwritten.
bool ReadValues(std::istringstream& in, SoakLedger::Values& v) {
  for (double& x : v)
    if (!(in >> x)) return false;
  return true;
}

// The claim a rule makes that may be made once a day ("" for none): by the reason the
// entry was read or made with, none for a text no rule has.
std::string ClaimKey(std::optional<BalanceReason> reason, int32_t id) {
  if (!reason) return "";
  switch (RuleOf(*reason).claim) {
    case DailyClaim::None: return "";
    case DailyClaim::SignIn: return "sign-in";
    // The id is part of the key, so online rewards 1 and 2 can both be claimed on one day, but
    // reward 1 only once. Sign-in has one key whatever the id.
    case DailyClaim::OnlineReward: return "online reward " + std::to_string(id);
    case DailyClaim::DailyTask: return "daily task " + std::to_string(id);
  }
  return "";
}

bool PaidByAd(std::optional<BalanceReason> reason) { return reason && RuleOf(*reason).paidByAd; }

}  // namespace

SoakLedger::Values SoakLedger::ValuesOf(const PlayerData& p) {
  return {p.coin,
          p.paypal,
          static_cast<double>(p.promptNum),
          static_cast<double>(p.returnNum),
          static_cast<double>(p.refreshNum),
          static_cast<double>(p.AdViewsCoin),
          static_cast<double>(p.AdViewsPaypal),
          static_cast<double>(p.coinCardAdViews),
          static_cast<double>(p.paypalCardAdViews),
          static_cast<double>(p.spaceShipCoinAdViews),
          static_cast<double>(p.spaceShipPaypalAdViews),
          static_cast<double>(p.turntableAdViews),
          static_cast<double>(p.promptAdViews),
          static_cast<double>(p.refreshAdViews),
          static_cast<double>(p.passRewardDoubleAdViews)};
}

const char* SoakLedger::ValueName(std::size_t i) { return i < kValues ? kNames[i] : "?"; }

// Replays the log in order, so each tag acts on the entries standing at that point. The file is
// opened for appending only after it has been read.
SoakLedger::SoakLedger(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "soak-ledger.log";
  std::ifstream in(path);
  std::string line;
  bool started = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag;
    words >> tag;
    if (tag == "B") {
      started = ReadValues(words, baseline);
    } else if (tag == "E") {
      Entry e;
      std::string reason;
      if (!(words >> e.step >> e.day >> e.id >> reason) || !ReadValues(words, e.totals)) break;  // torn tail
      e.reason = Decode(reason);
      e.kind = BalanceReasonNamed(e.reason);
      // Whether an entry moved anything is not in the log; it is worked out again by comparing its
      // totals with those of the entry before, or with the baseline for the first one.
      e.moved = e.totals != (live.empty() ? baseline : live.back().totals);
      live.push_back(std::move(e));
    } else if (tag == "R") {
      std::size_t n = 0;
      // Dropping the lost entries here keeps later counts in step: with 12 entries, "R 10" leaves
      // 10 and the next E line becomes the eleventh. The committed count can never exceed what
      // stands.
      if (words >> n && n < live.size()) live.resize(n);
      committed = std::min(committed, live.size());
    } else if (tag == "C") {
      std::size_t n = 0;
      if (words >> n) committed = std::min(n, live.size());
    } else if (tag == "T") {
      words >> renewedAt;
    } else if (tag == "G") {
      words >> segmentStart;
    }
  }
  // The largest size_t marks a run without a baseline, which tells Resume to take the loaded
  // record as the starting point instead of searching for a match.
  if (!started) segmentStart = static_cast<std::size_t>(-1);  // the first start: no ledger yet
  fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

SoakLedger::~SoakLedger() {
  if (fd >= 0) ::close(fd);
}

void SoakLedger::Append(const std::string& line) {
  if (fd < 0) return;
  const std::string whole = line + "\n";
  // A failed or short write becomes a fault, so the next Check stops the run; a fault found
  // earlier is kept.
  if (::write(fd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()) && fault.empty())
    fault = "the soak's ledger cannot be written";
}

// Must run once the game has loaded its record and before the first Changed, because it sets the
// totals that the later differences are added to. On an error it returns before writing its G
// line.
std::string SoakLedger::Resume(const PlayerData& loaded) {
  const Values now = ValuesOf(loaded);
  if (segmentStart == static_cast<std::size_t>(-1)) {
    baseline = totals = now;
    Append("B" + ValuesText(now));
    segmentStart = 0;
  } else {
    // The save the game loaded holds the ledger as it stood at some entry since the last
    // start (the baseline when there is none): the newest such point is taken.
    const std::size_t first = std::min(segmentStart, live.size());
    // A match of k means the first k entries are in the record, so 0 to live.size() are real
    // answers and one more than that stands for none.
    std::size_t match = live.size() + 1;
    // Runs from the newest point down to the segment's start: with 5 entries and a start at 3 it
    // tries 5, 4 and 3. Taking the newest means that trailing entries which changed nothing are
    // not counted as lost.
    for (std::size_t k = live.size() + 1; k-- > first;) {
      const Values& at = k == 0 ? baseline : live[k - 1].totals;
      bool same = true;
      for (std::size_t i = 0; i < kValues && same; ++i) same = Same(now[i], at[i]);
      if (same) {
        match = k;
        break;
      }
    }
    if (match > live.size()) {
      std::string text = "the loaded record matches no point of the ledger since the last start:";
      const Values& last = live.empty() ? baseline : live.back().totals;
      for (std::size_t i = 0; i < kValues; ++i)
        if (!Same(now[i], last[i]))
          text += " " + std::string(kNames[i]) + " is " + std::to_string(now[i]) + ", the ledger last held " +
                  std::to_string(last[i]) + ";";
      return text;
    }
    // Names the first lost entry that changed a value. With 10 committed and a match of 7 it
    // starts at live[7], the eighth entry, and goes no further than live[9].
    if (match < committed) {
      std::size_t k = match;
      while (k + 1 < committed && !live[k].moved) ++k;
      const Entry& e = live[k];
      return "a kill lost a change that was on disk: entry " + std::to_string(k + 1) + " \"" + e.reason + "\" (id " +
             std::to_string(e.id) + ") of step " + std::to_string(e.step) + ", day " + std::to_string(e.day) +
             "; the first " + std::to_string(committed) +
             " entries were committed, the loaded record holds the first " + std::to_string(match);
    }
    // What remains here was never committed, so losing it is allowed. With 12 entries and a match
    // of 10, two are recorded as lost and cut, and the R line makes the next replay cut them too.
    if (match < live.size()) {
      lostAtResume = static_cast<int>(live.size() - match);
      for (std::size_t k = match; k < live.size(); ++k)
        lostReasons += (lostReasons.empty() ? "" : ";") + live[k].reason;
      Append("R " + std::to_string(match) + " " + Encode(lostReasons));
      live.resize(match);
    }
    totals = live.empty() ? baseline : live.back().totals;
  }
  Append("G " + std::to_string(live.size()));
  segmentStart = live.size();
  // Claims and paid ads are rebuilt from the surviving entries alone, so a reward lost with the
  // kill can be claimed again on the same day.
  claimedOn.clear();
  adsPaid = 0;
  for (std::size_t k = 0; k < live.size(); ++k) {
    const Entry& e = live[k];
    // Daily task claims made before the last renewal are left out, while sign-in and online reward
    // claims count from any entry. With a renewal at 8, a task claimed in live[6] is free again
    // but a sign-in there still holds.
    if (k >= renewedAt)
      Claim(e);
    else if (!ClaimKey(e.kind, e.id).starts_with("daily task"))
      Claim(e);
    if (e.moved && PaidByAd(e.kind)) ++adsPaid;
  }
  return "";
}

// The claims in memory go at once; the T line lets the next start leave out the same ones when it
// rebuilds the map.
void SoakLedger::TasksRenewed() {
  std::erase_if(claimedOn, [](const auto& claim) { return claim.first.starts_with("daily task"); });
  Append("T " + std::to_string(live.size()));
}

void SoakLedger::Claim(const Entry& e) {
  if (!e.moved) return;
  if (std::string key = ClaimKey(e.kind, e.id); !key.empty()) claimedOn[key] = e.day;
}

// Must see the claims as they stood before this entry. Changed therefore calls it ahead of Claim,
// or each claim would find itself and be reported as a second one.
void SoakLedger::Judge(const Entry& e, const Values& delta, const PlayerData& before) {
  if (!fault.empty()) return;
  if (!e.kind) {
    fault = "a change named \"" + e.reason + "\" is no rule the soak knows";
    return;
  }
  const BalanceRule* rule = &RuleOf(*e.kind);
  auto wrong = [&](std::size_t i) {
    fault = "\"" + e.reason + "\" moved " + kNames[i] + " by " + std::to_string(delta[i]);
  };
  if (!Allowed(rule->coin, delta[kCoin])) return wrong(kCoin);
  if (!Allowed(rule->cash, delta[kCash])) return wrong(kCash);
  for (std::size_t i = kFirstProp; i < kFirstAdView; ++i)
    if (!Allowed(rule->props, delta[i])) return wrong(i);
  // Each count may rise by 1 at most in one entry, even where the rule lets it go up.
  for (std::size_t i = kFirstAdView; i < kValues; ++i)
    if (!Allowed(rule->adViews, delta[i]) || delta[i] > 1) return wrong(i);
  // The three prop changes must add up to -1: 0, -1, 0 passes, while -1, -1, 0 gives -2 and is
  // reported as 2 props taken.
  if (*e.kind == BalanceReason::PropUsed && delta[2] + delta[3] + delta[4] != -1) {
    fault = "a prop used took " + std::to_string(-(delta[2] + delta[3] + delta[4])) + " props";
    return;
  }
  // Looks at the record before the change, since the spin itself may already have lowered the
  // count in the later one.
  if (*e.kind == BalanceReason::WheelFreeSpin && before.truntableTimes < 1) {
    fault = "a free wheel spin was taken with none available";
    return;
  }
  if (std::string key = ClaimKey(e.kind, e.id); e.moved && !key.empty()) {
    auto it = claimedOn.find(key);
    if (it != claimedOn.end() && it->second == e.day)
      fault = key + " was claimed twice on day " + std::to_string(e.day);
  }
}

// Adds the difference between the two records to the running totals rather than copying the new
// record. A change made outside any rule is thus never absorbed, and Check still shows it
// afterwards.
void SoakLedger::Changed(BalanceReason reason, int32_t id, const PlayerData& before, const PlayerData& after) {
  const Values b = ValuesOf(before), a = ValuesOf(after);
  Values delta{};
  for (std::size_t i = 0; i < kValues; ++i) {
    delta[i] = a[i] - b[i];
    totals[i] += delta[i];
  }
  bool moved = false;
  for (double d : delta) moved = moved || d != 0;
  // A step that found its claim already paid changes nothing and claims nothing.
  Entry e{std::string(NameOf(reason)), reason, id, currentStep, currentDay, totals, moved};
  Judge(e, delta, before);
  Claim(e);
  if (moved && PaidByAd(e.kind)) ++adsPaid;
  // The entry is logged even when Judge found a fault, and with the totals after the change, which
  // is what Resume matches against.
  Append("E " + std::to_string(currentStep) + " " + std::to_string(currentDay) + " " + std::to_string(id) + " " +
         Encode(e.reason) + ValuesText(totals));
  live.push_back(std::move(e));
}

// Call it only when the saves behind all standing entries are on disk: from then on Resume treats
// the loss of any of them that moved a value as an error.
void SoakLedger::Commit() {
  committed = live.size();
  Append("C " + std::to_string(committed));
}

bool SoakLedger::MovedAfter(std::size_t n) const {
  for (std::size_t k = n; k < live.size(); ++k)
    if (live[k].moved) return true;
  return false;
}

// An entry whose text named no rule has an empty kind, which equals no reason and is not counted.
long long SoakLedger::Paid(BalanceReason reason) const {
  return std::count_if(live.begin(), live.end(), [&](const Entry& e) { return e.moved && e.kind == reason; });
}

std::string SoakLedger::Check(const PlayerData& record) const {
  if (!fault.empty()) return fault;
  const Values now = ValuesOf(record);
  std::string text;
  for (std::size_t i = 0; i < kValues; ++i)
    if (!Same(now[i], totals[i]))
      text += std::string(text.empty() ? "" : "; ") + kNames[i] + " is " + std::to_string(now[i]) +
              " but the ledger holds " + std::to_string(totals[i]);
  return text.empty() ? "" : "the record differs from the ledger: " + text;
}
