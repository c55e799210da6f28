#pragma once
// The analytics event names the game sends with QuorvaApp::CustomEvent. Each value is its
// member's name: the publisher's dashboards know the events by these texts.
#include <array>
#include <string_view>

// One list, so that a value never drifts from its member name and the table of all names
// keeps the declared order.
// The list is laid out by hand: the formatter does not settle on one layout of it.
// clang-format off
#define TT_CUSTOM_EVENT_NAMES(X)                                                                          \
  X(StartLoading) X(LoadingFinish) X(OpenLogin) X(OpenMain) X(StartGuide) X(GuideSecond) X(GuideThird)   \
  X(GuideFourth) X(OpenCashBonus) X(ClickCashBonus) X(OpenCoinBonus) X(ClickCoinBonus) X(OpenDailyTask)  \
  X(ClickDailyTask) X(OpenLevelFaild) X(ClickLevelFaild) X(OpenLevelUp) X(ClickLevelUp) X(OpenPropTips)  \
  X(ClickPropTips) X(OpenSpaceShipPaypal) X(ClickSpaceShipPaypal) X(OpenSpaceShipCoin)                   \
  X(ClickSpaceShipCoin) X(OpenTryOutSkin) X(ClickTryoutSkin) X(OpenTurntable) X(ClickTurntable)          \
  X(InterstitialCashBonus) X(InterstitialCoinBonus) X(InterstitialLevelFailde) X(InterstitialLevelUP)    \
  X(InterstitialPauseContinue) X(InterstitialPauseReturn) X(InterstitialPauseRestart)                    \
  X(InterstitialSpaceCoin) X(InterstitialSpacePaypal) X(InterstitialTurntable) X(InterstitialWithdrawCoin) \
  X(InterstitialWithdrawPaypal) X(ClickIronSource) X(IntoIronSource) X(ClickTagjoy) X(IntoTagjoy)        \
  X(ClickLoginOffers) X(ClickWithdrawCoinOffers) X(ClickWithdrawPaypalOffers) X(ClickBubble)             \
  X(BubbleShowAdsSuccess)
// clang-format on

struct CustomEventName {
#define TT_CUSTOM_EVENT_NAME_MEMBER(name) static constexpr std::string_view name = #name;
  TT_CUSTOM_EVENT_NAMES(TT_CUSTOM_EVENT_NAME_MEMBER)
#undef TT_CUSTOM_EVENT_NAME_MEMBER

  // Every name in declared order.
#define TT_CUSTOM_EVENT_NAME_ENTRY(name) name,
  static constexpr std::array all{TT_CUSTOM_EVENT_NAMES(TT_CUSTOM_EVENT_NAME_ENTRY)};
#undef TT_CUSTOM_EVENT_NAME_ENTRY
};

#undef TT_CUSTOM_EVENT_NAMES
