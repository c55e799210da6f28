#include "sdk/OnRewardListener.h"

#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {

OnRewardListener::OnRewardListener(ResultDelegate result)
    : JavaProxy(std::string(JavaNames::rewardListener)), result(std::move(result)) {
  instance.Set(this);
}

OnRewardListener::~OnRewardListener() { instance.Forget(this); }

void OnRewardListener::onReward() {
  tt::log::Debug("OnRewardListener.onReward");
  if (result) result();
}

void OnRewardListener::onIosResult() {
  SdkMainThreadQueue::Main().PostToLatest([] { return std::shared_ptr<JavaProxy>(instance.Lock()); }, "onReward", {});
}

bool OnRewardListener::Invoke(std::string_view method, const JavaArgs& args) {
  if (method != "onReward") return false;
  if (!args.empty()) return false;
  onReward();
  return true;
}

}  // namespace QuorvaSDK
