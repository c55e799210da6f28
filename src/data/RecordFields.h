/*
 * Pairs the name of each listed member with a typed pointer to it, so one loop can print or set
 * the fields of different records. RecordFields picks the table by record type at compile time.
 * Each table is a static built on the first call and handed out by reference, so callers share it
 * and may keep pointers into it.
 */
#pragma once
// The saved records' fields by name, in member order, for the support tools that print
// and read them as JSON.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "data/PlayerData.h"
#include "data/Records.h"

template <class T>
struct RecordField {
  const char* name;
  // The member's declared type picks the alternative: PlayerData::coin is held as a float pointer,
  // SkinInfo::coin as an int32_t one. A member of a type not listed here does not compile.
  std::variant<int32_t T::*, float T::*, bool T::*, std::string T::*, double T::*> member;
};

// The name is the member's own spelling: TT_FIELD(R, state) gives {"state", &R::state}, so
// renaming a member also renames it for the tools.
#define TT_FIELD(T, f) \
  RecordField<T> { #f, &T::f }

inline const std::array<RecordField<PlayerData>, 43>& PlayerDataFields() {
  using P = PlayerData;
  // The size must match the list: an extra entry fails to compile, but a missing one leaves a last
  // element with a null name and a null member pointer.
  static const std::array<RecordField<P>, 43> fields = {
      TT_FIELD(P, level),
      TT_FIELD(P, realLv),
      TT_FIELD(P, coin),
      TT_FIELD(P, paypal),
      TT_FIELD(P, promptNum),
      TT_FIELD(P, returnNum),
      TT_FIELD(P, refreshNum),
      TT_FIELD(P, createUserDate),
      TT_FIELD(P, cumulativeGameTime),
      TT_FIELD(P, gameDays),
      TT_FIELD(P, reciveSignDays),
      TT_FIELD(P, lastReciveSignDate),
      TT_FIELD(P, lastSignDate),
      TT_FIELD(P, AdViewsCoin),
      TT_FIELD(P, AdViewsPaypal),
      TT_FIELD(P, isFinishedGuide),
      TT_FIELD(P, isFirstReceiveCoin),
      TT_FIELD(P, isFirstReceivePaypal),
      TT_FIELD(P, isOrganic),
      TT_FIELD(P, giftCoinReceiveTimes),
      TT_FIELD(P, giftCoinCanReceiveTimes),
      TT_FIELD(P, giftPaypalReceiveTimes),
      TT_FIELD(P, giftPaypalCanReceiveTimes),
      TT_FIELD(P, lastCoinCdTime),
      TT_FIELD(P, lastPaypalCdTime),
      TT_FIELD(P, truntableTimes),
      TT_FIELD(P, passLv),
      TT_FIELD(P, coinCardAdViews),
      TT_FIELD(P, paypalCardAdViews),
      TT_FIELD(P, spaceShipCoinAdViews),
      TT_FIELD(P, spaceShipPaypalAdViews),
      TT_FIELD(P, turntableAdViews),
      TT_FIELD(P, promptAdViews),
      TT_FIELD(P, refreshAdViews),
      TT_FIELD(P, passRewardDoubleAdViews),
      TT_FIELD(P, isFirstLogin),
      TT_FIELD(P, isOnSound),
      TT_FIELD(P, isOnMusic),
      TT_FIELD(P, curOnlineRewardTimer),
      TT_FIELD(P, skinID),
      TT_FIELD(P, isTryOutSkin),
      TT_FIELD(P, tryOutSkinId),
      TT_FIELD(P, isFinishOffers),
  };
  return fields;
}

// Declared without a body, so a record type with no specialization below, such as PropInfo, fails
// to compile when asked for. The return type is deduced because the array's length differs by
// record.
template <class T>
const auto& RecordFields();

template <>
inline const auto& RecordFields<TaskInfo>() {
  using R = TaskInfo;
  static const std::array<RecordField<R>, 7> fields = {
      TT_FIELD(R, id),     TT_FIELD(R, coinNum), TT_FIELD(R, missionDetails), TT_FIELD(R, state), TT_FIELD(R, progress),
      TT_FIELD(R, target), TT_FIELD(R, type)};
  return fields;
}

template <>
inline const auto& RecordFields<OnlineRewardInfo>() {
  using R = OnlineRewardInfo;
  static const std::array<RecordField<R>, 5> fields = {
      TT_FIELD(R, id), TT_FIELD(R, coinNum), TT_FIELD(R, missionDetails), TT_FIELD(R, targetTime), TT_FIELD(R, state)};
  return fields;
}

template <>
inline const auto& RecordFields<SkinInfo>() {
  using R = SkinInfo;
  static const std::array<RecordField<R>, 4> fields = {TT_FIELD(R, id), TT_FIELD(R, state), TT_FIELD(R, coin),
                                                       TT_FIELD(R, level)};
  return fields;
}

template <>
inline const auto& RecordFields<WithdrawalRecordInfo>() {
  using R = WithdrawalRecordInfo;
  static const std::array<RecordField<R>, 5> fields = {TT_FIELD(R, id), TT_FIELD(R, time), TT_FIELD(R, account),
                                                       TT_FIELD(R, amount), TT_FIELD(R, state)};
  return fields;
}

template <>
inline const auto& RecordFields<PlayerData>() {
  // Same array as a direct call gives, not a second copy.
  return PlayerDataFields();
}

#undef TT_FIELD
