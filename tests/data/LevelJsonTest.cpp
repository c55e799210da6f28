// Reading layout files: the format, defaults for what is missing, and hostile files that
// must end in a sound layout or a clean refusal.
#include <gtest/gtest.h>

#include <string>

#include "PlayTestUtil.h"
#include "data/LevelJson.h"
#include "support/LogCapture.h"

using namespace playtest;

TEST(LevelJson, ReadsTheFormatAndIgnoresUnknownKeys) {
  auto level = ParseLevelData(R"({"id":7,"typeCount":2,"extra":[1,2],"lstCD":[
      {"id":1,"vc":{"x":-60.0,"y":66,"z":0},"layer":1,"ids":[2],"colour":"red"},
      {"id":2,"vc":{"x":0,"y":0,"z":0},"layer":2,"ids":[]}]})",
                              "test");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 7);
  EXPECT_EQ(level->typeCount, 2);
  ASSERT_EQ(level->lstCD.size(), 2u);
  EXPECT_EQ(level->lstCD[0].vc, (CubeData::Vector3{-60, 66, 0}));
  EXPECT_EQ(level->lstCD[0].ids, (std::vector<int32_t>{2}));
  EXPECT_EQ(level->lstCD[1].layer, 2);
}

TEST(LevelJson, RoundTripsThroughTheWriter) {
  LevelData level = FlatLayout(6, 2);
  level.lstCD[0].ids = {3, 4};
  level.lstCD[2].layer = 2;
  auto back = ParseLevelData(ToJson(level).dump(), "round trip");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, level);

  LevelUseData use{12, 4, level.lstCD};
  JsonReadFaults faults;
  EXPECT_EQ(LevelUseDataFromJson(nlohmann::json::parse(ToJson(use).dump()), faults), use);
  EXPECT_EQ(faults.count, 0);
}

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
    for (const auto& s : level->lstCD) {
      EXPECT_LE(std::abs(s.vc.x), MaxLayoutCoordinate);
      EXPECT_LE(s.ids.size(), MaxCoverIds);
    }
  }
  EXPECT_FALSE(log.Warnings().empty()) << "a hostile file is always reported";
}

static std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLayout,
    testing::Values(
        HostileCase{"empty", "", true, 0}, HostileCase{"not json", "{\"id\":", true, 0},
        HostileCase{"array", "[1,2,3]", true, 0}, HostileCase{"number", "42", true, 0},
        HostileCase{"deep", Repeat("[", 100000) + Repeat("]", 100000), true, 0},
        HostileCase{"deep in a slot", R"({"lstCD":[{"ids":)" + Repeat("[", 50) + Repeat("]", 50) + "}]}", true, 0},
        HostileCase{"huge numbers",
                    R"({"id":1e300,"typeCount":99999999999999999999,"lstCD":[{"id":-99999999999,"vc":{"x":1e30,"y":-1e300,"z":"high"},"layer":3.5,"ids":[1e40,2.5,"x",3]}]})",
                    false, 1},
        HostileCase{"wrong types",
                    R"({"id":"one","typeCount":true,"lstCD":{"a":1}})", false, 0},
        HostileCase{"slots of wrong type", R"({"typeCount":1,"lstCD":[1,"two",null,[],{"id":4}]})", false, 1},
        HostileCase{"vc not an object", R"({"typeCount":1,"lstCD":[{"id":1,"vc":[1,2,3],"ids":"none"}]})", false, 1},
        HostileCase{"too many slots", "{\"typeCount\":1,\"lstCD\":[" + Repeat("{\"id\":1},", 1500) + "{\"id\":1}]}",
                    false, MaxLayoutSlots},
        HostileCase{"too many ids", "{\"lstCD\":[{\"id\":1,\"ids\":[" + Repeat("7,", 3000) + "7]}]}", false, 1},
        HostileCase{"self cover", R"({"typeCount":1,"lstCD":[{"id":1,"ids":[1]},{"id":2},{"id":3}]})", false, 3},
        HostileCase{"cover cycle", R"({"typeCount":1,"lstCD":[{"id":1,"ids":[2]},{"id":2,"ids":[3]},{"id":3,"ids":[1]}]})",
                    false, 3},
        HostileCase{"too large", "{\"lstCD\":[" + Repeat(" ", MaxLayoutFileBytes) + "]}", true, 0}),
    [](const testing::TestParamInfo<HostileCase>& info) {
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
  EXPECT_EQ(s.layer, 0) << "a fraction is no integer";
  EXPECT_EQ(s.ids, (std::vector<int32_t>{INT32_MAX, 3}));
}

TEST(LevelJson, MissingKeysDefault) {
  auto level = ParseLevelData(R"({"lstCD":[{}]})", "bare");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 0);
  EXPECT_EQ(level->typeCount, 0);
  ASSERT_EQ(level->lstCD.size(), 1u);
  EXPECT_EQ(level->lstCD[0], CubeData{});
  auto empty = ParseLevelData("{}", "empty object");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->lstCD.empty());
}

TEST(LevelJson, CoverCyclesAreBrokenToUpwardCovering) {
  auto cycle = ParseLevelData(R"({"lstCD":[{"id":1,"ids":[2,3]},{"id":2,"ids":[3,1]},{"id":3,"ids":[1,3]}]})", "c");
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->lstCD[0].ids, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(cycle->lstCD[1].ids, (std::vector<int32_t>{3}));
  EXPECT_TRUE(cycle->lstCD[2].ids.empty());
  // Without a cycle, a reference to an earlier slot is left as written.
  auto odd = ParseLevelData(R"({"lstCD":[{"id":1},{"id":2,"ids":[1]}]})", "odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->lstCD[1].ids, (std::vector<int32_t>{1}));
}

// Repeated references to an id that many slots share: the cycle check takes each slot's
// references once, so a file near the size bound (1000 slots, each listing the shared id
// 1000 times) is read with a million covering edges at most, not a billion. What it drops
// is as before: every reference to an id whose first slot does not lie later.
TEST(LevelJson, RepeatedReferencesToASharedIdAreCheckedOnce) {
  std::string slot = "{\"ids\":[" + Repeat("0,", MaxCoverIds - 1) + "0]}";
  std::string text = "{\"typeCount\":1,\"lstCD\":[" + Repeat(slot + ",", MaxLayoutSlots - 1) + slot + "]}";
  ASSERT_LT(text.size(), MaxLayoutFileBytes);
  LogCapture log;
  auto level = ParseLevelData(text, "shared id");
  ASSERT_TRUE(level);
  ASSERT_EQ(level->lstCD.size(), MaxLayoutSlots);
  for (const auto& s : level->lstCD) EXPECT_TRUE(s.ids.empty());
  EXPECT_TRUE(log.Has("1000000", spdlog::level::warn)) << "the warning counts the dropped references";

  auto mixed = ParseLevelData(
      R"({"lstCD":[{"id":5,"ids":[5,5,6]},{"id":6,"ids":[5]},{"id":5,"ids":[6,6]},{"id":7,"ids":[8,8]},{"id":8}]})",
      "mixed");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->lstCD[0].ids, (std::vector<int32_t>{6}));
  EXPECT_TRUE(mixed->lstCD[1].ids.empty());
  EXPECT_TRUE(mixed->lstCD[2].ids.empty());
  EXPECT_EQ(mixed->lstCD[3].ids, (std::vector<int32_t>{8, 8})) << "a later slot's repeats are kept as written";
}
