#pragma once

#include <string_view>
#include <vector>

namespace gallows::front {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD, so a broken string
// in a scene shows as a replacement mark instead of stopping the drawing.
std::vector<char32_t> decode_utf8(std::string_view text);

}  // namespace gallows::front
