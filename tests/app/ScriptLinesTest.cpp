// `expect player FIELD VALUE`: fields named and written as `tiletray save show` prints
// them, numbers compared as numbers, texts and booleans as written.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/ScriptLines.h"

namespace {

TEST(ComparePlayerFieldTest, ComparesEachKindOfFieldAsSaveShowWritesIt) {
  PlayerData player;
  player.coin = 350;
  // The float nearest 0.1 is about 0.1000000015, so comparing it directly with the double 0.1
  // would fail the "0.1" row. Floats here lie about 7.5e-9 apart, so 0.1000001 is a different one
  // and has to be refused.
  player.paypal = 0.1f;
  player.level = 12;
  player.isOrganic = false;
  player.lastSignDate = "2026-12-30-03:50:00";
  player.cumulativeGameTime = "";
  player.AdViewsCoin = -2;
  struct Case {
    std::string field;
    std::string want;
    std::string failure;  // empty: it holds
  };
  // The "350 " row requires the whole text to be a number, and "Coin" that field names match by
  // case. isOnSound is not set above, so its row relies on the default of PlayerData.
  const Case cases[] = {
      {"coin", "350", ""},
      {"coin", "350.0", ""},
      {"coin", "3.5e2", ""},
      {"coin", "351", "player coin is 350, expected 351"},
      {"coin", "lots", "player coin is 350, expected lots"},
      {"coin", "350 ", "player coin is 350, expected 350 "},
      {"paypal", "0.1", ""},
      {"paypal", "0.10", ""},
      {"paypal", "0.1000001", "player paypal is 0.1, expected 0.1000001"},
      {"level", "12", ""},
      {"AdViewsCoin", "-2", ""},
      {"isOrganic", "false", ""},
      {"isOrganic", "0", "player isOrganic is false, expected 0"},
      {"isOnSound", "true", ""},
      {"lastSignDate", "2026-12-30-03:50:00", ""},
      {"lastSignDate", "2026-12-30", "player lastSignDate is \"2026-12-30-03:50:00\", expected \"2026-12-30\""},
      {"cumulativeGameTime", "", ""},
      {"coins", "350", "the player record has no field coins"},
      {"Coin", "350", "the player record has no field Coin"},
  };
  // The full message is compared, so rewording a failure breaks this test too.
  for (const Case& c : cases)
    EXPECT_EQ(ComparePlayerField(player, c.field, c.want), c.failure) << c.field << " " << c.want;
}

// NaN never equals itself, so "NaN" can only hold when compared as text. "inf", which common
// number parsers read as infinity, must not match: the spelling has to be "Infinity".
TEST(ComparePlayerFieldTest, AValueThatIsNotANumberIsText) {
  PlayerData player;
  player.coin = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(ComparePlayerField(player, "coin", "NaN"), "");
  player.coin = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ComparePlayerField(player, "coin", "Infinity"), "");
  EXPECT_NE(ComparePlayerField(player, "coin", "inf"), "");
}

}  // namespace
