/*
 * Turns a text of cash-out options into a list for the callback given at construction. A call
 * enters through Invoke, or through onIosResult, which queues the text for the latest instance.
 * Either way onResult parses it before the callback sees anything.
 */
#include "sdk/GetGoldCashOutListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

GetGoldCashOutListener::GetGoldCashOutListener(ResultDelegate rd)
    : JavaProxy(std::string(JavaNames::goldCashOutListener)), rd(std::move(rd)) {
  instance.Set(this);
}

GetGoldCashOutListener::~GetGoldCashOutListener() { instance.Forget(this); }

void GetGoldCashOutListener::onResult(const std::string& text) {
  auto response = ParseCashOutList(text);
  if (!response) return;
  // Counted before the list is moved out below; afterwards its size would no longer tell the
  // number of options.
  tt::log::Debug("GetGoldCashOutListener.onResult: {} options", response->list.size());
  if (rd) rd(std::move(response->list));
}

void GetGoldCashOutListener::onIosResult(std::string text) {
  SdkMainThreadQueue::Main().PostToLatest([] { return std::shared_ptr<JavaProxy>(instance.Lock()); }, "onResult",
                                          {std::move(text)});
}

bool GetGoldCashOutListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onResult") return false;
  auto taken = TakeArgs<std::string>(args);
  if (!taken) return false;
  onResult(std::get<0>(*taken));
  return true;
}

}  // namespace QuorvaSDK
