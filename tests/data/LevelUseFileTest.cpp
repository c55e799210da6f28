// LevelUseData.txt's JSON form.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "data/LevelUseFile.h"

namespace {

// Checks that the level-use table survives a trip through its JSON text and that damaged text is
// refused. OddTable supplies extreme values, which the tests turn into text with
// LevelUseTableToJson or a LevelUseTableWriter and read back with LevelUseTableFromJson. The later
// tests give the same text to LevelUseTableFromJsonTree as well, and use it as the reference: both
// readers must accept or refuse alike and give the same table.
LevelUseTable OddTable() {
  CubeData a;
  a.id = -3;
  a.vc = {-0.0f, 0.1f, 1e-30f};
  a.layer = std::numeric_limits<int32_t>::min();
  a.ids = {1, std::numeric_limits<int32_t>::max(), -1};
  CubeData b;
  // nextafter gives the first float above 1, about 1.00000012. Text with too few digits would read
  // back as exactly 1 and fail the comparison.
  b.vc = {99999.99f, -123.456f, std::nextafter(1.0f, 2.0f)};
  LevelUseTable table;
  // Key and id differ here, -7 against 0, so a reader that took one from the other would not give
  // this table back.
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
  // As floats, -0 and 0 compare equal, so only the bits show that the sign survived.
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
  // Layout 2 stands before 10; keys sorted as text would put "10" first. Whole floats lose their
  // decimal point, so -120.0f is written as -120.
  EXPECT_EQ(
      LevelUseTableToJson(table),
      R"({"2":{"id":2,"lvUsedTimes":4,"cardDataList":[{"id":1,"vc":{"x":-120,"y":0.5,"z":0},"layer":1,"ids":[2,3]}]},)"
      R"("10":{"id":10,"lvUsedTimes":0,"cardDataList":[]}})");
  EXPECT_EQ(LevelUseTableToJson({}), "{}");
}

TEST(LevelUseFile, TheWriterSeesSlotsChangedInPlace) {
  LevelUseTable table = OddTable();
  LevelUseTableWriter writer;
  // The result is dropped on purpose: this call gives the writer a chance to keep something from
  // the table before it changes.
  writer.Write(table);
  table.at(1).cardDataList[1].vc.x = 7.0f;
  table.at(1).lvUsedTimes = 9;
  // One record goes and one comes, so the table still holds three. A writer that looked only at
  // the size would miss the change.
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
  // The last two texts have other faults too: the nested arrays are no object, and a text of
  // spaces is no JSON. The expected words show that depth and size are reported ahead of those.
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
    // The fault text need only contain the case's words, so the rest of the message may change
    // freely.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
  // Missing members take their defaults, as in the layout files.
  const auto sparse = LevelUseTableFromJson(R"({"3":{}})", nullptr);
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->at(3), LevelUseData());
}

}  // namespace

namespace {

TEST(LevelUseFile, TheWritersFormReadsAsTheJsonTreeReadsIt) {
  std::vector<std::string> texts = {
      LevelUseTableToJson(OddTable()),
      R"({"1":{"id":1,"lvUsedTimes":2,"cardDataList":[]},"1":{"id":5}})",
      R"({"2":{"id":1,"id":2}})",
      R"({ "3" : { "cardDataList" : [ { "vc" : { "x" : -0 } } ] } })",
      R"({"4":{"lvUsedTimes":-0,"cardDataList":[{"ids":[1,2],"vc":{"y":1e-3,"x":-0.0}}]}})",
      R"({"5":{"cardDataList":[{"vc":{"x":100000.5}}]}})",
      R"({"6":{"other":1}})",
      R"({"-1":{}})",
      // A repeated key counts as its last value; refusals are named for the first bad key
      // compared as text, as a JSON tree orders its keys.
      R"({"1":[],"1":{"id":1}})",
      R"({"1":{"cardDataList":[{"vc":{"x":"far"}}]},"1":{"id":3}})",
      R"({"1":{"id":3},"1":{"lvUsedTimes":"many"}})",
      R"({"x":{},"1":[]})",
      R"({"2":{"id":"two"},"10":{"lvUsedTimes":"ten"}})",
      R"({"1":{"lvUsedTimes":3.0,"id":2e0,"cardDataList":[{"layer":1e1,"ids":[1.0,99999999999]}]}})",
      // As deep as the table may nest, and one deeper.
      R"({"1":{"other":[[[[[[[]]]]]]]}})",
      R"({"1":{"other":[[[[[[[1]]]]]]]}})",
      R"({"1":{"other":[[[[[[[[]]]]]]]]}})",
      R"({"1":{"other":[[[[[[{"k":1}]]]]]]}})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::string quickFault, treeFault;
    const auto quick = LevelUseTableFromJson(text, &quickFault);
    const auto tree = LevelUseTableFromJsonTree(text, &treeFault);
    ASSERT_EQ(quick.has_value(), tree.has_value());
    if (quick) {
      // Comparing the written text also tells -0 from 0, which comparing the tables' floats would
      // not.
      EXPECT_EQ(LevelUseTableToJson(*quick), LevelUseTableToJson(*tree));
    } else {
      EXPECT_EQ(quickFault, treeFault);
    }
  }
}

}  // namespace

namespace {

TEST(LevelUseFile, DamagedCopiesReadAsTheJsonTreeReadsThem) {
  const std::string original = LevelUseTableToJson(OddTable());
  // The seed is fixed, so each run makes the same 2000 damaged copies and a failure can be
  // repeated.
  std::mt19937 random(99);
  // These are mostly characters the table's own text uses, so some edits leave it readable and
  // both outcomes get compared.
  const std::string alphabet = "{}[]:,\" -.0123456789eidsx\n";
  for (int i = 0; i < 2000; ++i) {
    std::string text = original;
    const std::size_t at = random() % text.size();
    switch (random() % 3) {
      case 0: text[at] = alphabet[random() % alphabet.size()]; break;
      // Removes one to three characters; near the end, erase stops at the last one.
      case 1: text.erase(at, 1 + random() % 3); break;
      default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
    }
    const auto quick = LevelUseTableFromJson(text, nullptr);
    const auto tree = LevelUseTableFromJsonTree(text, nullptr);
    ASSERT_EQ(quick.has_value(), tree.has_value()) << text;
    if (quick) {
      ASSERT_EQ(LevelUseTableToJson(*quick), LevelUseTableToJson(*tree)) << text;
    }
  }
}

}  // namespace
