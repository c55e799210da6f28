#include "sdk/OnOfferwallListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"

namespace QuorvaSDK {

OnOfferwallListener::OnOfferwallListener(ClosedDelegate callbackClosed)
    : JavaProxy(std::string(JavaNames::offerwallListener)), callbackClosed(std::move(callbackClosed)) {}

void OnOfferwallListener::onClosed() {
  tt::log::Debug("OnOfferwallListener.onClosed");
  if (callbackClosed) callbackClosed();
}

bool OnOfferwallListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onClosed") return false;
  if (!args.empty()) return false;
  onClosed();
  return true;
}

}  // namespace QuorvaSDK
