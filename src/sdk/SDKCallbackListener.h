#pragma once
// Brings the SDK's attribution answer back: QuorvaVexaListener.onResult. A standing
// listener: the SDK tells it again whenever the attribution changes, and every answer
// runs. It pays nothing itself; it asks for the option list and the credits afresh, each
// a request of its own that is answered once.
#include <functional>
#include <string>

#include "sdk/JavaProxy.h"
#include "sdk/LatestInstance.h"

namespace QuorvaSDK {

class SDKCallbackListener : public JavaProxy {
 public:
  using ResultDelegate = std::function<void(const std::string& result, bool isOrganic, const std::string& network,
                                            const std::string& adgroup)>;

  explicit SDKCallbackListener(ResultDelegate result);
  ~SDKCallbackListener() override;

  ResultDelegate result;

  static inline LatestInstance<SDKCallbackListener> instance;

  // The interface method; runs on the main thread (the bridge hands it over).
  void onResult(const std::string& result, bool isOrganic, const std::string& network, const std::string& adgroup);
  // For a native host that calls back without an object: through the main-thread queue
  // to `instance`, the latest listener of the class when the call runs.
  static void onIosResult(std::string result, bool isOrganic, std::string network, std::string adgroup);

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
