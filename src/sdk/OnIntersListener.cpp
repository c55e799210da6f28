#include "sdk/OnIntersListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

OnIntersListener::OnIntersListener(ResultDelegate result) : JavaProxy(std::string(JavaNames::interstitialListener)), result(std::move(result)) {
  instance.Set(this);
}

OnIntersListener::~OnIntersListener() { instance.Forget(this); }

void OnIntersListener::onClosed() {
  tt::log::Debug("OnIntersListener.onClosed");
  if (result) result();
}

void OnIntersListener::onIosResult() {
  auto latest = instance.Lock();
  if (!latest) {
    tt::log::Debug("OnIntersListener.onIosResult: no listener");
    return;
  }
  SdkMainThreadQueue::Main().Post(std::move(latest), "onClosed", {});
}

bool OnIntersListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onClosed") return false;
  if (!args.empty()) return false;
  onClosed();
  return true;
}

}  // namespace QuorvaSDK
