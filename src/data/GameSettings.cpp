/*
 * Turns the settings into JSON text and back, and moves that text between memory and the disk. The
 * overloads that take a path do the work and report failures in the log; those without one find
 * the data folder first and catch what that throws. Reading starts from a default object and
 * overwrites only what the text states properly, so callers get usable settings either way.
 */
#include "data/GameSettings.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

std::filesystem::path GameSettings::FilePath() { return tt::store::DataFile(FileName); }

std::string GameSettings::ToJson() const {
  // The text is {"effects":true} and a line feed.
  nlohmann::ordered_json j;
  j["effects"] = effects;
  return j.dump() + "\n";
}

GameSettings GameSettings::FromJson(std::span<const uint8_t> bytes, std::string& faults) {
  faults.clear();
  GameSettings settings;
  // The last argument turns parse exceptions off; text that is no JSON comes back as a discarded
  // value instead.
  const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (j.is_discarded()) {
    faults = "it is no JSON";
    return settings;
  }
  if (!j.is_object()) {
    faults = "it is no JSON object";
    return settings;
  }
  if (auto effects = j.find("effects"); effects != j.end()) {
    // A number is not converted: {"effects":1} leaves effects on and notes the fault. The dump
    // escapes non-ASCII characters, so the cut at 40 bytes cannot split one.
    if (effects->is_boolean())
      settings.effects = effects->get<bool>();
    else
      faults = "\"effects\" is " + effects->dump(-1, ' ', true).substr(0, 40) + ", not true or false";
  }
  return settings;
}

GameSettings GameSettings::Load(const std::filesystem::path& path) {
  // No file is a normal state, so it gives the defaults without a log line.
  if (!tt::store::FileExists(path)) return {};
  std::vector<uint8_t> bytes;
  if (tt::store::Status read = tt::store::ReadFile(path, bytes); !read) {
    tt::log::Warn("settings: {} cannot be read ({}); the defaults are used", path.string(), read.message);
    return {};
  }
  std::string faults;
  GameSettings settings = FromJson(bytes, faults);
  if (!faults.empty())
    tt::log::Warn("settings: {} is damaged ({}); what it cannot tell takes the default (effects on)", path.string(),
                  faults);
  return settings;
}

bool GameSettings::Save(const std::filesystem::path& path) const {
  const std::string text = ToJson();
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  if (tt::store::Status written = tt::store::WriteFileAtomic(path, {data, text.size()}); !written) {
    tt::log::Error("settings: {} could not be written, {}: {}", path.string(), tt::store::AfterFailedWrite(path),
                   written.message);
    return false;
  }
  tt::log::Info("settings: effects {} ({})", effects ? "on" : "off", path.string());
  return true;
}

GameSettings GameSettings::Load() {
  try {
    return Load(FilePath());
  } catch (const std::exception& e) {
    tt::log::Warn("settings: no data folder to read them from ({}); the defaults are used", e.what());
    return {};
  }
}

bool GameSettings::Save() const {
  try {
    // FilePath can throw before any write begins; the caller then gets false, as for a failed
    // write.
    return Save(FilePath());
  } catch (const std::exception& e) {
    tt::log::Error("settings: no data folder to write them to ({}); the change holds for this run only", e.what());
    return false;
  }
}
