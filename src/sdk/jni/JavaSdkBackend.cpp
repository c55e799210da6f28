#include "sdk/jni/JavaSdkBackend.h"

#include <memory>

#include "platform/core/Random.h"
#include "platform/res/ResourceRoot.h"
#include "sdk/jni/JniSdk.h"

namespace QuorvaSDK {

bool JavaSdkBuiltIn() { return true; }

IJavaBridge* InstallJavaSdk(const SdkSettings& settings, const std::string& classPath,
                            const std::filesystem::path& dataFolder, std::string& error) {
  JavaSdkStart start;
  start.classPath = classPath;
  start.settings = settings.standIn;
  if (start.settings.optionsFile.empty()) {
    // The stand-in's own default: the shipped option list.
    if (auto found = tt::res::Find("sdk/cashout-options", {".json"}))
      start.settings.optionsFile = *found;
    else
      start.settings.optionsFile = tt::res::Root() / "sdk" / "cashout-options.json";
  }
  start.dataFolder = dataFolder;
  // Drawn as the stand-in draws its seed, so that the game's own random source goes on
  // the same on both backends.
  start.seed = tt::Random::Global().Engine()();
  auto sdk = JniSdk::Start(start, error);
  if (!sdk) return nullptr;
  IJavaBridge* observer = sdk.get();
  JavaBridge::Install(std::move(sdk));
  return observer;
}

bool JavaSdkInstalled() { return dynamic_cast<JniSdk*>(JavaBridge::Current()) != nullptr; }

std::optional<std::string> JavaSdkScriptLine(std::string_view line) {
  auto* sdk = dynamic_cast<JniSdk*>(JavaBridge::Current());
  if (!sdk) return std::nullopt;
  return sdk->DoubleScriptLine(line);
}

}  // namespace QuorvaSDK
