#include "sdk/QuorvaConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace QuorvaSDK {

QuorvaConfig::QuorvaConfig(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                           std::string topon_appid, std::string topon_appkey, std::string topon_rewordvideo,
                           std::string topon_interstitial, std::string tapjoy_sdkkey, std::string ironsource_appkey)
    : adjust_token(std::move(adjust_token)),
      event_adv_token(std::move(event_adv_token)),
      event_active_token(std::move(event_active_token)),
      topon_appid(std::move(topon_appid)),
      topon_appkey(std::move(topon_appkey)),
      topon_rewordvideo(std::move(topon_rewordvideo)),
      topon_interstitial(std::move(topon_interstitial)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)),
      ironsource_appkey(std::move(ironsource_appkey)) {}

std::string QuorvaConfig::ToJson() const {
  // The SDK reads the members by name, but the order is part of the form it was given.
  nlohmann::ordered_json json;
  json["adjust_token"] = adjust_token;
  json["event_adv_token"] = event_adv_token;
  json["event_active_token"] = event_active_token;
  json["topon_appid"] = topon_appid;
  json["topon_appkey"] = topon_appkey;
  json["topon_rewordvideo"] = topon_rewordvideo;
  json["topon_interstitial"] = topon_interstitial;
  json["tapjoy_sdkkey"] = tapjoy_sdkkey;
  json["tapjoy_offerwall"] = std::string();
  json["ironsource_appkey"] = ironsource_appkey;
  // The values come from a parsed JSON file and so are valid UTF-8; the replace handler
  // only keeps a value set by other means from throwing out of the start-up.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace QuorvaSDK
