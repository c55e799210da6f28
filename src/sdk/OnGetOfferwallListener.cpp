#include "sdk/OnGetOfferwallListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"

namespace QuorvaSDK {

OnGetOfferwallListener::OnGetOfferwallListener(CreditedDelegate callbackCredited)
    : JavaProxy(std::string(JavaNames::getOfferwallListener)), callbackCredited(std::move(callbackCredited)) {}

void OnGetOfferwallListener::onCredited(int32_t amount) {
  tt::log::Debug("OnGetOfferwallListener.onCredited amount {}", amount);
  if (callbackCredited) callbackCredited(amount);
}

bool OnGetOfferwallListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onCredited") return false;
  auto taken = TakeArgs<int32_t>(args);
  if (!taken) return false;
  onCredited(std::get<0>(*taken));
  return true;
}

}  // namespace QuorvaSDK
