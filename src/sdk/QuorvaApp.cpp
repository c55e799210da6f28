#include "sdk/QuorvaApp.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaBridge.h"
#include "sdk/JavaNames.h"

namespace QuorvaSDK {
namespace {

bool Call(std::string_view method, JavaArgs args) {
  return JavaBridge::CallStatic(JavaNames::sdkClass, method, std::move(args));
}

}  // namespace

void QuorvaApp::Init(const QuorvaConfig& config, std::shared_ptr<SDKCallbackListener> listener) {
  // The keys and tokens are the app's registrations: the line names the call only.
  tt::log::Debug("QuorvaApp_Init: ");
  Call("init", {config.ToJson(), std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::LevelEvent(std::string_view level, EventValue kind) {
  Call("Event", {std::string("LEVEL"), std::string(level), std::string(EventValueName(kind))});
}

void QuorvaApp::CustomEvent(std::string_view name, std::string_view value) {
  Call("Event", {std::string("CUSTOM"), std::string(name), std::string(value)});
}

void QuorvaApp::Cashout(const CashOutData& data, int32_t coin, int32_t days, int32_t adViews, double amount,
                        std::shared_ptr<CashoutCallbackListener> listener) {
  tt::log::Debug("QuorvaApp_Cashout: {}", amount);
  Call("CashOut", {data.ToJson(), coin, days, adViews, amount, std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::GetGoldCashOut(std::shared_ptr<GetGoldCashOutListener> listener) {
  Call("GetGoldCashOut", {std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::ShowRewardVideoAd(std::shared_ptr<OnRewardListener> listener) {
  Call("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::ShowInterstitialAd(std::shared_ptr<OnIntersListener> listener) {
  Call("ShowInterstitialAd", {std::shared_ptr<JavaProxy>(std::move(listener))});
}

bool QuorvaApp::InterstitialIsReady() { return Call("InterstitialIsReady", {}); }

bool QuorvaApp::RewardAdIsReady() { return Call("RewardAdIsReady", {}); }

void QuorvaApp::ShowOfferwall(OfferWallType wall, std::shared_ptr<OnOfferwallListener> listener) {
  Call("ShowOfferwall", {OfferWallNumber(wall), std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::GetOfferwall(OfferWallType wall, std::shared_ptr<OnGetOfferwallListener> listener) {
  Call("GetOfferwall", {OfferWallNumber(wall), std::shared_ptr<JavaProxy>(std::move(listener))});
}

void QuorvaApp::AppReview() {}

void QuorvaApp::Vibrator(const std::vector<int64_t>& pattern) { Call("Vibrator", {JavaLongArray(pattern)}); }

}  // namespace QuorvaSDK
