#include "sdk/OnIntersListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

OnIntersListener::OnIntersListener(ResultDelegate result)
    : JavaProxy(std::string(JavaNames::interstitialListener)), result(std::move(result)) {
  instance.Set(this);
}

OnIntersListener::~OnIntersListener() { instance.Forget(this); }

void OnIntersListener::onClosed() {
  tt::log::Debug("OnIntersListener.onClosed");
  if (result) result();
}

void OnIntersListener::onIosResult() {
  SdkMainThreadQueue::Main().PostToLatest([] { return std::shared_ptr<JavaProxy>(instance.Lock()); }, "onClosed", {});
}

bool OnIntersListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onClosed") return false;
  if (!args.empty()) return false;
  onClosed();
  return true;
}

}  // namespace QuorvaSDK
