// The seven-day sign-in cycle, the playing-time text and when a day can be claimed.
#include <gtest/gtest.h>

#include "platform/core/Calendar.h"
#include "rewards/SignInRules.h"
#include "support/LogCapture.h"

namespace {

TEST(SignInRulesTest, TheCycleRunsSevenDaysAndStartsAgain) {
  struct Case {
    int32_t claimed;
    int32_t dayIndex;
    int32_t coins;
  };
  const Case cases[] = {
      {0, 0, 20},
      {1, 1, 30},
      {5, 5, 70},
      {6, 6, 100},
      {7, 0, 20},
      {13, 6, 100},
      {14, 0, 20},
      // A damaged save's negative count reads as a fresh cycle, never as a missing day.
      {-3, 0, 20},
  };
  for (const Case& c : cases) {
    const int32_t index = signin::CurrentDayIndex(c.claimed);
    EXPECT_EQ(index, c.dayIndex) << c.claimed;
    EXPECT_EQ(signin::DayAmount(index + 1), c.coins) << c.claimed;
  }
  EXPECT_EQ(signin::DayAmount(0), 0);
  EXPECT_EQ(signin::DayAmount(8), 0);
}

TEST(SignInRulesTest, AClaimMovesTheCycleOneDayOnAlsoFromADamagedCount) {
  struct Case {
    int32_t claimed;
    int32_t next;
    bool warned;
  };
  const Case cases[] = {
      {0, 1, false},
      {6, 7, false},
      {13, 14, false},
      // Read as day 1, claimed: day 2 is next.
      {-3, 1, true},
      // The largest count reads as day 2 (2147483647 is 1 after a multiple of 7): day 3 is next.
      {2147483647, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed);
    LogCapture log;
    const int32_t next = signin::NextClaimedDays(c.claimed);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(signin::CurrentDayIndex(next), (signin::CurrentDayIndex(c.claimed) + 1) % signin::cycleDays);
    EXPECT_EQ(log.Has("sign-in", spdlog::level::warn), c.warned);
  }
}

TEST(SignInRulesTest, PlayingTimeIsHoursMinutesSeconds) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  const Case cases[] = {{0, "0:00:00"},    {59, "0:00:59"},      {600, "0:10:00"}, {3725, "1:02:05"},
                        {5400, "1:30:00"}, {216001, "60:00:01"}, {-5, "0:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(signin::PlayingTimeText(c.seconds), c.text) << c.seconds;
}

class CanClaimDayTest : public ::testing::Test {
 protected:
  void TearDown() override { tt::Calendar::UseSystem(); }
};

TEST_F(CanClaimDayTest, OncePerCalendarDay) {
  struct Case {
    const char* now;
    const char* lastClaim;
    bool canClaim;
    bool warned;  // a date only a damaged or hand-edited save holds
  };
  const Case cases[] = {
      {"2026-12-30-10:00:00", "", true, false},
      {"2026-12-31-00:00:00", "2026-12-30-23:59:00", true, false},
      {"2026-12-30-23:59:59", "2026-12-30-00:00:00", false, false},
      {"2027-01-01-00:00:00", "2026-12-31-23:59:59", true, false},
      // A claim dated after today (a hand-edited save, a clock set back) does not shut
      // the day; the claim then writes today's date, so the next is tomorrow.
      {"2026-12-30-10:00:00", "2031-05-01-08:00:00", true, true},
      {"2026-12-30-10:00:00", "2026-12-30-18:00:00", false, true},
      {"2026-12-30-10:00:00", "yesterday", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.now << " after " << c.lastClaim);
    tt::Calendar::Set(*tt::Calendar::Parse(c.now));
    LogCapture log;
    EXPECT_EQ(signin::CanClaimDay(c.lastClaim), c.canClaim);
    EXPECT_EQ(log.Has("sign-in", spdlog::level::warn), c.warned);
  }
}

}  // namespace
