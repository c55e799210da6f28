#pragma once
// The game's calls into the publisher SDK. Each operation but AppReview is one call of a
// static method of the Java class "com.quorva.sdk.QuorvaVexa" through the installed Java
// bridge. Called on the main thread; the SDK's answers come back to the listeners on the
// main thread too, at the start of a later frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/CashOutData.h"
#include "sdk/CashoutCallbackListener.h"
#include "sdk/GetGoldCashOutListener.h"
#include "sdk/OnGetOfferwallListener.h"
#include "sdk/OnIntersListener.h"
#include "sdk/OnOfferwallListener.h"
#include "sdk/OnRewardListener.h"
#include "sdk/QuorvaConfig.h"
#include "sdk/QuorvaKinds.h"
#include "sdk/SDKCallbackListener.h"

namespace QuorvaSDK {

class QuorvaApp {
 public:
  QuorvaApp() = delete;

  // "init": the config as JSON text, the listener. The log line carries no value of it.
  static void Init(const QuorvaConfig& config, std::shared_ptr<SDKCallbackListener> listener);
  // "Event": "LEVEL", the level, the kind's name.
  static void LevelEvent(std::string_view level, EventValue kind);
  // "Event": "CUSTOM", the name, the value.
  static void CustomEvent(std::string_view name, std::string_view value);
  // "CashOut": the option as JSON text, coin balance, active days, ad views, the amount in
  // dollars, the listener.
  static void Cashout(const CashOutData& data, int32_t coin, int32_t days, int32_t adViews, double amount,
                      std::shared_ptr<CashoutCallbackListener> listener);
  static void GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener);
  static void ShowRewardVideoAd(std::shared_ptr<OnRewardListener> listener);
  static void ShowInterstitialAd(std::shared_ptr<OnIntersListener> listener);
  static bool InterstitialIsReady();
  static bool RewardAdIsReady();
  // The wall goes as its number, 0 or 1.
  static void ShowOfferwall(OfferWallType wall, std::shared_ptr<OnOfferwallListener> listener);
  static void GetOfferwall(OfferWallType wall, std::shared_ptr<OnGetOfferwallListener> listener);
  // An empty hook: the store review is not asked for through the SDK.
  static void AppReview();
  // "Vibrator": the whole pattern as one Java long array.
  static void Vibrator(const std::vector<int64_t>& pattern);
};

}  // namespace QuorvaSDK
