// Feeds arbitrary bytes to the layout reader and to the level-use table reader.
// A layout text the reader reads in one pass (ParseLevelData) must be read the same as a
// JSON tree of the same text reads, with the same faults, stay within the layout bounds,
// write and read back the same, and deal when it is dealable. A level-use table text
// that reads must be read the same with and without a JSON tree, and write and read back
// the same; one that does not must say why, and the same why.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "data/LevelDeal.h"
#include "data/LevelJson.h"
#include "data/LevelManager.h"
#include "data/LevelUseFile.h"
#include "platform/core/Random.h"

using fuzz::Check;

namespace {

// Equality that tells -0.0 from 0.0: the readers promise the same value, not only an
// equal one.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool Same(const CubeData& a, const CubeData& b) {
  return a.id == b.id && Same(a.vc.x, b.vc.x) && Same(a.vc.y, b.vc.y) && Same(a.vc.z, b.vc.z) && a.layer == b.layer &&
         a.ids == b.ids;
}

bool Same(const std::vector<CubeData>& a, const std::vector<CubeData>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

bool Same(const LevelData& a, const LevelData& b) {
  return a.id == b.id && a.typeCount == b.typeCount && Same(a.lstCD, b.lstCD);
}

bool Same(const LevelUseTable& a, const LevelUseTable& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.id != j->second.id || i->second.lvUsedTimes != j->second.lvUsedTimes ||
        !Same(i->second.cardDataList, j->second.cardDataList))
      return false;
  }
  return true;
}

bool WithinBounds(const std::vector<CubeData>& slots) {
  if (slots.size() > MaxLayoutSlots) return false;
  for (const CubeData& slot : slots) {
    if (slot.ids.size() > MaxCoverIds) return false;
    for (float v : {slot.vc.x, slot.vc.y, slot.vc.z})
      if (!std::isfinite(v) || std::fabs(v) > MaxLayoutCoordinate) return false;
  }
  return true;
}

// The warnings a reading logs, which name its faults.
std::vector<std::string> WarningsOf(const std::function<void()>& read) {
  std::vector<std::string> lines;
  tt::log::SetCaptureWithLevel([&](spdlog::level::level_enum level, std::string_view text) {
    if (level >= spdlog::level::warn) lines.emplace_back(text);
  });
  read();
  tt::log::SetCaptureWithLevel(nullptr);
  return lines;
}

// The text parsed into a JSON tree first and then taken apart, within the same bounds,
// logging as the reader logs.
std::optional<LevelData> ReadThroughATree(std::string_view text) {
  if (text.size() > MaxLayoutFileBytes) return std::nullopt;
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t limitDepth = [&](int depth, nlohmann::json::parse_event_t event,
                                                           nlohmann::json&) {
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= MaxLayoutJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), limitDepth, false);
  if (tooDeep || !j.is_object()) return std::nullopt;
  JsonReadFaults faults;
  LevelData level = LevelDataFromJson(j, faults);
  faults.Log("fuzz");
  BreakCoverCycles(level, "fuzz");
  return level;
}

void Layout(std::string_view text) {
  std::optional<LevelData> level, tree;
  const auto warnings = WarningsOf([&] { level = ParseLevelData(text, "fuzz"); });
  const auto treeWarnings = WarningsOf([&] { tree = ReadThroughATree(text); });
  Check(level.has_value() == tree.has_value(), "the reader refuses what a JSON tree reads, or reads more");
  if (!level) return;
  Check(Same(*level, *tree), "the reader reads another layout than a JSON tree of the text holds");
  Check(warnings == treeWarnings, "the reader names other faults than a JSON tree of the text has");
  Check(WithinBounds(level->lstCD), "a layout read beyond the layout bounds");
  // Read layouts have no covering cycle left.
  LevelData copy = *level;
  Check(!BreakCoverCycles(copy, "fuzz") && Same(copy, *level), "covering cycles left after reading");

  // Written and read again: the same layout.
  const std::string written = ToJson(*level).dump();
  const auto again = ParseLevelData(written, "fuzz-written");
  Check(again && Same(*again, *level), "a layout read does not read back the same once written");

  // Dealt on a private stream, when the layout is one the deal takes.
  if (IsDealable(*level)) {
    std::vector<int32_t> kinds;
    for (int32_t k = 1; k <= 30; ++k) kinds.push_back(k);
    tt::Random stream(text.size());
    const auto cubes = GetLevelCubes(*level, 2, kinds, PlayRandom{&stream});
    Check(cubes.size() == level->lstCD.size(), "a dealable layout dealt another number of tiles than it has slots");
    for (const CubeInfo& cube : cubes) Check(cube.size >= 1 && cube.size <= 30, "a tile dealt of no kind");
  }

  // As the one record of a level-use table: written and read back the same.
  LevelUseTable table;
  table.emplace(level->id, LevelUseData{level->id, 0, level->lstCD});
  std::string fault;
  const auto back = LevelUseTableFromJson(LevelUseTableToJson(table), &fault);
  Check(back && Same(*back, table), "a layout's slots do not read back from a level-use table");
}

void Table(std::string_view text) {
  std::string fault;
  const auto table = LevelUseTableFromJson(text, &fault);
  // The table is read without a JSON tree; the result must be the tree's.
  std::string treeFault;
  const auto tree = LevelUseTableFromJsonTree(text, &treeFault);
  Check(table.has_value() == tree.has_value(), "the table reader refuses what the tree reads, or reads more");
  if (!table) {
    Check(!fault.empty() && fault == treeFault, "a level-use table refused without the tree's reason");
    return;
  }
  Check(Same(*table, *tree), "the table reader reads another table than the tree");
  for (const auto& [number, use] : *table)
    Check(WithinBounds(use.cardDataList), "a level-use record read beyond the layout bounds");
  LevelUseTableWriter writer;
  const std::string written = writer.Write(*table);
  Check(writer.Write(*table) == written, "the level-use writer writes a table twice differently");
  const auto again = LevelUseTableFromJson(written, &fault);
  Check(again && Same(*again, *table), "a level-use table read does not read back the same once written");
}

// A short input is also taken as number spellings, one a line, put straight into the
// number places of layouts and tables in the layout tool's compact spelling: the readers'
// handling of numbers then meets any spelling without the fuzzer having to find a whole
// layout around it first.
void Numbers(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t start = 0; start <= text.size() && tokens.size() < 12;) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  auto t = [&](std::size_t i) { return std::string(tokens[i % tokens.size()]); };
  auto slot = [](const std::string& id, const std::string& x, const std::string& y, const std::string& z,
                 const std::string& layer, const std::string& ids) {
    return "{\"id\":" + id + ",\"vc\":{\"x\":" + x + ",\"y\":" + y + ",\"z\":" + z + "},\"layer\":" + layer +
           ",\"ids\":[" + ids + "]}";
  };
  // The spellings as coordinates, and as ids, layers and covering references.
  std::string coordinates, integers;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string id = std::to_string(k + 1);
    if (k > 0) coordinates += ',', integers += ',';
    coordinates += slot(id, t(3 * k), t(3 * k + 1), t(3 * k + 2), "1", "");
    integers += slot(t(2 * k), "-120.0", "0.5", "0.0", t(2 * k + 1), t(k) + "," + t(k + 4));
  }
  for (const std::string& slots : {coordinates, integers}) {
    Layout("{\"id\":1,\"typeCount\":1,\"lstCD\":[" + slots + "]}");
    Table("{\"1\":{\"id\":1,\"lvUsedTimes\":0,\"cardDataList\":[" + slots + "]}}");
  }
  Layout("{\"id\":" + t(0) + ",\"typeCount\":" + t(1) + ",\"lstCD\":[" + coordinates + "]}");
  Table("{\"" + t(0) + "\":{\"id\":" + t(1) + ",\"lvUsedTimes\":" + t(2) + ",\"cardDataList\":[]}}");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Layout(text);
  Table(text);
  if (size <= 256) Numbers(text);
  return 0;
}
