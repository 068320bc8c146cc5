/*
 * Pins the exact text of three number formatters with tables of values. Whole seconds round halves
 * to even, while the one- and four-decimal forms round halves away from zero and drop trailing
 * zeros. None of them prints a negative zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progress/formatting.h"

namespace {

struct Case {
  double value;
  const char* text;
};

TEST(Formatting, WholeSecondsRoundHalvesToEvenAndShowNoNegativeZero) {
  for (const Case c :
       {Case{2.5, "2"}, Case{3.5, "4"}, Case{2.4999, "2"}, Case{0.5, "0"}, Case{-0.4, "0"},
        Case{-0.5, "0"}, Case{-1.5, "-2"}, Case{59.6, "60"}, Case{0, "0"}}) {
    EXPECT_EQ(game::format::whole_seconds_half_even(c.value), c.text) << c.value;
  }
  // Values without a whole-second reading still give digits: NaN becomes 0 and infinity a large
  // finite number.
  EXPECT_EQ(game::format::whole_seconds_half_even(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(game::format::whole_seconds_half_even(std::numeric_limits<double>::infinity()),
            "1000000000000000");
}

TEST(Formatting, UpToFourDecimalsDropsTrailingZerosAndTipsExactHalvesAway) {
  // 0.03125 is exact in binary, so it is a true half at the fourth decimal and goes to 0.0313.
  for (const Case c : {Case{1000.0 / 60.0, "16.6667"}, Case{60, "60"}, Case{0.03125, "0.0313"},
                       Case{-0.03125, "-0.0313"}, Case{1.5, "1.5"}, Case{0.00004, "0"},
                       Case{-0.00001, "0"}, Case{12.30001, "12.3"}, Case{0.99999, "1"}}) {
    EXPECT_EQ(game::format::up_to_four_decimals_half_away(c.value), c.text) << c.value;
  }
}

TEST(Formatting, UpToOneDecimal) {
  // 0.25 is an exact half and goes up, but 0.35 is stored slightly below its written value and
  // goes down to 0.3.
  for (const Case c : {Case{60, "60"}, Case{59.94, "59.9"}, Case{59.96, "60"}, Case{0.25, "0.3"},
                       Case{0.35, "0.3"}, Case{-0.04, "0"}, Case{63.74, "63.7"}}) {
    EXPECT_EQ(game::format::up_to_one_decimal_half_away(c.value), c.text) << c.value;
  }
}

}  // namespace
