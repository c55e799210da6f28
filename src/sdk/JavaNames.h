#pragma once
// The publisher SDK's Java class and the full names of its listener interfaces: the SDK
// finds the game's listeners by these names, letter for letter.
#include <string_view>

namespace QuorvaSDK::JavaNames {

inline constexpr std::string_view sdkClass = "com.quorva.sdk.QuorvaVexa";

inline constexpr std::string_view resultListener = "com.quorva.sdk.QuorvaVexa$QuorvaVexaListener";
inline constexpr std::string_view goldCashOutListener = "com.quorva.sdk.QuorvaVexa$OnGetGoldCashOutListener";
inline constexpr std::string_view cashoutListener = "com.quorva.sdk.QuorvaVexa$QuorvaCashoutListener";
inline constexpr std::string_view rewardListener = "com.quorva.sdk.QuorvaVexa$OnRewardListener";
inline constexpr std::string_view interstitialListener = "com.quorva.sdk.QuorvaVexa$OnInterstitialListener";
inline constexpr std::string_view offerwallListener = "com.quorva.sdk.QuorvaVexa$OnOfferwallListener";
inline constexpr std::string_view getOfferwallListener = "com.quorva.sdk.QuorvaVexa$OnGetOfferwallListener";

}  // namespace QuorvaSDK::JavaNames
