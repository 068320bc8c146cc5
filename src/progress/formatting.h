#pragma once

#include <string>

// Texts the player reads. Each name states its rounding rule.
namespace game::format {

// A fraction 0-1 as a whole percentage, halves rounded to the even neighbour:
// 0.5 gives "50%", 0.125 gives "12%", 0.375 gives "38%".
std::string percent_half_even(double fraction);

// An integer in decimal, no grouping, no leading zeros: 1250 gives "1250".
std::string plain_number(int value);

// A clock of minutes and two-digit seconds, "M:SS", from a time in seconds: the time is
// truncated toward zero to whole seconds, then split by division that also truncates
// toward zero. 75.4 gives "1:15", 9.99 gives "0:09", 600 gives "10:00". A negative time
// keeps its sign in both parts, as the division leaves it: -3.5 gives "0:-03", -75.4 gives
// "-1:-15".
std::string minutes_seconds_truncated(double seconds);

// A time in whole seconds, halves rounded to the even neighbour, without a sign on zero:
// 2.5 gives "2", 3.5 gives "4", -0.4 gives "0", -1.5 gives "-2".
std::string whole_seconds_half_even(double seconds);

// A number with at most four decimals, trailing zeros and a bare point dropped; a value
// exactly half way between two results goes away from zero: 16.666666 gives "16.6667",
// 60 gives "60", 0.03125 gives "0.0313", -0.00001 gives "0".
std::string up_to_four_decimals_half_away(double value);

// The same with at most one decimal: 59.94 gives "59.9", 0.25 gives "0.3", 60 gives "60".
std::string up_to_one_decimal_half_away(double value);

}  // namespace game::format
