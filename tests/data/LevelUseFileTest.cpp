// LevelUseData.txt's JSON form.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "data/LevelUseFile.h"

namespace {

LevelUseTable OddTable() {
  CubeData a;
  a.id = -3;
  a.vc = {-0.0f, 0.1f, 1e-30f};
  a.layer = std::numeric_limits<int32_t>::min();
  a.ids = {1, std::numeric_limits<int32_t>::max(), -1};
  CubeData b;
  b.vc = {99999.99f, -123.456f, std::nextafter(1.0f, 2.0f)};
  LevelUseTable table;
  table.emplace(-7, LevelUseData{0, 5, {}});
  table.emplace(1, LevelUseData{1, 0, {a, b}});
  table.emplace(135, LevelUseData{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), {b}});
  return table;
}

TEST(LevelUseFile, ReadingBackGivesTheSameTableInTheSameOrder) {
  const LevelUseTable table = OddTable();
  std::string fault;
  const auto back = LevelUseTableFromJson(LevelUseTableToJson(table), &fault);
  ASSERT_TRUE(back) << fault;
  EXPECT_EQ(*back, table);
  EXPECT_EQ(std::bit_cast<uint32_t>(back->at(1).cardDataList[0].vc.x), std::bit_cast<uint32_t>(-0.0f));
  std::vector<int32_t> keys;
  for (const auto& [k, v] : *back) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int32_t>{-7, 1, 135}));
}

TEST(LevelUseFile, TextForm) {
  LevelUseTable table;
  CubeData slot;
  slot.id = 1;
  slot.vc = {-120.0f, 0.5f, 0.0f};
  slot.layer = 1;
  slot.ids = {2, 3};
  table.emplace(2, LevelUseData{2, 4, {slot}});
  table.emplace(10, LevelUseData{10, 0, {}});
  EXPECT_EQ(LevelUseTableToJson(table),
            R"({"2":{"id":2,"lvUsedTimes":4,"cardDataList":[{"id":1,"vc":{"x":-120,"y":0.5,"z":0},"layer":1,"ids":[2,3]}]},)"
            R"("10":{"id":10,"lvUsedTimes":0,"cardDataList":[]}})");
  EXPECT_EQ(LevelUseTableToJson({}), "{}");
}

TEST(LevelUseFile, TheWriterSeesSlotsChangedInPlace) {
  LevelUseTable table = OddTable();
  LevelUseTableWriter writer;
  writer.Write(table);
  table.at(1).cardDataList[1].vc.x = 7.0f;
  table.at(1).lvUsedTimes = 9;
  table.erase(-7);
  table.emplace(50, LevelUseData{50, 1, {CubeData{}}});
  const auto back = LevelUseTableFromJson(writer.Write(table), nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, table);
}

TEST(LevelUseFile, DamagedTextsAreRefusedWhole) {
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"1\":", "not valid JSON"},
      {"an array", "[]", "not an object"},
      {"key with a leading zero", R"({"01":{}})", "not a layout number"},
      {"key out of range", R"({"2147483648":{}})", "not a layout number"},
      {"key with a sign", R"({"+1":{}})", "not a layout number"},
      {"record not an object", R"({"1":[]})", "not an object"},
      {"count of the wrong type", R"({"1":{"lvUsedTimes":1.5}})", "lvUsedTimes"},
      {"slot not an object", R"({"1":{"cardDataList":[1]}})", "slot"},
      {"coordinate out of range", R"({"1":{"cardDataList":[{"vc":{"x":1e30}}]}})", "out of range"},
      {"too deep", std::string(100, '[') + std::string(100, ']'), "deeper"},
      {"too large", std::string(MaxLevelUseFileBytes + 1, ' '), "bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fault;
    EXPECT_FALSE(LevelUseTableFromJson(c.text, &fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
  // Missing members take their defaults, as in the layout files.
  const auto sparse = LevelUseTableFromJson(R"({"3":{}})", nullptr);
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->at(3), LevelUseData());
}

}  // namespace
