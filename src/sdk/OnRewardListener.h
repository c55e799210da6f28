#pragma once
// Tells that the viewer earned a rewarded video's reward: OnRewardListener.onReward.
// Its callback is a panel's reward step.
#include <cstdint>
#include <functional>

#include "sdk/JavaProxy.h"
#include "sdk/LatestInstance.h"

namespace QuorvaSDK {

class OnRewardListener : public JavaProxy {
 public:
  using ResultDelegate = std::function<void()>;

  explicit OnRewardListener(ResultDelegate result);
  ~OnRewardListener() override;

  ResultDelegate result;

  static inline LatestInstance<OnRewardListener> instance;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onReward();
  // For a native host that calls back without an object: through the main-thread queue
  // to `instance`, the latest listener of the class when the call runs.
  static void onIosResult();

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
