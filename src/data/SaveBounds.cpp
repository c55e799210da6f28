/*
 * Pulls the numeric fields of save records into fixed ranges and reports each change as text. Each
 * ClampToBounds overload has a static table of field names, member pointers and inclusive limits.
 * The player's table goes straight to ClampRecord, while the list overloads go through ClampList,
 * which puts the item's index before the field name. ClampRecord walks the table and ClampOne
 * compares, reports and stores, so the caller's record is changed in place and the reports follow
 * item order, then table order.
 */
#include "data/SaveBounds.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

template <class F>
std::string NumberText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // to_chars writes the shortest text that reads back to the same value, so 2^24 gives "16777216"
  // with no fraction. A double needs at most 24 characters, so the buffer cannot run out.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, static_cast<std::size_t>(end - buffer));
}
std::string NumberText(int32_t v) { return std::to_string(v); }

// One field's range, lo and hi included.
template <class T>
struct Bound {
  const char* name;
  // The alternative held picks the ClampOne instantiation, so the comparison is made in the
  // field's own type. The limits can be doubles for all three because a double holds every int32
  // and float exactly.
  std::variant<int32_t T::*, float T::*, double T::*> member;
  double lo;
  double hi;
};

template <class T, class V>
void ClampOne(T& record, V T::*member, const Bound<T>& bound, const std::string& prefix,
              std::vector<OutOfBounds>& out) {
  V& value = record.*member;
  const V lo = static_cast<V>(bound.lo);
  const V hi = static_cast<V>(bound.hi);
  V sane = value;
  if constexpr (std::is_floating_point_v<V>) {
    // NaN fails both comparisons below, so without this line it would stay NaN. With a lower limit
    // of 0 it becomes 0, and it is reported because NaN never equals its replacement.
    if (std::isnan(value)) sane = lo < 0 ? 0 : lo;  // no nearest: the default
  }
  if (value < lo) sane = lo;
  if (value > hi) sane = hi;
  if (sane == value) return;  // so -0.0, equal to 0, is kept as it is
  // Reported before the store, while the old value is still there. A coin of -5 gives value "-5",
  // range "0 to 16777216" and readAs "0".
  out.push_back({prefix + bound.name, NumberText(value), NumberText(lo) + " to " + NumberText(hi), NumberText(sane)});
  value = sane;
}

template <class T, std::size_t N>
void ClampRecord(T& record, const std::array<Bound<T>, N>& bounds, const std::string& prefix,
                 std::vector<OutOfBounds>& out) {
  for (const Bound<T>& b : bounds) std::visit([&](auto member) { ClampOne(record, member, b, prefix, out); }, b.member);
}

template <class T, std::size_t N>
std::vector<OutOfBounds> ClampList(SavedList<T>& list, const std::array<Bound<T>, N>& bounds) {
  std::vector<OutOfBounds> out;
  for (std::size_t i = 0; i < list.size(); ++i) ClampRecord(list[i], bounds, "[" + std::to_string(i) + "].", out);
  return out;
}

constexpr double CoinMax = MaxExactCoin;

}  // namespace

std::string OutOfBounds::Text() const { return field + " " + value + " is outside " + range; }

std::vector<OutOfBounds> ClampToBounds(PlayerData& player) {
  using P = PlayerData;
  // Every count and counter starts at 0 or above and is only raised, or lowered while
  // above 0; the level starts at 1 and is only raised.
  static const std::array<Bound<P>, 25> bounds = {{
      {"level", &P::level, 1, IntMax},
      {"coin", &P::coin, 0, CoinMax},
      {"paypal", &P::paypal, 0, CoinMax},
      {"promptNum", &P::promptNum, 0, IntMax},
      {"returnNum", &P::returnNum, 0, IntMax},
      {"refreshNum", &P::refreshNum, 0, IntMax},
      {"gameDays", &P::gameDays, 0, IntMax},
      {"reciveSignDays", &P::reciveSignDays, 0, IntMax},
      {"AdViewsCoin", &P::AdViewsCoin, 0, IntMax},
      {"AdViewsPaypal", &P::AdViewsPaypal, 0, IntMax},
      {"giftCoinReceiveTimes", &P::giftCoinReceiveTimes, 0, IntMax},
      {"giftCoinCanReceiveTimes", &P::giftCoinCanReceiveTimes, 0, IntMax},
      {"giftPaypalReceiveTimes", &P::giftPaypalReceiveTimes, 0, IntMax},
      {"giftPaypalCanReceiveTimes", &P::giftPaypalCanReceiveTimes, 0, IntMax},
      {"truntableTimes", &P::truntableTimes, 0, IntMax},
      {"passLv", &P::passLv, 0, IntMax},
      {"coinCardAdViews", &P::coinCardAdViews, 0, IntMax},
      {"paypalCardAdViews", &P::paypalCardAdViews, 0, IntMax},
      {"spaceShipCoinAdViews", &P::spaceShipCoinAdViews, 0, IntMax},
      {"spaceShipPaypalAdViews", &P::spaceShipPaypalAdViews, 0, IntMax},
      {"turntableAdViews", &P::turntableAdViews, 0, IntMax},
      {"promptAdViews", &P::promptAdViews, 0, IntMax},
      {"refreshAdViews", &P::refreshAdViews, 0, IntMax},
      {"passRewardDoubleAdViews", &P::passRewardDoubleAdViews, 0, IntMax},
      {"curOnlineRewardTimer", &P::curOnlineRewardTimer, 0, IntMax},
  }};
  std::vector<OutOfBounds> out;
  ClampRecord(player, bounds, "", out);
  return out;
}

// A claim state above the last one reads as the last (claimed, owned or in use: nothing
// is paid again); one below 0 as the first (in progress, waiting, locked).
std::vector<OutOfBounds> ClampToBounds(SavedList<TaskInfo>& tasks) {
  using R = TaskInfo;
  static const std::array<Bound<R>, 3> bounds = {{
      {"coinNum", &R::coinNum, 0, CoinMax},
      {"state", &R::state, 0, 2},
      {"progress", &R::progress, 0, IntMax},
  }};
  return ClampList(tasks, bounds);
}

std::vector<OutOfBounds> ClampToBounds(SavedList<OnlineRewardInfo>& rewards) {
  using R = OnlineRewardInfo;
  static const std::array<Bound<R>, 3> bounds = {{
      {"coinNum", &R::coinNum, 0, CoinMax},
      {"targetTime", &R::targetTime, 0, IntMax},
      {"state", &R::state, 0, 2},
  }};
  return ClampList(rewards, bounds);
}

std::vector<OutOfBounds> ClampToBounds(SavedList<SkinInfo>& skins) {
  using R = SkinInfo;
  static const std::array<Bound<R>, 3> bounds = {{
      {"state", &R::state, 0, 4},
      {"coin", &R::coin, 0, CoinMax},
      {"level", &R::level, 0, IntMax},
  }};
  return ClampList(skins, bounds);
}

std::vector<OutOfBounds> ClampToBounds(SavedList<WithdrawalRecordInfo>& records) {
  using R = WithdrawalRecordInfo;
  // The largest finite double as upper limit lets any finite amount from 0 up through and turns
  // only infinity into that maximum. The record's state has no row, so it is left as read.
  static const std::array<Bound<R>, 2> bounds = {{
      {"id", &R::id, 0, IntMax},
      {"amount", &R::amount, 0, std::numeric_limits<double>::max()},
  }};
  return ClampList(records, bounds);
}
