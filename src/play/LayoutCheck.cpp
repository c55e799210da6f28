/*
 * Checks level layouts and gathers each fault as a line of text, so one run can show many
 * problems. Text is parsed, held against the exact format and converted before the layout rules
 * run; a parse or format fault ends the check early, since the later steps would have nothing
 * sound to work on. The folder check sends each numbered file through the text check, then scans
 * the directory for level names that don't belong.
 */
#include "play/LayoutCheck.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/LevelJson.h"
#include "play/BoardGeometry.h"

using nlohmann::json;

namespace {

// The JSON library stores a parsed non-negative integer as unsigned and a negative one as signed,
// so each has its own range test. 2147483647 passes and 2147483648 does not; 1.0 is refused as a
// floating-point number.
bool IsInt32(const json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= 0x7fffffffu;
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX;
  }
  return false;
}

// Works in both directions: a required key that is absent and a key that is not on the list are
// both faults, so a misspelt key gives two lines.
void CheckKeys(const json& obj, const std::vector<std::string>& keys, const std::string& where,
               std::vector<std::string>& faults) {
  for (const auto& key : keys)
    if (!obj.contains(key)) faults.push_back(where + ": key \"" + key + "\" missing");
  for (const auto& [key, value] : obj.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      faults.push_back(where + ": unknown key \"" + key + "\"");
}

// Goes on after a fault wherever it can, and leaves a branch only when its value has the wrong
// type to look into.
void CheckFormat(const json& j, std::vector<std::string>& faults) {
  if (!j.is_object()) {
    faults.push_back("not a JSON object");
    return;
  }
  CheckKeys(j, {"id", "typeCount", "lstCD"}, "layout", faults);
  if (j.contains("id") && !IsInt32(j["id"])) faults.push_back("layout: \"id\" is not a 32-bit integer");
  if (j.contains("typeCount") && !IsInt32(j["typeCount"]))
    faults.push_back("layout: \"typeCount\" is not a 32-bit integer");
  if (!j.contains("lstCD")) return;
  if (!j["lstCD"].is_array()) {
    faults.push_back("layout: \"lstCD\" is not an array");
    return;
  }
  std::size_t i = 0;
  for (const json& slot : j["lstCD"]) {
    // Names the slot by its position, counted from 0, because its id may be missing or malformed
    // at this stage. CheckLayout names slots by id instead.
    std::string where = "slot #" + std::to_string(i++);
    if (!slot.is_object()) {
      faults.push_back(where + ": not an object");
      continue;
    }
    CheckKeys(slot, {"id", "vc", "layer", "ids"}, where, faults);
    if (slot.contains("id") && !IsInt32(slot["id"])) faults.push_back(where + ": \"id\" is not a 32-bit integer");
    if (slot.contains("layer") && !IsInt32(slot["layer"]))
      faults.push_back(where + ": \"layer\" is not a 32-bit integer");
    if (slot.contains("vc")) {
      const json& vc = slot["vc"];
      if (!vc.is_object()) {
        faults.push_back(where + ": \"vc\" is not an object");
      } else {
        CheckKeys(vc, {"x", "y", "z"}, where + " vc", faults);
        for (const char* axis : {"x", "y", "z"})
          if (vc.contains(axis) && !vc[axis].is_number())
            faults.push_back(where + ": \"vc\"." + axis + " is not a number");
      }
    }
    if (slot.contains("ids")) {
      if (!slot["ids"].is_array()) {
        faults.push_back(where + ": \"ids\" is not an array");
      } else {
        for (const json& id : slot["ids"])
          if (!IsInt32(id)) faults.push_back(where + ": an entry of \"ids\" is not a 32-bit integer");
      }
    }
  }
}

}  // namespace

// Tests the counts first, then the order of neighbouring slots, then each slot's covers against
// the real overlaps. No fault ends the check, so one mistake can appear in several lines.
std::vector<std::string> CheckLayout(const LevelData& level, int expectedId) {
  std::vector<std::string> faults;
  const auto& slots = level.lstCD;
  const std::size_t n = slots.size();
  auto slotName = [&](std::size_t i) { return "slot " + std::to_string(slots[i].id); };

  if (expectedId != 0 && level.id != expectedId)
    faults.push_back("\"id\" is " + std::to_string(level.id) + ", the file is layout " + std::to_string(expectedId));
  if (n == 0) faults.push_back("no slots");
  if (n % 3 != 0) faults.push_back(std::to_string(n) + " slots, not a multiple of 3");
  if (n > MaxLayoutSlots) faults.push_back(std::to_string(n) + " slots, more than " + std::to_string(MaxLayoutSlots));
  if (level.typeCount < 1 || level.typeCount > MaxTypeCount)
    faults.push_back("\"typeCount\" " + std::to_string(level.typeCount) + " is not within 1 to " +
                     std::to_string(MaxTypeCount));
  // Each kind needs at least one set of three, so 10 kinds need 30 slots. The product is taken in
  // 64 bits because a very large typeCount would overflow 32.
  if (static_cast<int64_t>(level.typeCount) * 3 > static_cast<int64_t>(n))
    faults.push_back("\"typeCount\" " + std::to_string(level.typeCount) + " is more than a third of " +
                     std::to_string(n) + " slots");

  std::vector<std::size_t> positionOf;  // by id, when ids are ascending
  for (std::size_t i = 1; i < n; ++i) {
    // Comparing neighbours is enough to prove the whole list ascending, and the equal case catches
    // duplicate ids.
    if (slots[i].id <= slots[i - 1].id)
      faults.push_back(slotName(i) + " follows slot " + std::to_string(slots[i - 1].id) + ": ids not ascending");
    // Equal layers may follow each other; only a step down is a fault.
    if (slots[i].layer < slots[i - 1].layer)
      faults.push_back(slotName(i) + " on layer " + std::to_string(slots[i].layer) + " follows a slot on layer " +
                       std::to_string(slots[i - 1].layer) + ": lower layers must come first");
  }

  // Gives the position of the first slot with the id, or nothing when no slot has it. It searches
  // the whole list, so it also works when the ids are out of order.
  auto find = [&](int32_t id) -> std::optional<std::size_t> {
    for (std::size_t j = 0; j < n; ++j)
      if (slots[j].id == id) return j;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const CubeData& s = slots[i];
    if (!BoardGeometry::FitsCardArea(s.vc))
      faults.push_back(slotName(i) + " at (" + std::to_string(s.vc.x) + ", " + std::to_string(s.vc.y) +
                       ") reaches outside the card area");
    // Collects the listed covers for two uses: finding repeats here, and finding overlaps that are
    // not listed in the loop below. An id goes in before its other tests, so a cover that fails
    // one of them is not reported as unlisted too.
    std::set<int32_t> seen;
    for (int32_t over : s.ids) {
      if (!seen.insert(over).second) {
        faults.push_back(slotName(i) + ": cover id " + std::to_string(over) + " listed twice");
        continue;
      }
      auto j = find(over);
      if (!j) {
        faults.push_back(slotName(i) + ": cover id " + std::to_string(over) + " names no slot");
        continue;
      }
      // Also catches a slot that lists itself, where the two positions are equal.
      if (*j <= i) {
        faults.push_back(slotName(i) + ": cover id " + std::to_string(over) + " does not lie later in the list");
        continue;
      }
      // This test and the next are independent, so one cover can fail both.
      if (slots[*j].layer <= s.layer)
        faults.push_back(slotName(i) + ": cover id " + std::to_string(over) + " is not on a higher layer");
      if (!BoardGeometry::TilesOverlap(s.vc, slots[*j].vc))
        faults.push_back(slotName(i) + ": cover id " + std::to_string(over) + " does not overlap it");
    }
    // Looks only at later slots, so each pair is visited once.
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!BoardGeometry::TilesOverlap(s.vc, slots[j].vc)) continue;
      // A later slot on a lower layer matches neither branch; the layer order test above has
      // already reported that list.
      if (slots[j].layer == s.layer) {
        faults.push_back(slotName(i) + " and slot " + std::to_string(slots[j].id) + " overlap on one layer");
      } else if (slots[j].layer > s.layer && !seen.count(slots[j].id)) {
        faults.push_back(slotName(i) + " is overlapped by slot " + std::to_string(slots[j].id) +
                         ", which \"ids\" does not list");
      }
    }
  }
  return faults;
}

std::vector<std::string> CheckLayoutText(std::string_view text, int expectedId) {
  std::vector<std::string> faults;
  // With exceptions turned off, bad text comes back as a discarded value, which the next line
  // tests.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return {"not valid JSON"};
  CheckFormat(j, faults);
  // The conversion is reached only by text with the exact keys and types.
  if (!faults.empty()) return faults;
  JsonReadFaults readFaults;
  LevelData level = LevelDataFromJson(j, readFaults);
  // A value the reader could not take is added as a fault, with only the first one quoted, and the
  // layout rules still run on the result.
  if (readFaults.count > 0) faults.push_back("unreadable value: " + readFaults.first);
  auto more = CheckLayout(level, expectedId);
  faults.insert(faults.end(), more.begin(), more.end());
  return faults;
}

std::vector<std::string> CheckLayoutFolder(const std::filesystem::path& folder, int count) {
  std::vector<std::string> faults;
  std::error_code ec;
  // The overload with an error code returns false for a path that is absent or unreadable, where
  // the other one could throw.
  if (!std::filesystem::is_directory(folder, ec)) return {folder.string() + ": not a folder"};
  for (int k = 1; k <= count; ++k) {
    std::string name = "LEVEL_" + std::to_string(k) + std::string(LevelFileEnding);
    // Binary mode hands the bytes to the check unchanged.
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) {
      faults.push_back(name + ": missing");
      continue;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    // The number from the file name goes along as the expected id, so LEVEL_5 holding the layout
    // with id 6 is reported.
    for (const auto& f : CheckLayoutText(buf.str(), k)) faults.push_back(name + ": " + f);
  }
  // If the folder can't be opened, the error code form gives an end iterator and the loop does
  // nothing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("LEVEL_", 0) != 0) continue;
    // The first 6 characters are the "LEVEL_" matched above, so the stem is long enough for the
    // cut; "LEVEL_.json" leaves an empty number.
    std::string number = entry.path().stem().string().substr(6);
    // The order of the tests matters: the number is known to be non-empty, all digits and at most
    // 4 long before stoi sees it, so stoi can't throw. With a count of 135, LEVEL_007.json fails
    // on its leading zero and LEVEL_136.json on the count.
    bool known = entry.path().extension() == LevelFileEnding && !number.empty() &&
                 std::all_of(number.begin(), number.end(), ::isdigit) && number[0] != '0' && number.size() <= 4 &&
                 std::stoi(number) <= count;
    if (!known) faults.push_back(name + ": not one of the layouts LEVEL_1 to LEVEL_" + std::to_string(count));
  }
  return faults;
}
