#include "sdk/SdkSettings.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace QuorvaSDK {
namespace {

// Far more than nine keys need; a larger file is not a settings file.
constexpr std::uintmax_t maxConfigBytes = 64 * 1024;

// Unset, empty and relative values all come back as an empty path, so callers need a single test:
// "conf" gives nothing, "/home/p" comes back as it is.
std::filesystem::path FromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  // Relative locations are to be ignored, as the XDG rules say.
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

bool SdkSettings::IsFlag(std::string_view flag) { return flag == "--sdk-config" || StandInSettings::IsFlag(flag); }

bool SdkSettings::ParseFlag(std::string_view flag, std::string_view value, std::string& error) {
  if (flag == "--sdk-config") {
    // ConfigPath takes an empty configFile to mean that the flag was not given, so an empty value
    // would quietly select the default place.
    if (value.empty()) {
      error = "--sdk-config takes a file";
      return false;
    }
    configFile = std::filesystem::path(std::string(value));
    return true;
  }
  return standIn.ParseFlag(flag, value, error);
}

std::vector<std::string> SdkSettings::HelpLines() {
  std::vector<std::string> lines{
      "  --sdk-config FILE          the SDK's configuration values (default: sdk.json in",
      "                             $XDG_CONFIG_HOME/tiletray, else ~/.config/tiletray)",
      "  --sdk-java CLASSPATH       call the SDK's Java class com.quorva.sdk.QuorvaVexa in a JVM",
      "                             (e.g. build/tiletray-sdk-double.jar; the JDK from JAVA_HOME)",
  };
  for (auto& line : StandInSettings::HelpLines()) lines.push_back(std::move(line));
  return lines;
}

std::filesystem::path SdkSettings::ConfigPath() const {
  if (!configFile.empty()) return configFile;
  // HOME is tried only when this variable gives no usable path, not when its folder lacks the
  // file.
  if (auto xdg = FromEnv("XDG_CONFIG_HOME"); !xdg.empty()) return xdg / "tiletray" / "sdk.json";
  if (auto home = FromEnv("HOME"); !home.empty()) return home / ".config" / "tiletray" / "sdk.json";
  return {};
}

QuorvaConfig SdkSettings::LoadConfig() const { return LoadSdkConfig(ConfigPath()); }

QuorvaConfig LoadSdkConfig(const std::filesystem::path& file) {
  if (file.empty()) {
    tt::log::Warn("SDK settings: no settings folder (neither XDG_CONFIG_HOME nor HOME); configuration values empty");
    return {};
  }
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    tt::log::Info("SDK settings: no {}; configuration values empty", file.string());
    return {};
  }
  const auto size = std::filesystem::file_size(file, ec);
  // A failed file_size returns a huge number, so ec decides which reason is logged. Exactly 65536
  // bytes still pass.
  if (ec || size > maxConfigBytes) {
    tt::log::Warn("SDK settings: {} is {}; configuration values empty", file.string(),
                  ec ? "unreadable" : "too large for a settings file");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    tt::log::Warn("SDK settings: cannot read {}; configuration values empty", file.string());
    return {};
  }
  // The false turns exceptions off, so bad text gives a discarded value instead. An array or a
  // bare number parses well but has no members to look up, and is refused too.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    tt::log::Warn("SDK settings: {} is not a JSON object; configuration values empty", file.string());
    return {};
  }
  QuorvaConfig config;
  const std::array<std::pair<const char*, std::string*>, 9> members{{
      {"adjust_token", &config.adjust_token},
      {"event_adv_token", &config.event_adv_token},
      {"event_active_token", &config.event_active_token},
      {"topon_appid", &config.topon_appid},
      {"topon_appkey", &config.topon_appkey},
      {"topon_rewordvideo", &config.topon_rewordvideo},
      {"topon_interstitial", &config.topon_interstitial},
      {"tapjoy_sdkkey", &config.tapjoy_sdkkey},
      {"ironsource_appkey", &config.ironsource_appkey},
  }};
  std::string missing;
  for (const auto& [name, field] : members) {
    const auto found = json.find(name);
    if (found == json.end()) {
      // Absent names are gathered into one warning, such as "topon_appid, topon_appkey"; a member
      // that is present but null or a number gets its own.
      missing += (missing.empty() ? "" : ", ") + std::string(name);
    } else if (!found->is_string()) {
      tt::log::Warn("SDK settings: {} in {} is not a text; left empty", name, file.string());
    } else {
      *field = found->get<std::string>();
    }
  }
  if (!missing.empty()) tt::log::Warn("SDK settings: {} has no {}; left empty", file.string(), missing);
  tt::log::Info("SDK settings: configuration values read from {}", file.string());
  return config;
}

}  // namespace QuorvaSDK
