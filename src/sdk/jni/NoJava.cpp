// A build without a JDK: there is no JNI backend, and --sdk-java says so.
#include "sdk/jni/JavaSdkBackend.h"

namespace QuorvaSDK {

bool JavaSdkBuiltIn() { return false; }

IJavaBridge* InstallJavaSdk(const SdkSettings&, const std::string&, const std::filesystem::path&, std::string& error) {
  error = "this build has no Java bridge (no JDK was found when it was configured; see scripts/deps.sh)";
  return nullptr;
}

bool JavaSdkInstalled() { return false; }

std::optional<std::string> JavaSdkScriptLine(std::string_view) { return std::nullopt; }

}  // namespace QuorvaSDK
