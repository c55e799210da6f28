#pragma once
// Brings a cash-out request's answer back: QuorvaCashoutListener.onResult; true means accepted.
#include <cstdint>
#include <functional>

#include "sdk/JavaProxy.h"
#include "sdk/LatestInstance.h"

namespace QuorvaSDK {

class CashoutCallbackListener : public JavaProxy {
 public:
  using ResultDelegate = std::function<void(bool isok)>;

  explicit CashoutCallbackListener(ResultDelegate result);
  ~CashoutCallbackListener() override;

  ResultDelegate result;

  static inline LatestInstance<CashoutCallbackListener> instance;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onResult(bool isok);
  // For a native host that calls back without an object: through the main-thread queue
  // to `instance`, the latest listener of the class when the call runs.
  static void onIosResult(bool isok);

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
