/*
 * Checks the minutes-and-seconds clock text, including negative, NaN and infinite times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "progress/formatting.h"

namespace {

TEST(LevelClockText, MinutesAndTwoDigitSecondsBothTruncated) {
  // Truncation is towards zero and there is no hours field: 3725.9 becomes 62 minutes and 5
  // seconds. Below zero both parts carry the sign: -75 splits into -1 and -15.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {75.4, "1:15"},
      {59.999, "0:59"},
      {9.99, "0:09"},
      {0, "0:00"},
      {600, "10:00"},
      {3725.9, "62:05"},
      {0.4, "0:00"},
      // Past a time-out the clock runs on below zero until the game stops.
      {-0.5, "0:00"},
      {-3.5, "0:-03"},
      {-75.4, "-1:-15"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::format::minutes_seconds_truncated(c.seconds), c.text) << c.seconds;
}

TEST(LevelClockText, TimesNoClockCanHoldStillGiveAText) {
  EXPECT_EQ(game::format::minutes_seconds_truncated(std::numeric_limits<double>::quiet_NaN()),
            "0:00");
  // Infinity reads as 1,000,000,000 seconds: 16,666,666 minutes make 999,999,960, and 40 seconds
  // remain.
  EXPECT_EQ(game::format::minutes_seconds_truncated(std::numeric_limits<double>::infinity()),
            "16666666:40");
}

}  // namespace
