#pragma once
// Brings an offer wall's credit reports back: OnGetOfferwallListener.onCredited, one
// call per report.
#include <cstdint>
#include <functional>

#include "sdk/JavaProxy.h"

namespace QuorvaSDK {

class OnGetOfferwallListener : public JavaProxy {
 public:
  using CreditedDelegate = std::function<void(int32_t amount)>;

  explicit OnGetOfferwallListener(CreditedDelegate callbackCredited);
  ~OnGetOfferwallListener() override = default;

  CreditedDelegate callbackCredited;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onCredited(int32_t amount);

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
