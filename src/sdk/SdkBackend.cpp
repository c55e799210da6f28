#include "sdk/SdkBackend.h"

#include <memory>

namespace QuorvaSDK {

StandInSdk* InstallStandInSdk(const SdkSettings& settings, const std::filesystem::path& dataFolder, bool headless) {
  StandInSettings standIn = settings.standIn;
  standIn.headless = headless;
  auto sdk = std::make_unique<StandInSdk>(std::move(standIn), dataFolder);
  StandInSdk* observer = sdk.get();
  JavaBridge::Install(std::move(sdk));
  return observer;
}

std::string RunSdkScriptLine(std::string_view line) {
  auto* standIn = dynamic_cast<StandInSdk*>(JavaBridge::Current());
  if (!standIn) return "sdk lines need the stand-in SDK";
  std::string error;
  return standIn->HandleScriptLine(line, error) ? std::string() : error;
}

}  // namespace QuorvaSDK
