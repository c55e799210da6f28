#pragma once
// Tells that an interstitial closed: OnInterstitialListener.onClosed.
#include <cstdint>
#include <functional>

#include "sdk/JavaProxy.h"
#include "sdk/LatestInstance.h"

namespace QuorvaSDK {

class OnIntersListener : public JavaProxy {
 public:
  using ResultDelegate = std::function<void()>;

  explicit OnIntersListener(ResultDelegate result);
  ~OnIntersListener() override;

  ResultDelegate result;

  static inline LatestInstance<OnIntersListener> instance;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onClosed();
  // For a native host that calls back without an object: through the main-thread queue
  // to `instance`, the latest listener of the class when the call runs.
  static void onIosResult();

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
