#include "data/LevelJson.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

using nlohmann::json;

std::string LevelResourcePath(int32_t layoutNumber) {
  return std::string(LevelFilePrefix) + std::to_string(layoutNumber);
}

void JsonReadFaults::Note(std::string what) {
  if (count++ == 0) first = std::move(what);
}

void JsonReadFaults::Log(std::string_view source) const {
  if (count > 0) tt::log::Warn("layout {}: {} bad value(s) replaced by defaults (first: {})", source, count, first);
}

namespace {

int32_t ClampToInt32(double v) {
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(v, lo, hi));
}

// A 32-bit integer field. Integral numbers outside the range are bounded to it;
// fractions and other types give 0.
std::optional<int32_t> AsInt32(const json& v) {
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                          : static_cast<int32_t>(u);
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    return static_cast<int32_t>(std::clamp<int64_t>(i, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d)) return ClampToInt32(d);
  }
  return std::nullopt;
}

int32_t ReadInt(const json& obj, const char* key, JsonReadFaults& faults) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return 0;
  if (auto v = AsInt32(*it)) return *v;
  faults.Note(std::string("\"") + key + "\" is not a 32-bit integer");
  return 0;
}

float ReadFloat(const json& obj, const char* key, JsonReadFaults& faults) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return 0;
  if (!it->is_number()) {
    faults.Note(std::string("\"") + key + "\" is not a number");
    return 0;
  }
  double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > MaxLayoutCoordinate) {
    faults.Note(std::string("\"") + key + "\" is out of range");
    return std::isfinite(d) ? static_cast<float>(std::clamp<double>(d, -MaxLayoutCoordinate, MaxLayoutCoordinate)) : 0;
  }
  return static_cast<float>(d);
}

// The array under key, or nullptr (a fault unless the key is absent).
const json* ReadArray(const json& obj, const char* key, JsonReadFaults& faults) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  if (!it->is_array()) {
    faults.Note(std::string("\"") + key + "\" is not an array");
    return nullptr;
  }
  return &*it;
}

std::vector<CubeData> ReadSlots(const json& obj, const char* key, JsonReadFaults& faults) {
  std::vector<CubeData> slots;
  const json* arr = ReadArray(obj, key, faults);
  if (!arr) return slots;
  if (arr->size() > MaxLayoutSlots) faults.Note(std::string("\"") + key + "\" has too many slots; the rest are ignored");
  slots.reserve(std::min(arr->size(), MaxLayoutSlots));
  for (const json& e : *arr) {
    if (slots.size() == MaxLayoutSlots) break;
    if (!e.is_object()) {
      faults.Note("a slot is not an object; it is left out");
      continue;
    }
    slots.push_back(CubeDataFromJson(e, faults));
  }
  return slots;
}

// Largest nesting of arrays and objects, counted without building anything, so that a
// text of a million brackets is refused before the parser sees it.
int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[': case '{': deepest = std::max(deepest, ++depth); break;
      case ']': case '}': --depth; break;
      default: break;
    }
  }
  return deepest;
}

}  // namespace

CubeData CubeDataFromJson(const json& j, JsonReadFaults& faults) {
  CubeData slot;
  if (!j.is_object()) {
    faults.Note("a slot is not an object");
    return slot;
  }
  slot.id = ReadInt(j, "id", faults);
  slot.layer = ReadInt(j, "layer", faults);
  if (auto it = j.find("vc"); it != j.end() && !it->is_null()) {
    if (it->is_object()) {
      slot.vc.x = ReadFloat(*it, "x", faults);
      slot.vc.y = ReadFloat(*it, "y", faults);
      slot.vc.z = ReadFloat(*it, "z", faults);
    } else {
      faults.Note("\"vc\" is not an object");
    }
  }
  if (const json* ids = ReadArray(j, "ids", faults)) {
    if (ids->size() > MaxCoverIds) faults.Note("\"ids\" is too long; the rest are ignored");
    slot.ids.reserve(std::min(ids->size(), MaxCoverIds));
    for (const json& e : *ids) {
      if (slot.ids.size() == MaxCoverIds) break;
      if (auto v = AsInt32(e)) slot.ids.push_back(*v);
      else faults.Note("an entry of \"ids\" is not a 32-bit integer; it is left out");
    }
  }
  return slot;
}

LevelData LevelDataFromJson(const json& j, JsonReadFaults& faults) {
  LevelData level;
  if (!j.is_object()) {
    faults.Note("the layout is not an object");
    return level;
  }
  level.id = ReadInt(j, "id", faults);
  level.typeCount = ReadInt(j, "typeCount", faults);
  level.lstCD = ReadSlots(j, "lstCD", faults);
  return level;
}

LevelUseData LevelUseDataFromJson(const json& j, JsonReadFaults& faults) {
  LevelUseData use;
  if (!j.is_object()) {
    faults.Note("a use record is not an object");
    return use;
  }
  use.id = ReadInt(j, "id", faults);
  use.lvUsedTimes = ReadInt(j, "lvUsedTimes", faults);
  use.cardDataList = ReadSlots(j, "cardDataList", faults);
  return use;
}

bool BreakCoverCycles(LevelData& level, std::string_view source) {
  const auto& slots = level.lstCD;
  const std::size_t n = slots.size();
  std::unordered_multimap<int32_t, std::size_t> positionsOfId;
  std::unordered_map<int32_t, std::size_t> firstPositionOfId;
  for (std::size_t i = 0; i < n; ++i) {
    positionsOfId.emplace(slots[i].id, i);
    firstPositionOfId.emplace(slots[i].id, i);
  }

  // Kahn's order over "i is covered by j" edges: a cycle leaves slots unordered. Each
  // slot's references are taken once: a repeated reference covers nothing more, and where
  // many slots share an id, repeats would multiply the edges (a hostile file of 1000 slots
  // listing one shared id 1000 times each would make 10^9).
  std::vector<std::vector<std::size_t>> coveredBy(n);
  std::vector<int> pendingOver(n, 0);
  std::vector<int32_t> refs;
  for (std::size_t i = 0; i < n; ++i) {
    refs.assign(slots[i].ids.begin(), slots[i].ids.end());
    std::sort(refs.begin(), refs.end());
    refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
    for (int32_t ref : refs) {
      auto [b, e] = positionsOfId.equal_range(ref);
      for (auto it = b; it != e; ++it) {
        coveredBy[it->second].push_back(i);
        ++pendingOver[i];
      }
    }
  }
  std::vector<std::size_t> ready;
  for (std::size_t i = 0; i < n; ++i)
    if (pendingOver[i] == 0) ready.push_back(i);
  std::size_t ordered = 0;
  while (!ready.empty()) {
    std::size_t top = ready.back();
    ready.pop_back();
    ++ordered;
    for (std::size_t under : coveredBy[top])
      if (--pendingOver[under] == 0) ready.push_back(under);
  }
  if (ordered == n) return false;

  int dropped = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto& ids = level.lstCD[i].ids;
    // Kept when every slot of that id lies later, that is the first of them does.
    auto keep = [&](int32_t ref) {
      auto first = firstPositionOfId.find(ref);
      return first == firstPositionOfId.end() || first->second > i;
    };
    auto end = std::remove_if(ids.begin(), ids.end(), [&](int32_t ref) { return !keep(ref); });
    dropped += static_cast<int>(ids.end() - end);
    ids.erase(end, ids.end());
  }
  tt::log::Warn("layout {}: slots cover each other in a cycle; {} reference(s) to slots not lying later were dropped",
                source, dropped);
  return true;
}

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source) {
  if (text.size() > MaxLayoutFileBytes) {
    tt::log::Error("layout {}: {} bytes, more than a layout can be; refused", source, text.size());
    return std::nullopt;
  }
  if (NestingDepth(text) > MaxLayoutJsonDepth) {
    tt::log::Error("layout {}: nested deeper than a layout can be; refused", source);
    return std::nullopt;
  }
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    tt::log::Error("layout {}: not valid JSON; refused", source);
    return std::nullopt;
  }
  if (!j.is_object()) {
    tt::log::Error("layout {}: not a JSON object; refused", source);
    return std::nullopt;
  }
  JsonReadFaults faults;
  LevelData level = LevelDataFromJson(j, faults);
  faults.Log(source);
  BreakCoverCycles(level, source);
  return level;
}

std::optional<LevelData> LoadLevelData(int32_t layoutNumber) {
  std::string path = LevelResourcePath(layoutNumber);
  auto file = tt::res::Find(path, {LevelFileEnding});
  if (!file) {
    tt::log::Error("layout {}: resource {} not found", layoutNumber, path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::string text;
  if (in) {
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size >= 0 && static_cast<std::size_t>(size) > MaxLayoutFileBytes) {
      tt::log::Error("layout {}: {} bytes, more than a layout can be; refused", path, static_cast<long long>(size));
      return std::nullopt;
    }
    in.seekg(0);
    std::ostringstream buf;
    buf << in.rdbuf();
    text = buf.str();
  }
  if (!in && text.empty()) {
    tt::log::Error("layout {}: cannot read {}", layoutNumber, file->string());
    return std::nullopt;
  }
  return ParseLevelData(text, path);
}

nlohmann::ordered_json ToJson(const CubeData& slot) {
  nlohmann::ordered_json j;
  j["id"] = slot.id;
  j["vc"] = {{"x", slot.vc.x}, {"y", slot.vc.y}, {"z", slot.vc.z}};
  j["layer"] = slot.layer;
  j["ids"] = slot.ids;
  return j;
}

nlohmann::ordered_json ToJson(const LevelData& level) {
  nlohmann::ordered_json j;
  j["id"] = level.id;
  j["typeCount"] = level.typeCount;
  j["lstCD"] = nlohmann::ordered_json::array();
  for (const auto& slot : level.lstCD) j["lstCD"].push_back(ToJson(slot));
  return j;
}

nlohmann::ordered_json ToJson(const LevelUseData& use) {
  nlohmann::ordered_json j;
  j["id"] = use.id;
  j["lvUsedTimes"] = use.lvUsedTimes;
  j["cardDataList"] = nlohmann::ordered_json::array();
  for (const auto& slot : use.cardDataList) j["cardDataList"].push_back(ToJson(slot));
  return j;
}
