#include "data/LevelJson.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/LayoutSax.h"
#include "data/PlainJson.h"
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

using nlohmann::json;

std::string LevelResourcePath(int32_t layoutNumber) {
  return std::string(LevelFilePrefix) + std::to_string(layoutNumber);
}

LevelData LevelDataFromJson(const json& j, JsonReadFaults& faults) {
  if (!j.is_object()) {
    faults.Note("the layout is not an object");
    return {};
  }
  LayoutSax reader(LayoutSax::Root::Level, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  WalkJson(j, reader);
  faults.Add(reader.Faults());
  return std::move(reader.Level());
}

LevelUseData LevelUseDataFromJson(const json& j, JsonReadFaults& faults) {
  if (!j.is_object()) {
    faults.Note("a use record is not an object");
    return {};
  }
  LayoutSax reader(LayoutSax::Root::Record, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  WalkJson(j, reader);
  faults.Add(reader.Faults());
  return std::move(reader.Record());
}

namespace {

// Whether every covering reference points at a slot later in the list, which the shipped
// layouts do: ids strictly ascending and every reference above the slot's own id. Such a
// layout has no covering cycle, and this is far cheaper to see than the general order.
bool CoversOnlyUpward(const LevelData& level) {
  const auto& slots = level.lstCD;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0 && slots[i].id <= slots[i - 1].id) return false;
    for (int32_t ref : slots[i].ids)
      if (ref <= slots[i].id) return false;
  }
  return true;
}

// The whole of a layout file, its size taken from the open file, read with no stream
// between: one open, one fstat and, as a rule, one read (a read of a regular file that
// comes back short has met its end). A file that grows while it is read is not read.
enum class LayoutRead { Read, TooBig, Failed };
LayoutRead ReadLayoutFile(const std::filesystem::path& file, std::unique_ptr<char[]>& text, std::size_t& bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return LayoutRead::Failed;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size < 0) {
    ::close(fd);
    return LayoutRead::Failed;
  }
  bytes = static_cast<std::size_t>(info.st_size);
  if (bytes > MaxLayoutFileBytes) {
    ::close(fd);
    return LayoutRead::TooBig;
  }
  text = std::make_unique_for_overwrite<char[]>(bytes + 1);  // room for one byte more: its absence is the end
  std::size_t done = 0;
  bool failed = false;
  while (done <= bytes) {
    const ssize_t n = ::read(fd, text.get() + done, bytes + 1 - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    done += static_cast<std::size_t>(n);
    if (done == bytes) break;  // short of the byte more: the end
  }
  ::close(fd);
  return !failed && done == bytes ? LayoutRead::Read : LayoutRead::Failed;
}

}  // namespace

bool BreakCoverCycles(LevelData& level, std::string_view source) {
  if (CoversOnlyUpward(level)) return false;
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
  const auto make = [&] {
    LayoutSax reader(LayoutSax::Root::Level, MaxLayoutJsonDepth, MaxLayoutJsonDepth);
    // A slot is some 65 to 80 bytes of text: one allocation for the list, as a rule.
    reader.Level().lstCD.reserve(std::min(text.size() / 64, MaxLayoutSlots));
    return reader;
  };
  LayoutSax reader = make();
  const bool parsed = ReadJsonEvents(text, reader, make);
  if (reader.TooDeep()) {
    tt::log::Error("layout {}: nested deeper than a layout can be; refused", source);
    return std::nullopt;
  }
  if (!parsed || reader.Invalid()) {
    tt::log::Error("layout {}: not valid JSON; refused", source);
    return std::nullopt;
  }
  if (reader.RootNotObject()) {
    tt::log::Error("layout {}: not a JSON object; refused", source);
    return std::nullopt;
  }
  reader.Faults().Log(source);
  LevelData level = std::move(reader.Level());
  BreakCoverCycles(level, source);
  return level;
}

std::optional<LevelData> LoadLevelData(int32_t layoutNumber) {
  const std::string path = LevelResourcePath(layoutNumber);
  const auto file = tt::res::Find(path, {LevelFileEnding});
  if (!file) {
    tt::log::Error("layout {}: resource {} not found", layoutNumber, path);
    return std::nullopt;
  }
  // The size from the open file, then one read of all of it: the start reads every layout this way.
  std::unique_ptr<char[]> text;
  std::size_t bytes = 0;
  const LayoutRead read = ReadLayoutFile(*file, text, bytes);
  if (read == LayoutRead::TooBig) {
    tt::log::Error("layout {}: {} bytes, more than a layout can be; refused", path, static_cast<long long>(bytes));
    return std::nullopt;
  }
  if (read != LayoutRead::Read) {
    tt::log::Error("layout {}: cannot read {}", layoutNumber, file->string());
    return std::nullopt;
  }
  return ParseLevelData(std::string_view(text.get(), bytes), path);
}

nlohmann::ordered_json ToJson(const CubeData& slot) {
  nlohmann::ordered_json j;
  j["id"] = slot.id;
  j["vc"] = {{"x", slot.vc.x}, {"y", slot.vc.y}, {"z", slot.vc.z}};
  j["layer"] = slot.layer;
  j["ids"] = std::vector<int32_t>(slot.ids.begin(), slot.ids.end());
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
