/*
 * Hands a yes-or-no answer to the callback given at construction. Invoke checks the method name
 * and arguments before running onResult, while onIosResult queues the same call for the latest
 * instance. The constructor and destructor keep that instance current.
 */
#include "sdk/CashoutCallbackListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

CashoutCallbackListener::CashoutCallbackListener(ResultDelegate result)
    : JavaProxy(std::string(JavaNames::cashoutListener)), result(std::move(result)) {
  instance.Set(this);
}

CashoutCallbackListener::~CashoutCallbackListener() { instance.Forget(this); }

void CashoutCallbackListener::onResult(bool isok) {
  tt::log::Debug("CashoutCallbackListener.onResult isok {}", isok);
  if (result) result(isok);
}

void CashoutCallbackListener::onIosResult(bool isok) {
  SdkMainThreadQueue::Main().PostToLatest([] { return std::shared_ptr<JavaProxy>(instance.Lock()); }, "onResult",
                                          {isok});
}

bool CashoutCallbackListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onResult") return false;
  // One bool fits; an int32_t 1 or a second argument yields nothing, and the callback stays unrun.
  auto taken = TakeArgs<bool>(args);
  if (!taken) return false;
  onResult(std::get<0>(*taken));
  return true;
}

}  // namespace QuorvaSDK
