#include "sdk/SDKCallbackListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

SDKCallbackListener::SDKCallbackListener(ResultDelegate result)
    : JavaProxy(std::string(JavaNames::resultListener), Reports::Standing), result(std::move(result)) {
  instance.Set(this);
}

SDKCallbackListener::~SDKCallbackListener() { instance.Forget(this); }

void SDKCallbackListener::onResult(const std::string& resultText, bool isOrganic, const std::string& network,
                                   const std::string& adgroup) {
  tt::log::Debug("SDKCallbackListener.onResult: {} organic {} network {} adgroup {}", resultText, isOrganic, network,
                 adgroup);
  if (result) result(resultText, isOrganic, network, adgroup);
}

void SDKCallbackListener::onIosResult(std::string resultText, bool isOrganic, std::string network,
                                      std::string adgroup) {
  SdkMainThreadQueue::Main().PostToLatest([] { return std::shared_ptr<JavaProxy>(instance.Lock()); }, "onResult",
                                          {std::move(resultText), isOrganic, std::move(network), std::move(adgroup)});
}

bool SDKCallbackListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onResult") return false;
  auto taken = TakeArgs<std::string, bool, std::string, std::string>(args);
  if (!taken) return false;
  std::apply([this](const auto&... a) { onResult(a...); }, *taken);
  return true;
}

}  // namespace QuorvaSDK
