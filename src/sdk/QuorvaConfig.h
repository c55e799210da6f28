#pragma once
// The SDK's start-up settings: the app's registrations with the attribution, mediation
// and offer-wall services. They are settings of the build, read from the settings file
// and passed on unchanged; nothing here may write one into a log or any other output.
#include <string>

namespace QuorvaSDK {

struct QuorvaConfig {
  std::string adjust_token;
  std::string event_adv_token;
  std::string event_active_token;
  std::string topon_appid;
  std::string topon_appkey;
  std::string topon_rewordvideo;
  std::string topon_interstitial;
  std::string tapjoy_sdkkey;
  std::string tapjoy_offerwall;  // never set: always goes out as empty text
  std::string ironsource_appkey;

  QuorvaConfig() = default;
  // The nine values that are set, in member order; tapjoy_offerwall stays empty.
  QuorvaConfig(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
               std::string topon_appid, std::string topon_appkey, std::string topon_rewordvideo,
               std::string topon_interstitial, std::string tapjoy_sdkkey, std::string ironsource_appkey);

  // One JSON object with the ten members in member order.
  std::string ToJson() const;

  bool operator==(const QuorvaConfig&) const = default;
};

}  // namespace QuorvaSDK
