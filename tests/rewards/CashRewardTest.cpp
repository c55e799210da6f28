// The cash reward curve: bands, the float steps of a reward, the cursor, and the shipped
// Cash table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "data/GameConfigData.h"
#include "platform/core/Random.h"
#include "rewards/CashReward.h"
#include "support/LogCapture.h"

namespace {

// Four bands: [0,10) pays about 10, [10,20) about 5, [20,30) 0.40-0.60, [30,40) 0.10.
const char* kBands =
    "ID\tMinBalance\tMaxBalance\tAvailableNumerical\n"
    "band\tmin\tmax\tbase\n"
    "0\t0\t10\t1.00\n"
    "1\t10\t20\t0.50\n"
    "2\t20\t30\t0.05\n"
    "3\t30\t40\t0.01\n";

std::string N2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Rolls once and reports the rows the roll looked at, from its "cashid = " lines.
std::vector<std::string> RollAndTrace(CashCurveState& state, float balance, const GameConfigData& t,
                                      tt::Random& random) {
  LogCapture log;
  RollCashReward(state, balance, t, random);
  return log.Matching("cashid = ");
}

TEST(CashRewardDraw, RoundsTheWidenedDrawHalfToEvenThenTimesTen) {
  struct Case {
    float draw;
    float reward;
  };
  const Case cases[] = {
      {0.125f, 0.12f * 10.0f},  // an exact half goes to the even neighbour, not up
      {0.375f, 0.38f * 10.0f},
      {0.625f, 0.62f * 10.0f},
      {0.165f, 0.17f * 10.0f},  // 0.165f is a little above 0.165:
                                // widened, it rounds up
      {0.04f, 0.04f * 10.0f},
      {0.0449f, 0.04f * 10.0f},
      {0.0451f, 0.05f * 10.0f},
      {0.004f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(CashRewardFromDraw(c.draw), c.reward);
  }
}

TEST(CashRewardCurve, BandEdges) {
  const GameConfigData tables(kBands, "");
  struct Case {
    float balance;
    int band;
  };
  const Case cases[] = {{0.0f, 0}, {9.99f, 0}, {10.0f, 1}, {19.999f, 1}, {20.0f, 2}, {30.0f, 3}, {39.9f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    CashCurveState state;
    tt::Random random(7);
    RollCashReward(state, c.balance, tables, random);
    EXPECT_EQ(state.cashId, c.band);
    EXPECT_GT(state.cashReward, 0.0f);
  }
}

TEST(CashRewardCurve, BaseFiveCentsPaysOnlyFortyFiftyOrSixtyCents) {
  const GameConfigData tables(kBands, "");
  tt::Random random(11);
  CashCurveState state;
  std::set<std::string> shown;
  for (int i = 0; i < 4000; ++i) {
    RollCashReward(state, 25.0f, tables, random);
    shown.insert(N2(state.cashReward));
    ASSERT_TRUE(state.cashReward == 0.04f * 10.0f || state.cashReward == 0.05f * 10.0f ||
                state.cashReward == 0.06f * 10.0f)
        << state.cashReward;
  }
  EXPECT_EQ(shown, (std::set<std::string>{"0.40", "0.50", "0.60"}));
}

TEST(CashRewardCurve, RewardsAreWholeTenCentStepsWithinTwentyPercent) {
  const GameConfigData tables(kBands, "");
  tt::Random random(3);
  CashCurveState state;
  for (int i = 0; i < 2000; ++i) {
    RollCashReward(state, 5.0f, tables, random);
    const float r = state.cashReward;
    ASSERT_GE(r, 8.0f);
    ASSERT_LE(r, 12.0f);
    const long cents = std::lround(r * 10.0);
    ASSERT_EQ(r, static_cast<float>(cents / 100.0) * 10.0f) << r;
  }
}

TEST(CashRewardCurve, CursorStaysOnItsBandAndClimbsSeveralBandsInOneRoll) {
  const GameConfigData tables(kBands, "");
  tt::Random random(5);
  CashCurveState state;
  EXPECT_EQ(RollAndTrace(state, 35.0f, tables, random),
            (std::vector<std::string>{"cashid = 0", "cashid = 1", "cashid = 2", "cashid = 3"}));
  EXPECT_EQ(state.cashId, 3);
  EXPECT_EQ(state.minBalance, 30.0f);
  EXPECT_EQ(state.maxBalance, 40.0f);
  EXPECT_EQ(state.availableNumerical, 0.01f);
  EXPECT_EQ(RollAndTrace(state, 35.0f, tables, random), (std::vector<std::string>{"cashid = 3"}));
}

TEST(CashRewardCurve, EachPanelKeepsItsOwnCursor) {
  const GameConfigData tables(kBands, "");
  tt::Random random(9);
  CashCurveState levelUpTip, spaceShipPaypal;
  RollCashReward(levelUpTip, 35.0f, tables, random);
  ASSERT_EQ(levelUpTip.cashId, 3);
  EXPECT_EQ(RollAndTrace(spaceShipPaypal, 35.0f, tables, random).front(), "cashid = 0");
  EXPECT_EQ(spaceShipPaypal.cashId, 3);
}

TEST(CashRewardCurve, NoBandFromTheCursorOnStillPaysAndEnds) {
  const GameConfigData tables(kBands, "");
  tt::Random random(13);

  // Above every band: the last band pays, the cursor rests on the last row.
  CashCurveState above;
  const auto trace = RollAndTrace(above, 1e9f, tables, random);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_EQ(above.cashId, 3);
  EXPECT_EQ(above.cashReward, 0.01f * 10.0f);

  // Below the cursor's band after a cash-out: that band pays and the cursor stays.
  CashCurveState below;
  RollCashReward(below, 25.0f, tables, random);
  ASSERT_EQ(below.cashId, 2);
  RollCashReward(below, 3.0f, tables, random);
  EXPECT_EQ(below.cashId, 2);
  EXPECT_GE(below.cashReward, 0.04f * 10.0f);
  EXPECT_LE(below.cashReward, 0.06f * 10.0f);

  // A balance that is not a number is in no band either.
  CashCurveState nan;
  RollCashReward(nan, std::nanf(""), tables, random);
  EXPECT_EQ(nan.cashId, 3);
  EXPECT_EQ(nan.cashReward, 0.01f * 10.0f);
}

TEST(CashRewardCurve, MalformedTables) {
  struct Case {
    const char* name;
    const char* table;
    float balance;
    int cashId;
    float reward;
    bool reported;  // an error says the table cannot pay
  };
  const Case cases[] = {
      {"no rows", "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n", 5.0f, 0, 0.0f, true},
      {"unparsable max never holds",
       "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n0\t0\tten\t1\n1\t0\t100\t0.01\n", 5.0f, 1, 0.01f * 10.0f,
       false},
      {"unparsable base pays 0", "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n0\t0\t10\tlots\n", 5.0f, 0, 0.0f,
       false},
      {"infinite base pays 0", "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n0\t0\t10\tinf\n", 5.0f, 0, 0.0f,
       false},
      {"negative base pays 0", "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n0\t0\t10\t-1\n", 5.0f, 0, 0.0f,
       true},
      {"missing id row is no band", "ID\tMinBalance\tMaxBalance\tAvailableNumerical\nd\n0\t0\t10\t1\n5\t10\t20\t1\n",
       15.0f, 1, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameConfigData tables(c.table, "");
    tt::Random random(1);
    CashCurveState state;
    LogCapture log;
    RollCashReward(state, c.balance, tables, random);
    EXPECT_EQ(state.cashId, c.cashId);
    EXPECT_EQ(state.cashReward, c.reward);
    EXPECT_EQ(!log.Errors().empty(), c.reported);
  }
}

TEST(CashRewardCurve, CellsParseAsDecimalNumbers) {
  const ConfigRow row = {{"a", "0.05"}, {"b", "+2.5"}, {"c", " 7 "},  {"d", "1e1"}, {"e", "1,5"},
                         {"f", ""},     {"g", "nan"},  {"h", "-0.5"}, {"i", ".5"}};
  EXPECT_EQ(ReadCashCell(&row, "a"), 0.05f);
  EXPECT_EQ(ReadCashCell(&row, "b"), 2.5f);
  EXPECT_EQ(ReadCashCell(&row, "c"), 7.0f);
  EXPECT_EQ(ReadCashCell(&row, "d"), 10.0f);
  EXPECT_EQ(ReadCashCell(&row, "e"), 0.0f);
  EXPECT_EQ(ReadCashCell(&row, "f"), 0.0f);
  EXPECT_EQ(ReadCashCell(&row, "g"), 0.0f);
  EXPECT_EQ(ReadCashCell(&row, "h"), -0.5f);
  EXPECT_EQ(ReadCashCell(&row, "i"), 0.5f);
  EXPECT_EQ(ReadCashCell(&row, "missing"), 0.0f);
  EXPECT_EQ(ReadCashCell(nullptr, "a"), 0.0f);
}

// The shipped tables.

TEST(ShippedCashTable, BandsAreContiguousFromZeroToWellAbove200AndAllPay) {
  LogCapture log;
  const GameConfigData tables(GameConfigData::LoadTableText("Config/Cash"), "");
  EXPECT_TRUE(log.Warnings().empty());
  const auto& rows = tables.GetCashLines();
  ASSERT_GE(rows.size(), 5u);
  float previousMax = 0.0f;
  float previousBase = 1e9f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const ConfigRow* row = tables.GetCashById(std::to_string(i));
    ASSERT_EQ(row, &rows[i]) << "IDs run 0, 1, 2 ... in row order";
    const float min = ReadCashCell(row, "MinBalance");
    const float max = ReadCashCell(row, "MaxBalance");
    const float base = ReadCashCell(row, "AvailableNumerical");
    EXPECT_EQ(min, previousMax);
    EXPECT_LT(min, max);
    // The smallest draw of the band still pays a ten-cent step.
    EXPECT_GE(CashRewardFromDraw(base * 0.8f), 0.01f * 10.0f);
    if (max <= 200.0f) {
      EXPECT_LE(base, previousBase) << "rewards shrink as the balance nears 200";
      previousBase = base;
    }
    previousMax = max;
  }
  EXPECT_GE(previousMax, 10000.0f);
}

TEST(ShippedCashTable, RewardsFromZeroTo200) {
  const GameConfigData tables(GameConfigData::LoadTableText("Config/Cash"), "");
  int fewest = 1 << 30, most = 0;
  long total = 0;
  const int players = 200;
  float first = 0;
  for (int seed = 0; seed < players; ++seed) {
    tt::Random random(static_cast<uint64_t>(seed));
    CashCurveState state;
    float balance = 0;
    int rewards = 0;
    while (balance < 200.0f) {
      RollCashReward(state, balance, tables, random);
      ASSERT_GT(state.cashReward, 0.0f);
      if (rewards == 0 && seed == 0) first = state.cashReward;
      balance += state.cashReward;
      ASSERT_LT(++rewards, 100000);
    }
    fewest = std::min(fewest, rewards);
    most = std::max(most, rewards);
    total += rewards;
  }
  std::printf(
      "cash rewards from $0 to $200: %.1f on average over %d players (fewest %d, most %d); "
      "first reward $%.2f\n",
      static_cast<double>(total) / players, players, fewest, most, first);
  EXPECT_GE(first, 5.0f) << "the first reward is generous";
}

TEST(ShippedWithdrawalRequirements, GearsStartAt200AndRequirementsGrow) {
  LogCapture log;
  const GameConfigData tables("", GameConfigData::LoadTableText("Config/WithdrawalRequirements"));
  EXPECT_TRUE(log.Matching("txt File error").empty());
  const auto& rows = tables.GetWithdrawalRequirementsLines();
  ASSERT_GE(rows.size(), 1u);
  int previous[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const ConfigRow* row = tables.GetWithdrawalRequirementsById(std::to_string(i + 1));
    ASSERT_EQ(row, &rows[i]) << "IDs run 1, 2, 3 ... in row order";
    const int values[4] = {std::stoi(row->at("Gear")), std::stoi(row->at("ActiveDays")), std::stoi(row->at("grading")),
                           std::stoi(row->at("AdViews"))};
    if (i == 0) {
      EXPECT_EQ(values[0], 200);
    }
    for (int k = 0; k < 4; ++k) EXPECT_GT(values[k], previous[k]);
    std::copy(values, values + 4, previous);
  }
}

}  // namespace
