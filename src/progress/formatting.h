#pragma once

#include <string>

// Texts the player reads. Each name states its rounding rule.
namespace game::format {

// A fraction 0-1 as a whole percentage, halves rounded to the even neighbour:
// 0.5 gives "50%", 0.125 gives "12%", 0.375 gives "38%".
std::string percent_half_even(double fraction);

// An integer in decimal, no grouping, no leading zeros: 1250 gives "1250".
std::string plain_number(int value);

}  // namespace game::format
