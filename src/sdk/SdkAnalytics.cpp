#include "sdk/SdkAnalytics.h"

#include "data/AnalyticsSink.h"
#include "sdk/QuorvaApp.h"

namespace QuorvaSDK {

void ConnectAnalytics() {
  InstallAnalyticsSink([](std::string_view name, std::string_view value) { QuorvaApp::CustomEvent(name, value); });
}

}  // namespace QuorvaSDK
