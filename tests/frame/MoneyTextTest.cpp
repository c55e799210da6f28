// Amounts with two or three decimals and group separators, and the cash balance's choice
// between them.
#include <gtest/gtest.h>

#include <limits>

#include "frame/MoneyText.h"

namespace {

TEST(MoneyText, WritesTwoOrThreeDecimalsWithGroupSeparators) {
  struct Case {
    double amount;
    const char* n2;
    const char* n3;
  };
  // The edge cases are in the rounding. 999.999 rounds up at two decimals and gains a separator;
  // 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and 0.38; -0.001 loses its sign
  // once it rounds to zero; NaN is written as zero.
  for (const Case c :
       {Case{0, "0.00", "0.000"}, Case{140, "140.00", "140.000"}, Case{140.5, "140.50", "140.500"},
        Case{0.5f, "0.50", "0.500"}, Case{1.2f, "1.20", "1.200"}, Case{999.999, "1,000.00", "999.999"},
        Case{1234.5, "1,234.50", "1,234.500"}, Case{1000000, "1,000,000.00", "1,000,000.000"},
        Case{0.125, "0.12", "0.125"}, Case{0.375, "0.38", "0.375"}, Case{-1234.5, "-1,234.50", "-1,234.500"},
        Case{-0.001, "0.00", "-0.001"}, Case{std::numeric_limits<double>::quiet_NaN(), "0.00", "0.000"}}) {
    EXPECT_EQ(money::N2(c.amount), c.n2) << c.amount;
    EXPECT_EQ(money::N3(c.amount), c.n3) << c.amount;
  }
}

TEST(MoneyText, TheBalanceAbove140ChoosesThreeDecimals) {
  struct Case {
    double shown;
    double balance;
    const char* text;
  };
  // The second argument picks the format and the first is the number written: 139 of 141 gets
  // three decimals, 141 of 140 gets two. A balance of exactly 140 still gets two.
  for (const Case c : {Case{140, 140, "140.00"}, Case{140.5, 140.5, "140.500"}, Case{139, 141, "139.000"},
                       Case{141, 140, "141.00"}, Case{0, 0, "0.00"}}) {
    EXPECT_EQ(money::Cash(c.shown, c.balance), c.text) << c.shown << " of " << c.balance;
  }
}

}  // namespace
