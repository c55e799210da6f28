// Feeds arbitrary bytes to what the game reads from the SDK and its settings: the answer
// to GetGoldCashOut (a bare JSON array of options, read through the Response wrapping), a
// single cash-out option, the settings file sdk.json, and the values of the SDK's flags.
// Options that read must be within the bounds, agree with the answer's own array, and
// write and read back the same; settings must write and read back the same, and their
// values must reach no log line.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/CashOutData.h"
#include "sdk/QuorvaConfig.h"
#include "sdk/SdkSettings.h"

using fuzz::Check;
using namespace QuorvaSDK;

namespace {

std::filesystem::path folder;  // made at start in the system's temporary folder

void RemoveFolder() {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

void Write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  Check(static_cast<bool>(out), "cannot write the settings file");
}

void Bounded(const CashOutData& option) {
  Check(option.country.size() <= CashOutData::maxTextBytes && option.abbr.size() <= CashOutData::maxTextBytes,
        "an option's text beyond the bound");
  Check(std::isfinite(option.amount), "an option's amount is not finite");
  const auto again = CashOutData::FromJson(option.ToJson());
  Check(again && *again == option, "an option read does not read back the same once written");
}

void Option(std::string_view text) {
  const auto option = CashOutData::FromJson(text);
  if (option) Bounded(*option);
}

void Answer(std::string_view text) {
  Check(WrapAsResponse(text) == "{ \"list\": " + std::string(text) + "}", "the wrapping is not the listener's");
  const auto response = ParseCashOutList(text);
  if (!response) return;
  Check(response->list.size() <= CashOutData::maxListEntries, "more options than a list holds");
  // The wrapped answer must give exactly the answer's own array, option by option, less
  // the elements that are no option on their own.
  const auto bare = nlohmann::json::parse(text, nullptr, false);
  Check(bare.is_array(), "a list read from an answer that is no array");
  std::size_t next = 0;
  for (const auto& element : bare) {
    const auto alone = CashOutData::FromJson(element.dump());
    if (!alone) continue;
    Check(next < response->list.size() && *alone == response->list[next], "the list read is not the answer's options");
    Bounded(response->list[next++]);
  }
  Check(next == response->list.size(), "the list read holds an option the answer has not");
}

constexpr const char* settingNames[] = {"adjust_token",       "event_adv_token", "event_active_token",
                                        "topon_appid",        "topon_appkey",    "topon_rewordvideo",
                                        "topon_interstitial", "tapjoy_sdkkey",   "ironsource_appkey"};

std::mutex linesMutex;
std::vector<std::string> lines;

QuorvaConfig Load(const std::filesystem::path& file) {
  {
    std::lock_guard lock(linesMutex);
    lines.clear();
  }
  tt::log::SetCapture([](std::string_view line) {
    std::lock_guard lock(linesMutex);
    lines.emplace_back(line);
  });
  QuorvaConfig config = LoadSdkConfig(file);
  tt::log::SetCapture(nullptr);
  return config;
}

void Settings(std::string_view text) {
  const auto file = folder / "sdk.json";
  Write(file, text);
  const QuorvaConfig config = Load(file);
  Check(config.tapjoy_offerwall.empty(), "tapjoy_offerwall read from the settings");

  // Written and read back: the same values (when the text still fits a settings file).
  const std::string written = config.ToJson();
  if (written.size() <= 64 * 1024) {
    Write(file, written);
    Check(Load(file) == config, "settings read do not read back the same once written");
  }

  // The same members with every text value replaced by a marker: no marker in the log.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return;
  bool marked = false;
  for (const char* name : settingNames) {
    if (auto found = json.find(name); found != json.end() && found->is_string()) {
      *found = std::string("\x01value of ") + name + "\x02";
      marked = true;
    }
  }
  if (!marked) return;
  const std::string markedText = json.dump();
  if (markedText.size() > 64 * 1024) return;
  Write(file, markedText);
  const QuorvaConfig read = Load(file);
  for (const std::string* value :
       {&read.adjust_token, &read.event_adv_token, &read.event_active_token, &read.topon_appid, &read.topon_appkey,
        &read.topon_rewordvideo, &read.topon_interstitial, &read.tapjoy_sdkkey, &read.ironsource_appkey})
    Check(value->empty() || value->starts_with("\x01value of "), "a marked value read otherwise");
  std::lock_guard lock(linesMutex);
  // The log writes the marker's control byte as \x01.
  for (const std::string& line : lines)
    Check(line.find("\\x01value of ") == std::string::npos && line.find("\x01value of ") == std::string::npos,
          "a settings value reached the log");
}

void Flags(std::string_view text) {
  for (std::string_view flag : {"--sdk-config", "--sdk-organic", "--sdk-ads", "--sdk-reward", "--sdk-cashout",
                                "--sdk-options", "--sdk-ad-seconds"}) {
    Check(SdkSettings::IsFlag(flag), "a flag of the SDK is not known as one");
    SdkSettings settings;
    std::string error;
    const bool taken = settings.ParseFlag(flag, text, error);
    Check(taken == error.empty(), "a flag value refused without a reason, or taken with one");
    Check(std::isfinite(settings.standIn.adSeconds) && settings.standIn.adSeconds >= 0 &&
              settings.standIn.adSeconds <= 3600,
          "--sdk-ad-seconds took a value out of its range");
  }
  // The input as a flag of its own.
  SdkSettings settings;
  std::string error;
  if (!SdkSettings::IsFlag(text)) Check(!settings.ParseFlag(text, "yes", error), "an unknown flag was taken");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  std::string name = (base / "tiletray-sdk-fuzz-XXXXXX").string();
  Check(::mkdtemp(name.data()) != nullptr, "cannot make a temporary folder");
  folder = name;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Answer(text);
  Option(text);
  Settings(text);
  Flags(text);
  return 0;
}
