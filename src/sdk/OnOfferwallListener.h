#pragma once
// Tells that an offer wall reported back: OnOfferwallListener.onClosed.
#include <cstdint>
#include <functional>

#include "sdk/JavaProxy.h"

namespace QuorvaSDK {

class OnOfferwallListener : public JavaProxy {
 public:
  using ClosedDelegate = std::function<void()>;

  explicit OnOfferwallListener(ClosedDelegate callbackClosed);
  ~OnOfferwallListener() override = default;

  ClosedDelegate callbackClosed;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onClosed();

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
