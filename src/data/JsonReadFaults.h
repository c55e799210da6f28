#pragma once
// Faults met while reading one layout or level-use file: how many values were replaced by
// their defaults and the first of them, for one summary log line per file. The readers of
// data/LayoutSax.h fill them; data/LevelJson.h hands them to its callers.
#include <string>
#include <string_view>

// Faults met while reading one file; `source` names the file in the log line.
struct JsonReadFaults {
  int count = 0;
  std::string first;
  void Note(std::string what);
  void Add(const JsonReadFaults& other);  // other's faults, after these
  // Writes the summary line (nothing when there was no fault).
  void Log(std::string_view source) const;
};
