// The quick layout reader gives what the tolerant JSON reader gives, for every text.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "data/LayoutQuickRead.h"
#include "data/LevelJson.h"
#include "platform/res/ResourceRoot.h"

namespace {

// Runs the same text through ParseLevelDataQuick and ParseLevelData and requires equal results,
// where a refusal by both counts as equal. The texts are the shipped layouts, a hand-written list
// of odd spellings and randomly damaged copies of layout 1. ParseLevelDataPlain is called beside
// them to see whether the quick path takes a text, which equal results alone would not show. A
// layout that is not found comes back from ShippedText as an empty string, and the first test
// turns that into a failure.
std::string ShippedText(int k) {
  const auto path = tt::res::Find(LevelResourcePath(k), {LevelFileEnding});
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Equal down to the bits of the floats (-0 and 0 differ in the saved table's text).
bool SameBits(const std::optional<LevelData>& a, const std::optional<LevelData>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // The slot counts have to match before the loop, which indexes both lists with the same i.
  if (a->id != b->id || a->typeCount != b->typeCount || a->lstCD.size() != b->lstCD.size()) return false;
  for (std::size_t i = 0; i < a->lstCD.size(); ++i) {
    const CubeData &x = a->lstCD[i], &y = b->lstCD[i];
    if (x.id != y.id || x.layer != y.layer || x.ids != y.ids) return false;
    // Naming std::pair in the first element settles the type of the whole list, so the two plain
    // brace pairs after it are converted to it.
    for (auto [u, v] : {std::pair{x.vc.x, y.vc.x}, {x.vc.y, y.vc.y}, {x.vc.z, y.vc.z}})
      if (std::bit_cast<uint32_t>(u) != std::bit_cast<uint32_t>(v)) return false;
  }
  return true;
}

TEST(LayoutQuickRead, EveryShippedLayoutReadsAsTheJsonReaderReadsIt) {
  for (int k = 1; k <= LayoutCount; ++k) {
    SCOPED_TRACE(k);
    const std::string text = ShippedText(k);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(ParseLevelDataPlain(text).has_value()) << "the shipped layouts take the quick path";
    EXPECT_TRUE(SameBits(ParseLevelDataQuick(text, "t"), ParseLevelData(text, "t")));
  }
  // The quick reader also has its own way to build the use table. The lambda makes a fresh
  // LevelManager, so the expected table comes from a full build and not from anything an earlier
  // test left behind.
  EXPECT_EQ(BuildLevelUseTableQuick(), [] {
    LevelManager levels;
    levels.BuildLevelUseTable();
    return levels.dicLevel;
  }());
}

TEST(LayoutQuickRead, UnusualTextsReadTheSame) {
  // Among these are repeated and escaped keys, leading zeros, fractions where an integer belongs,
  // numbers past 32 bits and slots that cover each other. A text may be read or refused; what
  // counts is that both readers agree.
  const std::vector<std::string> texts = {
      R"({"id":1,"typeCount":1,"lstCD":[{"id":1,"vc":{"x":-0.0,"y":-0,"z":0.1},"layer":1,"ids":[]}]})",
      R"({ "lstCD" : [ { "ids" : [ 3 , 2 ] , "vc" : { "z" : 1e2 , "x" : 1.5E-3 } , "id" : 1 } ] , "id" : 7 })",
      R"({"id":1.0,"typeCount":1,"lstCD":[]})",
      R"({"id":3000000000,"lstCD":[]})",
      R"({"id":1,"id":2})",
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
      "\xEF\xBB\xBF{\"id\":5}",
      // Slots in the layout tool's own spelling, with numbers at the edges of its quick path.
      R"({"lstCD":[{"id":1,"vc":{"x":-0.0,"y":1.50,"z":99999.5},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":123456.5,"y":0.000001,"z":0.0000001},"layer":1,"ids":[2,3]}]})",
      R"({"lstCD":[{"id":-2147483648,"vc":{"x":1.0,"y":2.0,"z":3},"layer":2147483647,"ids":[-1]}]})",
      R"({"lstCD":[{"id":2147483648,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":01,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":00.5,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.,"y":2.0,"z":3.0},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.5e1,"y":2.0,"z":3.0},"layer":1,"ids":[1.0]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":-100000.0,"y":100000.0,"z":100000.1},"layer":1,"ids":[]}]})",
      R"({"lstCD":[{"id":1,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[]} , {"id":2 ,"vc":{"x":1.0,"y":2.0,"z":3.0},"layer":1,"ids":[ ]}]})",
      R"([1,2,3])",
      R"({})",
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(SameBits(ParseLevelDataQuick(text, "t"), ParseLevelData(text, "t")));
  }
}

TEST(LayoutQuickRead, DamagedCopiesOfALayoutReadTheSame) {
  const std::string original = ShippedText(1);
  // A fixed seed gives the same 3000 texts on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  const std::string alphabet = "{}[]:,\" -.0123456789eExyzid\n";
  int plain = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      // Each edit works on the result of the one before. Three edits remove at most 12 characters,
      // so a layout longer than that never becomes empty, which the modulus here relies on.
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        // Near the end of the text fewer characters may be left than asked for; erase then stops
        // at the end.
        case 1: text.erase(at, 1 + random() % 4); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    const std::optional<LevelData> expected = ParseLevelData(text, "t");
    ASSERT_TRUE(SameBits(ParseLevelDataQuick(text, "t"), expected)) << text;
    // A true result adds 1. Without these two counts the loop could pass while nearly all texts
    // ended in the same way, leaving the other outcome untested.
    plain += ParseLevelDataPlain(text).has_value();
    refused += !expected.has_value();
  }
  // The edits reach both the quick path and the tolerant reader's refusals.
  EXPECT_GT(plain, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
