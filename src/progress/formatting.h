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

// A number to the nearest whole one, halves to the even neighbour, as a plain number:
// 24.5 gives "24", 25.5 gives "26", 12.4 gives "12", -0.2 gives "0".
std::string whole_half_even(double value);

}  // namespace game::format
