#include "sdk/SdkBackend.h"

#include <memory>
#include <sstream>
#include <vector>

#include "data/DataManager.h"
#include "sdk/SdkStartup.h"
#include "sdk/jni/JavaSdkBackend.h"

namespace QuorvaSDK {
namespace {

std::string Expect(const std::vector<std::string>& words) {
  if (words.size() == 4 && words[2] == "organic" && (words[3] == "yes" || words[3] == "no")) {
    const bool organic = DataManager::Instance().playerData.isOrganic;
    if (organic == (words[3] == "yes")) return {};
    return std::string("expected organic ") + words[3] + ", the player record says " + (organic ? "yes" : "no");
  }
  if (words.size() == 4 && words[2] == "offercoins") {
    const std::string actual = std::to_string(UIManagerSdk::GameState().offerCoinTotal);
    if (actual == words[3]) return {};
    return "expected offercoins " + words[3] + ", the panel manager has " + actual;
  }
  if (words.size() == 5 && words[2] == "event") {
    // The Java double counts the events it got itself.
    std::string joined = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) joined += " " + words[i];
    if (auto java = JavaSdkScriptLine(joined)) return *java;
    auto* standIn = dynamic_cast<StandInSdk*>(JavaBridge::Current());
    if (!standIn) return "sdk expect event needs the stand-in SDK or the Java double";
    const std::string actual = std::to_string(standIn->EventsSent(words[3]));
    if (actual == words[4]) return {};
    return "expected " + words[4] + " analytics events " + words[3] + ", the stand-in SDK got " + actual;
  }
  return "sdk expect takes organic yes|no, offercoins N or event NAME N";
}

}  // namespace

StandInSdk* InstallStandInSdk(const SdkSettings& settings, const std::filesystem::path& dataFolder, bool headless) {
  StandInSettings standIn = settings.standIn;
  standIn.headless = headless;
  auto sdk = std::make_unique<StandInSdk>(std::move(standIn), dataFolder);
  StandInSdk* observer = sdk.get();
  JavaBridge::Install(std::move(sdk));
  return observer;
}

std::string RunSdkScriptLine(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() >= 2 && words[0] == "sdk" && words[1] == "expect") return Expect(words);
  if (auto java = JavaSdkScriptLine(line)) return *java;
  auto* standIn = dynamic_cast<StandInSdk*>(JavaBridge::Current());
  if (!standIn) return "sdk lines need the stand-in SDK";
  std::string error;
  return standIn->HandleScriptLine(line, error) ? std::string() : error;
}

}  // namespace QuorvaSDK
