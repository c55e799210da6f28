#pragma once
// The game's own settings, kept apart from the player record in a small file of the data
// folder, settings.json: {"effects": true}. The player record keeps its 43 fields and its
// form; this file holds what the settings panel adds to it.
//
// The file is written at once when a setting changes (atomically, as every save is). A
// missing file is the defaults; a file that cannot be read, is no JSON object, or holds a
// setting of the wrong kind gives the default for what it cannot tell, with a log line.
// Members the game does not know are left out of the next write.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct GameSettings {
  // The celebration effects (bursts, showers, confetti): on unless the player turned them
  // off for less motion.
  bool effects = true;

  static constexpr const char* FileName = "settings.json";

  // settings.json of the data folder (which is made when missing: this can throw).
  static std::filesystem::path FilePath();
  // Reads the file at path, or that of the data folder; never fails (see above).
  static GameSettings Load(const std::filesystem::path& path);
  static GameSettings Load();
  // Writes the file at once; false, with a log line, when it could not be written.
  bool Save(const std::filesystem::path& path) const;
  bool Save() const;

  // The file's text, and the settings a text holds: what cannot be told is left at its
  // default and named in `faults` (empty when the text was read whole).
  std::string ToJson() const;
  static GameSettings FromJson(std::span<const uint8_t> bytes, std::string& faults);

  bool operator==(const GameSettings&) const = default;
};
