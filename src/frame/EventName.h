#pragma once
// The names panels dispatch on the event bus. Each value is its member's name, so a
// name read from a log line or a queued call is the member it came from.
#include <array>
#include <string_view>

// One list, so that a value can never drift from its member name and the table of all
// names keeps the declared order.
// The list is laid out by hand: the formatter does not settle on one layout of it.
// clang-format off
#define TT_EVENT_NAMES(X)                                                                                   \
  X(OnPlayerDataChange) X(GetTaskReward) X(EmptyPaypalEnergy) X(OpenFreeReward) X(EmptyCoinEnergy)         \
  X(LevelUp) X(RestartGame) X(IsOrganic) X(OnTaskTipsChange) X(OnFreeCoinTipsChange)                      \
  X(OnFreeCashTipsChange) X(OnItemLotteryClick) X(OnStartTruntable) X(CashoutSuccess)                     \
  X(OnTurntableTipsChange) X(OnTurntableImgPlayChange) X(OnCubeItemClick) X(LevelUpReceiveReward)         \
  X(GetTruntableNowCD) X(LevelFaildReturn) X(LevelFaildRevive) X(OnUIReceiveGet)                          \
  X(OnUISignInCoinAnimation) X(OnPlayAdSignInTipsChange) X(OnSignInTipsChange) X(OnOnlineSignInTipsChange) \
  X(OnOnlineRewardDataChange) X(GetSpaceShipCoinReward) X(GetSpaceShipPaypalReward) X(UseProp)            \
  X(UsePropTips) X(ChangeSkin) X(CloseOffersLoading) X(OpenOffersReward)
// clang-format on

struct EventName {
#define TT_EVENT_NAME_MEMBER(name) static constexpr std::string_view name = #name;
  TT_EVENT_NAMES(TT_EVENT_NAME_MEMBER)
#undef TT_EVENT_NAME_MEMBER

  // Every name in declared order.
#define TT_EVENT_NAME_ENTRY(name) name,
  static constexpr std::array all{TT_EVENT_NAMES(TT_EVENT_NAME_ENTRY)};
#undef TT_EVENT_NAME_ENTRY
};

#undef TT_EVENT_NAMES
