// Reading layout files: the format, defaults for what is missing, hostile files that must
// end in a sound layout or a clean refusal, and the one-pass reader giving what a JSON tree
// of the same text gives.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "PlayTestUtil.h"
#include "data/LevelJson.h"
#include "data/LevelManager.h"
#include "platform/res/ResourceRoot.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace playtest;

// Checks ParseLevelData in three ways: against layouts written out by hand, against the bounds
// that a damaged or oversized text must end within, and against a second reading that builds a
// whole JSON tree first. ReadInOnePass and ReadThroughATree each give a Reading, a layout with its
// warnings, and ExpectSameReading compares the two down to float bits and log text. A LogCapture
// has to exist before the read whose lines it checks. The last test reads through LoadLevelData
// and moves the resource root, which it puts back at the end.
TEST(LevelJson, ReadsTheFormatAndIgnoresUnknownKeys) {
  auto level = ParseLevelData(R"({"id":7,"typeCount":2,"extra":[1,2],"lstCD":[
      {"id":1,"vc":{"x":-60.0,"y":66,"z":0},"layer":1,"ids":[2],"colour":"red"},
      {"id":2,"vc":{"x":0,"y":0,"z":0},"layer":2,"ids":[]}]})",
                              "test");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 7);
  EXPECT_EQ(level->typeCount, 2);
  ASSERT_EQ(level->lstCD.size(), 2u);
  // The text writes x as -60.0 and y as 66; a coordinate may be spelled either way.
  EXPECT_EQ(level->lstCD[0].vc, (CubeData::Vector3{-60, 66, 0}));
  EXPECT_EQ(level->lstCD[0].ids, (std::vector<int32_t>{2}));
  EXPECT_EQ(level->lstCD[1].layer, 2);
}

TEST(LevelJson, RoundTripsThroughTheWriter) {
  LevelData level = FlatLayout(6, 2);
  level.lstCD[0].ids = {3, 4};
  level.lstCD[2].layer = 2;
  // Going through dump and a fresh parse checks the written text itself, not just the JSON tree in
  // memory.
  auto back = ParseLevelData(ToJson(level).dump(), "round trip");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, level);

  LevelUseData use{12, 4, level.lstCD};
  JsonReadFaults faults;
  EXPECT_EQ(LevelUseDataFromJson(nlohmann::json::parse(ToJson(use).dump()), faults), use);
  // Equal values are not enough here: a faulty field could fall back to a default that happens to
  // match, and the fault count would show it.
  EXPECT_EQ(faults.count, 0);
}

// One text with its expected end. slots is compared when the text is read; a refused case gives 0
// there, which is not looked at.
struct HostileCase {
  const char* name;
  std::string text;
  bool refused;
  std::size_t slots;  // when read
};

class HostileLayout : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileLayout, EndsSoundlyWithALogLine) {
  const HostileCase& c = GetParam();
  LogCapture log;
  auto level = ParseLevelData(c.text, c.name);
  EXPECT_EQ(!level.has_value(), c.refused);
  if (level) {
    EXPECT_EQ(level->lstCD.size(), c.slots);
    // These bounds hold for what remains of a layout after repair, so code that uses it can rely
    // on them whatever the file said.
    for (const auto& s : level->lstCD) {
      EXPECT_LE(std::abs(s.vc.x), MaxLayoutCoordinate);
      EXPECT_LE(s.ids.size(), MaxCoverIds);
    }
  }
  EXPECT_FALSE(log.Warnings().empty()) << "a hostile file is always reported";
}

// Doubles the text instead of appending it n times: the cases are built when the test
// binary starts, in every test's process, and one of them is megabytes long.
static std::string Repeat(const std::string& s, std::size_t n) {
  // For "7," and n = 5 the total is 10: the text grows from 2 to 4 to 8 characters, and the last
  // append adds 2 more. s must not be empty, because doubling nothing would never pass the total.
  const std::size_t total = s.size() * n;
  std::string out;
  out.reserve(total);
  if (n == 0) return out;
  out = s;
  while (out.size() * 2 <= total) out += out;
  // Appends the start of out to itself. The length so far is a whole number of copies of s, so the
  // pattern goes on without a break, and the reserve above has already made the room.
  out.append(out, 0, total - out.size());
  return out;
}

// A text that is no JSON object, nests too deeply or is too large is refused as a whole, while a
// fault inside a sound object costs just the value concerned. Of the five elements in "slots of
// wrong type" one is an object, so one slot remains. 1501 slots are cut to MaxLayoutSlots. In the
// self cover and cover cycle cases all three slots stay, since it is the references that are
// dropped. The "too large" text is valid JSON padded with spaces, so its size alone refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLayout,
    testing::Values(
        HostileCase{"empty", "", true, 0}, HostileCase{"not json", "{\"id\":", true, 0},
        HostileCase{"array", "[1,2,3]", true, 0}, HostileCase{"number", "42", true, 0},
        HostileCase{"deep", Repeat("[", 100000) + Repeat("]", 100000), true, 0},
        HostileCase{"deep in a slot", R"({"lstCD":[{"ids":)" + Repeat("[", 50) + Repeat("]", 50) + "}]}", true, 0},
        HostileCase{
            "huge numbers",
            R"({"id":1e300,"typeCount":99999999999999999999,"lstCD":[{"id":-99999999999,"vc":{"x":1e30,"y":-1e300,"z":"high"},"layer":3.5,"ids":[1e40,2.5,"x",3]}]})",
            false, 1},
        HostileCase{"wrong types", R"({"id":"one","typeCount":true,"lstCD":{"a":1}})", false, 0},
        HostileCase{"slots of wrong type", R"({"typeCount":1,"lstCD":[1,"two",null,[],{"id":4}]})", false, 1},
        HostileCase{"vc not an object", R"({"typeCount":1,"lstCD":[{"id":1,"vc":[1,2,3],"ids":"none"}]})", false, 1},
        HostileCase{"too many slots", "{\"typeCount\":1,\"lstCD\":[" + Repeat("{\"id\":1},", 1500) + "{\"id\":1}]}",
                    false, MaxLayoutSlots},
        HostileCase{"too many ids", "{\"lstCD\":[{\"id\":1,\"ids\":[" + Repeat("7,", 3000) + "7]}]}", false, 1},
        HostileCase{"too many slots as the game writes them",
                    "{\"typeCount\":1,\"lstCD\":[" +
                        Repeat("{\"id\":1,\"vc\":{\"x\":1.0,\"y\":2.0,\"z\":0.0},\"layer\":1,\"ids\":[2]},", 1200) +
                        "{\"id\":1}]}",
                    false, MaxLayoutSlots},
        HostileCase{"self cover", R"({"typeCount":1,"lstCD":[{"id":1,"ids":[1]},{"id":2},{"id":3}]})", false, 3},
        HostileCase{"cover cycle",
                    R"({"typeCount":1,"lstCD":[{"id":1,"ids":[2]},{"id":2,"ids":[3]},{"id":3,"ids":[1]}]})", false, 3},
        HostileCase{"too large", "{\"lstCD\":[" + Repeat(" ", MaxLayoutFileBytes) + "]}", true, 0}),
    [](const testing::TestParamInfo<HostileCase>& info) {
      // GoogleTest takes letters, digits and underscores in a parameter name, so "deep in a slot"
      // becomes "deep_in_a_slot". The names must stay different from each other after this change.
      // The cast is needed because isalnum is undefined for a negative char.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(LevelJson, HostileValuesAreBounded) {
  auto level = ParseLevelData(
      R"({"id":1e300,"typeCount":99999999999999999999,"lstCD":[{"id":-99999999999,"vc":{"x":1e30,"y":-1e300,"z":"high"},"layer":3.5,"ids":[1e40,2.5,"x",3]}]})",
      "huge");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, INT32_MAX) << "a whole number out of range is bounded";
  EXPECT_EQ(level->typeCount, INT32_MAX);
  const CubeData& s = level->lstCD[0];
  EXPECT_EQ(s.id, INT32_MIN);
  EXPECT_EQ(s.vc.x, MaxLayoutCoordinate);
  EXPECT_EQ(s.vc.y, -MaxLayoutCoordinate);
  EXPECT_EQ(s.vc.z, 0) << "a text is no number";
  // A fraction is not rounded: 3.5 in a field gives the default 0, not 3 or 4.
  EXPECT_EQ(s.layer, 0) << "a fraction is no integer";
  // In a list a bad element is left out and not replaced by 0: 1e40 is a whole number and is
  // bounded, 2.5 and "x" go, and 3 moves up to second place.
  EXPECT_EQ(s.ids, (std::vector<int32_t>{INT32_MAX, 3}));
}

TEST(LevelJson, MissingKeysDefault) {
  auto level = ParseLevelData(R"({"lstCD":[{}]})", "bare");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 0);
  EXPECT_EQ(level->typeCount, 0);
  ASSERT_EQ(level->lstCD.size(), 1u);
  // An empty object still counts as a slot, with each field at its default; it is not skipped as a
  // number or a text in the list would be.
  EXPECT_EQ(level->lstCD[0], CubeData{});
  auto empty = ParseLevelData("{}", "empty object");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->lstCD.empty());
}

TEST(LevelJson, CoverCyclesAreBrokenToUpwardCovering) {
  auto cycle = ParseLevelData(R"({"lstCD":[{"id":1,"ids":[2,3]},{"id":2,"ids":[3,1]},{"id":3,"ids":[1,3]}]})", "c");
  ASSERT_TRUE(cycle);
  // Once there is a cycle, a reference stays if its target lies later in the list. Slot 1 keeps 2
  // and 3, slot 2 keeps 3 and loses 1, and slot 3 loses both 1 and itself. References that point
  // forward alone cannot form a cycle.
  EXPECT_EQ(cycle->lstCD[0].ids, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(cycle->lstCD[1].ids, (std::vector<int32_t>{3}));
  EXPECT_TRUE(cycle->lstCD[2].ids.empty());
  // Without a cycle, a reference to an earlier slot is left as written.
  auto odd = ParseLevelData(R"({"lstCD":[{"id":1},{"id":2,"ids":[1]}]})", "odd");
  ASSERT_TRUE(odd);
  // Slot 2 points back to slot 1, which the rule for cycles would have dropped. With no cycle in
  // the layout that rule is not applied.
  EXPECT_EQ(odd->lstCD[1].ids, (std::vector<int32_t>{1}));
}

// Repeated references to an id that many slots share: the cycle check takes each slot's
// references once, so a file near the size bound (1000 slots, each listing the shared id
// 1000 times) is read with a million covering edges at most, not a billion. What it drops
// is as before: every reference to an id whose first slot does not lie later.
TEST(LevelJson, RepeatedReferencesToASharedIdAreCheckedOnce) {
  // The slots have no id key, so each has id 0 and each reference names that shared id.
  std::string slot = "{\"ids\":[" + Repeat("0,", MaxCoverIds - 1) + "0]}";
  std::string text = "{\"typeCount\":1,\"lstCD\":[" + Repeat(slot + ",", MaxLayoutSlots - 1) + slot + "]}";
  // Past the size bound the text would be refused before any cycle check, and the test would no
  // longer reach what it is for.
  ASSERT_LT(text.size(), MaxLayoutFileBytes);
  LogCapture log;
  auto level = ParseLevelData(text, "shared id");
  ASSERT_TRUE(level);
  ASSERT_EQ(level->lstCD.size(), MaxLayoutSlots);
  // Id 0 belongs first to slot 0, and no slot has slot 0 after it, so all 1000 times 1000
  // references go.
  for (const auto& s : level->lstCD) EXPECT_TRUE(s.ids.empty());
  EXPECT_TRUE(log.Has("1000000", spdlog::level::warn)) << "the warning counts the dropped references";

  auto mixed = ParseLevelData(
      R"({"lstCD":[{"id":5,"ids":[5,5,6]},{"id":6,"ids":[5]},{"id":5,"ids":[6,6]},{"id":7,"ids":[8,8]},{"id":8}]})",
      "mixed");
  ASSERT_TRUE(mixed);
  // Id 5 lies first at index 0 and id 6 at index 1. Index 0 therefore loses both its 5s and keeps
  // 6, index 1 loses 5, and index 2 loses both its 6s because index 1 is earlier. Id 8 lies at
  // index 4, after index 3, so both references to it stay.
  EXPECT_EQ(mixed->lstCD[0].ids, (std::vector<int32_t>{6}));
  EXPECT_TRUE(mixed->lstCD[1].ids.empty());
  EXPECT_TRUE(mixed->lstCD[2].ids.empty());
  EXPECT_EQ(mixed->lstCD[3].ids, (std::vector<int32_t>{8, 8})) << "a later slot's repeats are kept as written";
}

namespace {

std::string ShippedText(int k) {
  // Gives an empty string when the layout is not found. The file is read in binary mode so that
  // the text has the same bytes, line ends included, on any platform.
  const auto path = tt::res::Find(LevelResourcePath(k), {LevelFileEnding});
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Equal down to the bits of the floats (-0 and 0 differ in the saved table's text).
bool SameBits(const std::optional<LevelData>& a, const std::optional<LevelData>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // The sizes are compared first because the loop below uses one index for both lists.
  if (a->id != b->id || a->typeCount != b->typeCount || a->lstCD.size() != b->lstCD.size()) return false;
  for (std::size_t i = 0; i < a->lstCD.size(); ++i) {
    const CubeData &x = a->lstCD[i], &y = b->lstCD[i];
    if (x.id != y.id || x.layer != y.layer || x.ids != y.ids) return false;
    for (auto [u, v] : {std::pair{x.vc.x, y.vc.x}, {x.vc.y, y.vc.y}, {x.vc.z, y.vc.z}})
      if (std::bit_cast<uint32_t>(u) != std::bit_cast<uint32_t>(v)) return false;
  }
  return true;
}

// What one way of reading gives: no level for a refusal, otherwise the level and its warnings in
// the order they were logged.
struct Reading {
  std::optional<LevelData> level;
  std::vector<std::string> warnings;  // of a layout read, not of a refusal
};

Reading ReadInOnePass(std::string_view text) {
  LogCapture log(spdlog::level::warn);
  Reading r{ParseLevelData(text, "t"), {}};
  // Warnings are kept for a layout that was read. For a refusal they stay empty, as in the tree
  // reading, so the two need not word a refusal alike.
  if (r.level) r.warnings = log.Warnings();
  return r;
}

// The same text parsed into a JSON tree first, then taken apart: for texts no deeper than
// a layout may be.
Reading ReadThroughATree(std::string_view text) {
  LogCapture log(spdlog::level::warn);
  // The tree parser has no size bound of its own, so the bound is applied here; otherwise an
  // oversized text would be read on this side and refused on the other.
  if (text.size() > MaxLayoutFileBytes) return {};
  // The last argument turns exceptions off: bad JSON gives a discarded value, which is not an
  // object, so the check below catches both broken text and a wrong top level.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return {};
  JsonReadFaults faults;
  Reading r{LevelDataFromJson(j, faults), {}};
  // The field faults are logged before the cycles are broken. The warnings are later compared as
  // ordered lists, so swapping these two steps would make a layout with both kinds of fault look
  // different.
  faults.Log("t");
  BreakCoverCycles(*r.level, "t");
  r.warnings = log.Warnings();
  return r;
}

void ExpectSameReading(std::string_view text) {
  const Reading pass = ReadInOnePass(text), tree = ReadThroughATree(text);
  EXPECT_TRUE(SameBits(pass.level, tree.level));
  EXPECT_EQ(pass.warnings, tree.warnings) << "the same faults, counted and named alike";
}

TEST(LevelJson, EveryShippedLayoutReadsCleanlyAsItsJsonTreeReads) {
  for (int k = 1; k <= LayoutCount; ++k) {
    SCOPED_TRACE(k);
    const std::string text = ShippedText(k);
    ASSERT_FALSE(text.empty());
    const Reading pass = ReadInOnePass(text);
    ASSERT_TRUE(pass.level);
    // A shipped layout may not rely on any repair, even one that would give the right result.
    EXPECT_TRUE(pass.warnings.empty());
    EXPECT_TRUE(SameBits(pass.level, ReadThroughATree(text).level));
    // Also reads the layout through its resource, so that loading by number and parsing the text
    // give the same slots.
    EXPECT_TRUE(SameBits(pass.level, LoadLevelData(k)));
  }
}

TEST(LevelJson, UnusualTextsReadAsTheirJsonTreeReads) {
  // The list mixes texts that are read cleanly, read with repairs or refused. Some sit on either
  // side of a change: id lists of 32 and 33 elements, coordinates of 100000.0 and 100000.1, and
  // numbers with and without a leading zero. No text here may nest deeper than a layout is allowed
  // to, because the tree reading does not check depth.
  const std::vector<std::string> texts = {
      R"({"id":1,"typeCount":1,"lstCD":[{"id":1,"vc":{"x":-0.0,"y":-0,"z":0.1},"layer":1,"ids":[]}]})",
      R"({ "lstCD" : [ { "ids" : [ 3 , 2 ] , "vc" : { "z" : 1e2 , "x" : 1.5E-3 } , "id" : 1 } ] , "id" : 7 })",
      R"({"id":1.0,"typeCount":1,"lstCD":[]})",
      R"({"id":3000000000,"lstCD":[]})",
      R"({"id":1,"id":2})",
      R"({"id":"one","id":2,"typeCount":3,"typeCount":[4]})",
      R"({"lstCD":[{"id":1}],"lstCD":[{"id":2},{"id":3}]})",
      R"({"lstCD":[{"vc":{"x":1,"x":"far"},"vc":{"y":2},"ids":[1],"ids":"none"}]})",
      R"({"id":1,"other":{"a":[1,2]}})",
      R"({"id":null,"lstCD":null})",
      R"({"i\u0064":4})",
      R"({"id":01})",
      R"({"id":1} x)",
      R"({"id":-})",
      R"({"lstCD":[{"vc":{"x":100001.0}}]})",
      R"({"lstCD":[{"vc":{"x":0.30000000000000004441,"y":123456789.125,"z":-99999.99999}}]})",
      R"({"lstCD":[{"id":2,"ids":[1]},{"id":1,"ids":[2]}]})",
      R"({"lstCD":[{"id":1,"ids":[1]}]})",
      R"({"lstCD":[{"ids":"no","id":"one","vc":{"z":true,"x":[]}}],"typeCount":"two"})",
      R"({"lstCD":[1,{"layer":2.5},[{"id":"x"}],{"ids":[null,{},"7",7]}]})",
      "\xEF\xBB\xBF{\"id\":5}",
      "{\"id\":6,\"n\xC3\xA9\":\"\x01\"}\t\r\n",
      "{\"id\":7,\"typeCount\":123456789012345678,\"lstCD\":[{\"vc\":{\"x\":-1234.567890123456}}]}",
      R"({"lstCD":[{"id":1,"vc":{"x":-0.0,"y":1.50,"z":99999.5},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":123456.5,"y":0.000001,"z":0.0000001},"layer":1,"ids":[2,3]}]})",
      R"({"lstCD":[{"id":-2147483648,"vc":{"x":1.0,"y":2.0,"z":3},"layer":2147483647,"ids":[-1]}]})",
      R"({"lstCD":[{"id":2147483648,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":00.5,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.5e1,"y":2.0,"z":3.0},"layer":1,"ids":[1.0]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":-100000.0,"y":100000.0,"z":100000.1},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1e400}}]})",
      // Slots in the game's own spelling, with values at the edges of what reads cleanly.
      R"({"lstCD":[{"id":-0,"vc":{"x":-0,"y":-0.0,"z":0},"layer":-5,"ids":[-0,0,999999999]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[1,]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[],"id":2}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[]},{"id":1,"vc":{"x":1.0,"y":2.0}}]})",
      R"({"lstCD":[{"id":9999999999,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":-99999999999999999999,"ids":[4294967297]}]})",
      R"({"lstCD":[{"id":1000000000,"vc":{"x":100000,"y":-100000.00,"z":12345678901.5},"layer":01,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33]}]})",
      R"([1,2,3])",
      R"({})",
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ExpectSameReading(text);
  }
}

TEST(LevelJson, DamagedCopiesOfALayoutReadAsTheirJsonTreeReads) {
  const std::string original = ShippedText(1);
  // The seed is fixed, so a text that fails comes up again at the same step of the next run.
  std::mt19937 random(1234);
  const std::string alphabet = "{}[]:,\" -.0123456789eExyzid\n";
  int read = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      // The modulus needs a text that is not empty. At most three edits of up to four characters
      // each are erased, so a layout longer than 12 characters always leaves some.
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + random() % 4); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    const Reading pass = ReadInOnePass(text), tree = ReadThroughATree(text);
    ASSERT_TRUE(SameBits(pass.level, tree.level)) << text;
    // A repair can give the right layout and still count or name its faults wrongly, so the
    // warnings are compared as well. ASSERT stops at the first difference instead of printing
    // thousands of long texts.
    ASSERT_EQ(pass.warnings, tree.warnings) << text;
    read += pass.level.has_value();
    refused += !pass.level.has_value();
  }
  // The edits reach both readings and refusals.
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}

LevelData Layout(int32_t id, int32_t typeCount, std::vector<CubeData> slots) {
  return {id, typeCount, std::move(slots)};
}
CubeData Slot(int32_t id, CubeData::Vector3 vc, int32_t layer, std::vector<int32_t> ids) {
  return {id, vc, layer, std::move(ids)};
}

// Nested(2) is "[[]]": valid JSON that is nothing but depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The spellings a one-pass reader easily gets wrong, each with the layout it must give.
TEST(LevelJson, ReadsWhatATreeWouldHoldWhateverTheSpelling) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
  // Three ends are told apart: a layout with no fault is read without a warning, a layout with
  // firstFault is read with that fault named first, and neither of the two means a refusal.
  struct Case {
    const char* name;
    std::string text;
    std::optional<LevelData> expected;
    const char* firstFault;  // nullptr: read without a warning
  };
  // In the first case the second "vc" replaces the whole first one, so x is back at 0 and not 1.
  // 0.3E+1 and 30e-1 both count as the integer 3, and 5e-324 is too small for a float and becomes
  // 0. In the long list the "a" takes no place, so MaxCoverIds ones remain. The object around
  // "notes" is one level itself, which is why MaxLayoutJsonDepth - 1 brackets still fit and one
  // more does not.
  const std::vector<Case> cases = {
      {"a repeated key counts as its last value, faults of the earlier ones forgotten",
       R"({"id":1,"id":2,"typeCount":"x","typeCount":3,"lstCD":[{"id":9}],)"
       R"("lstCD":[{"id":1,"vc":{"x":1,"y":"far"},"vc":{"y":2},"ids":[5],"ids":[2,3]}]})",
       Layout(2, 3, {Slot(1, {0, 2, 0}, 0, {2, 3})}), nullptr},
      {"whole numbers written as fractions or with exponents",
       R"({"id":3.0,"typeCount":3e0,"lstCD":[{"id":30e-1,"layer":0.3E+1,"vc":{"x":3e0,"y":-2.5E+1,"z":1e-1},"ids":[4.0,5E0,-0.0]}]})",
       Layout(3, 3, {Slot(3, {3, -25, 0.1f}, 3, {4, 5, 0})}), nullptr},
      {"huge numbers bounded",
       R"({"id":99999999999999999999,"typeCount":-1e300,"lstCD":[{"id":18446744073709551615,)"
       R"("layer":-9223372036854775809,"vc":{"x":1e308,"y":-123456789012345678901234567890,"z":5e-324}}]})",
       Layout(max, min, {Slot(max, {MaxLayoutCoordinate, -MaxLayoutCoordinate, 0}, min, {})}), "\"x\" is out of range"},
      {"keys in another order than the writer's",
       R"({"lstCD":[{"ids":[3,2],"layer":2,"vc":{"z":3,"y":2,"x":1},"id":1}],"typeCount":2,"id":7})",
       Layout(7, 2, {Slot(1, {1, 2, 3}, 2, {3, 2})}), nullptr},
      {"faults named in field order, not text order", R"({"lstCD":[{"ids":"no","id":"one"}],"typeCount":"two"})",
       Layout(0, 0, {Slot(0, {}, 0, {})}), "\"typeCount\" is not a 32-bit integer"},
      {"a list too long is named before its elements' faults",
       "{\"lstCD\":[{\"ids\":[\"a\"," + Repeat("1,", MaxCoverIds) + "1]}]}",
       Layout(0, 0, {Slot(0, {}, 0, std::vector<int32_t>(MaxCoverIds, 1))}), "\"ids\" is too long"},
      {"nesting as deep as a layout may be, in a key the layout does not use",
       "{\"id\":4,\"notes\":" + Nested(MaxLayoutJsonDepth - 1) + "}", Layout(4, 0, {}), nullptr},
      {"nesting deeper than that", "{\"id\":4,\"notes\":" + Nested(MaxLayoutJsonDepth) + "}", std::nullopt, nullptr},
      {"nesting deeper inside a slot", R"({"lstCD":[{"vc":{"x":)" + Nested(MaxLayoutJsonDepth) + "}}]}", std::nullopt,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log(spdlog::level::warn);
    const auto level = ParseLevelData(c.text, "t");
    if (c.expected) {
      ASSERT_TRUE(level);
      EXPECT_EQ(*level, *c.expected);
    } else if (!c.firstFault) {
      EXPECT_FALSE(level);
    }
    if (c.firstFault) {
      // The "(first: " in front matters: the fault may not merely appear in the warning, it has to
      // be the one reported as first.
      EXPECT_TRUE(log.Has(std::string("(first: ") + c.firstFault, spdlog::level::warn))
          << testing::PrintToString(log.Lines());
    } else if (level) {
      EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Lines());
    }
  }
}

TEST(LevelJson, TruncatedFilesAreRefused) {
  const std::string text = ShippedText(1);
  // Keeps the cut lengths below different from each other and text.size() - 2 from wrapping round,
  // and fails plainly when the layout was not found.
  ASSERT_GT(text.size(), 100u);
  // The last cut takes two characters, since a file that ends in a line break would still be valid
  // JSON after losing one.
  for (std::size_t keep : {std::size_t{0}, std::size_t{1}, text.size() / 3, text.size() / 2, text.size() - 2}) {
    SCOPED_TRACE(keep);
    LogCapture log;
    EXPECT_FALSE(ParseLevelData(std::string_view(text).substr(0, keep), "cut"));
    EXPECT_TRUE(log.Has("not valid JSON", spdlog::level::err));
  }
}

// A layout file from disk: read whole when it is one, refused with its line when it is not.
TEST(LevelJson, LayoutFilesAreReadWholeOrRefused) {
  // The resource root is shared by the whole process, so the old one is kept here and set again at
  // the end for the tests that follow.
  const std::filesystem::path previous = tt::res::Root();
  TempDir folder("layout-files");
  const std::filesystem::path data = folder.Path() / "DataFile";
  std::filesystem::create_directories(data / "LEVEL_3.json");  // a folder where a file should be
  // The unnamed stream is closed at the end of the statement, so the text is on disk before
  // LoadLevelData opens the file.
  std::ofstream(data / "LEVEL_1.json", std::ios::binary) << ShippedText(1);
  std::ofstream(data / "LEVEL_2.json", std::ios::binary) << "";
  tt::res::SetRoot(folder.Path());
  {
    LogCapture log;
    // The expected layout is loaded from the real root, then the root goes to the temporary
    // folder, so the same call with the same number reads the copy.
    tt::res::SetRoot(previous);
    const auto shipped = LoadLevelData(1);
    tt::res::SetRoot(folder.Path());
    const auto copy = LoadLevelData(1);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(SameBits(copy, shipped));
    // An empty file is found and opened, then refused as bad JSON. The folder named LEVEL_3.json
    // does not count as a file, so layout 3 is reported as not found, and the two errors stay
    // distinct in the log.
    EXPECT_FALSE(LoadLevelData(2));
    EXPECT_TRUE(log.Has("not valid JSON", spdlog::level::err));
    EXPECT_FALSE(LoadLevelData(3));
    EXPECT_TRUE(log.Has("layout 3: resource DataFile/LEVEL_3 not found", spdlog::level::err))
        << testing::PrintToString(log.Lines());
  }
  tt::res::SetRoot(previous);
}

}  // namespace
