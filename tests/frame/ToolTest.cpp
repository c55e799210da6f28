#include "frame/Tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "support/LogCapture.h"

namespace {

// --- IsToday

class IsTodayTest : public ::testing::Test {
 protected:
  void TearDown() override { tt::Calendar::UseSystem(); }
  static void SetNow(const char* text) { tt::Calendar::Set(*tt::Calendar::Parse(text)); }
};

TEST_F(IsTodayTest, ComparesTheDateAndIgnoresTheTimeOfDay) {
  SetNow("2024-03-15-12:30:00");
  struct Case {
    const char* text;
    bool today;
  };
  const Case cases[] = {
      {"", false},
      {"2024-03-15-00:00:00", true},
      {"2024-03-15-23:59:59", true},
      {"2024-03-14-23:59:59", false},  // yesterday's last second
      {"2024-03-16-00:00:00", false},
      {"2023-03-15-12:30:00", false},  // same day and month a year ago
      {"2024-04-15-12:30:00", false},  // same day of another month
      {"2024-02-15-12:30:00", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Tool::IsToday(c.text), c.today) << '"' << c.text << '"';
}

TEST_F(IsTodayTest, FollowsTheCalendarAcrossMidnight) {
  SetNow("2024-12-31-23:59:59");
  EXPECT_TRUE(Tool::IsToday("2024-12-31-00:00:00"));
  EXPECT_FALSE(Tool::IsToday("2025-01-01-00:00:00"));
  tt::Calendar::Advance(1);
  EXPECT_FALSE(Tool::IsToday("2024-12-31-23:59:59"));
  EXPECT_TRUE(Tool::IsToday("2025-01-01-00:00:00"));
}

TEST_F(IsTodayTest, ATextNotInTheDateFormIsNotTodayAndIsLogged) {
  SetNow("2024-03-15-12:30:00");
  LogCapture log;
  const char* texts[] = {"2024/03/15 12:30:00",  "2024-3-15-12:30:00",   "15.03.2024",          "2024-03-15",
                         "2024-03-15-12:30:00 ", " 2024-03-15-12:30:00", "2024-03-15T12:30:00", "today"};
  for (const char* text : texts) EXPECT_FALSE(Tool::IsToday(text)) << '"' << text << '"';
  // One line for each, naming the text that was not a date.
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), std::size(texts));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NE(lines[i].find(texts[i]), std::string::npos) << lines[i];
}

// --- RandomSortList

TEST(RandomSortListTest, AnEmptyListGivesAnEmptyList) { EXPECT_TRUE(Tool::RandomSortList(std::vector<int>{}).empty()); }

TEST(RandomSortListTest, KeepsTheSameObjectsAndLeavesTheInputAsItWas) {
  std::vector<std::unique_ptr<int>> owners;
  std::vector<int*> tiles;
  for (int i = 0; i < 40; ++i) tiles.push_back(owners.emplace_back(std::make_unique<int>(i)).get());
  const std::vector<int*> before = tiles;

  const std::vector<int*> one = Tool::RandomSortList(std::vector<int*>{tiles[3]});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], tiles[3]);

  std::vector<int*> shuffled = Tool::RandomSortList(tiles);
  EXPECT_EQ(tiles, before);
  EXPECT_NE(shuffled, tiles);  // one order in 40! could come out unchanged
  std::sort(shuffled.begin(), shuffled.end());
  std::vector<int*> sorted = tiles;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(shuffled, sorted);
}

TEST(RandomSortListTest, ASeededRunDealsTheSameOrdersAgain) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  tt::Random::SeedGlobal(2024);
  const std::vector<int> first = Tool::RandomSortList(list), second = Tool::RandomSortList(list);
  tt::Random::SeedGlobal(2024);
  EXPECT_EQ(Tool::RandomSortList(list), first);
  EXPECT_EQ(Tool::RandomSortList(list), second);
  EXPECT_NE(first, second);  // each call has a generator of its own
}

TEST(RandomSortListTest, AllSixOrdersOfThreeAreEquallyLikely) {
  tt::Random::SeedGlobal(7);
  constexpr int runs = 60000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < runs; ++i) ++seen[Tool::RandomSortList(std::vector<int>{1, 2, 3})];
  ASSERT_EQ(seen.size(), 6u);
  const double expected = runs / 6.0;
  double chiSquare = 0;
  for (const auto& [order, count] : seen) chiSquare += (count - expected) * (count - expected) / expected;
  // Five degrees of freedom: a fair shuffle exceeds 35 about once in a million seeds; a
  // bias of one percent towards one order already gives about 60.
  EXPECT_LT(chiSquare, 35.0);
}

// --- CheckEmail

TEST(CheckEmailTest, AcceptsExactlyOneAddressAndNothingElse) {
  struct Case {
    std::string text;
    bool address;
  };
  const Case cases[] = {
      {"player@example.com", true},
      {"first.last_name-2@mail-server.example.co", true},
      {"A9@b.io", true},
      {"x@a.b.c.de", true},
      {"x@b.12345", true},
      {"x@b.abcdefg", true},  // the last label repeats: "abcde" then "fg"
      {"", false},
      {"   ", false},
      {" \t\n", false},
      {"player@example.com ", false},  // trailing space
      {" player@example.com", false},
      {"player@example.com\n", false},
      {"player@example.c", false},  // one-character last label
      {"player@example", false},    // no dot after the at sign
      {"player@.com", false},
      {"@example.com", false},
      {"player@@example.com", false},
      {"pla yer@example.com", false},
      {"player@exa_mple.com", false},  // no underscore in host labels
      {"plåyer@example.com", false},
      {"one@a.com two@b.com", false},
      {"one@a.comtwo@b.com", false},
      // Leftmost-first: the last label takes five characters, then the sixth cannot
      // start another repetition, so the match ends one short of the text.
      {"x@b.abcdef", false},
      {"x@b.abcdefghijk", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Tool::CheckEmail(c.text), c.address) << '"' << c.text << '"';
}

TEST(CheckEmailTest, AHugeTextGetsAnAnswer) {
  constexpr std::size_t size = 10 * 1024 * 1024;
  // Five megabytes of local part, an at sign, five megabytes of host label with no dot:
  // a backtracking engine restarts at every position and rescans to the end.
  std::string hostile;
  hostile.reserve(size + 1);
  while (hostile.size() < size / 2) hostile += "a.";
  hostile += '@';
  while (hostile.size() < size) hostile += "a-";
  EXPECT_FALSE(Tool::CheckEmail(hostile));

  std::string longLocalPart(size, 'a');
  EXPECT_TRUE(Tool::CheckEmail(longLocalPart + "@example.com"));
  EXPECT_FALSE(Tool::CheckEmail(longLocalPart + "@example.com!"));
}

}  // namespace
