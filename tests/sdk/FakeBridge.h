#pragma once
// A Java bridge that records every call and answers the readiness questions from its
// fields, so tests see exactly what the game sent to the SDK.
#include <memory>
#include <string>
#include <vector>

#include "sdk/JavaBridge.h"
#include "sdk/JavaProxy.h"

namespace sdktest {

struct RecordedCall {
  std::string javaClass;
  std::string method;
  QuorvaSDK::JavaArgs args;
};

class FakeBridge : public QuorvaSDK::IJavaBridge {
 public:
  bool rewardReady = false;
  bool interstitialReady = false;
  std::vector<RecordedCall> calls;

  bool CallStatic(std::string_view javaClass, std::string_view method, QuorvaSDK::JavaArgs args) override {
    calls.push_back({std::string(javaClass), std::string(method), std::move(args)});
    if (method == "RewardAdIsReady") return rewardReady;
    if (method == "InterstitialIsReady") return interstitialReady;
    return false;
  }

  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const auto& c : calls) names.push_back(c.method);
    return names;
  }

  // How many calls of `method` the game made; with `second`, only those whose second
  // argument is that text (an analytics event's name, say).
  int Count(std::string_view method, std::string_view second = {}) const {
    int n = 0;
    for (const auto& c : calls) {
      if (c.method != method) continue;
      const std::string* arg = c.args.size() > 1 ? std::get_if<std::string>(&c.args[1]) : nullptr;
      n += second.empty() || (arg && *arg == second);
    }
    return n;
  }
  // How many analytics events named `name` the game sent.
  int Sent(std::string_view name) const { return Count("Event", name); }

  // The listener passed in the last call of `method`, or null.
  template <class T>
  std::shared_ptr<T> LastListener(std::string_view method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->method != method) continue;
      for (const auto& arg : it->args)
        if (auto p = std::get_if<std::shared_ptr<QuorvaSDK::JavaProxy>>(&arg)) return std::dynamic_pointer_cast<T>(*p);
    }
    return nullptr;
  }
};

// Installs a FakeBridge for the life of the object and puts the previous bridge back.
class ScopedFakeBridge {
 public:
  ScopedFakeBridge() {
    auto owned = std::make_unique<FakeBridge>();
    bridge = owned.get();
    previous = QuorvaSDK::JavaBridge::Install(std::move(owned));
  }
  ~ScopedFakeBridge() { QuorvaSDK::JavaBridge::Install(std::move(previous)); }
  FakeBridge* operator->() { return bridge; }
  FakeBridge& operator*() { return *bridge; }

 private:
  FakeBridge* bridge;
  std::unique_ptr<QuorvaSDK::IJavaBridge> previous;
};

}  // namespace sdktest
