#pragma once

#include <string_view>
#include <vector>

#include "app/front/render/font.h"

namespace gallows::front {

// Horizontal and vertical placement of lines inside a box: 0 start, 0.5 centre, 1 end.
struct TextPlacement {
  float horizontal = 0;
  float vertical = 0;
};

struct LaidOutLine {
  std::vector<char32_t> glyphs;
  float width = 0;
  float x = 0;         // left end, relative to the box
  float baseline = 0;  // relative to the box top, y down
};

// Breaks a text into lines no wider than `box_width` (at spaces where it can, inside a
// word that is wider than the box on its own), keeps explicit line breaks, and places the
// lines in a box of `box_width` by `box_height` pixels. Lines that overflow the box are
// kept: the box only places them, as the game's texts expect.
std::vector<LaidOutLine> lay_out_text(const FontMetrics& font, std::string_view text,
                                      float box_width, float box_height, TextPlacement placement,
                                      bool wrap = true);

}  // namespace gallows::front
