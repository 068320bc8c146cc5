/*
 * Turns UTF-8 text into placed lines of glyphs. `lay_out_text` splits the decoded text at line
 * breaks, `break_paragraph` wraps each piece to the box width, and a last pass sets each line's
 * width, x and baseline, which needs the total line count first.
 */
#include "app/front/render/text_layout.h"

#include "app/front/render/utf8.h"

namespace gallows::front {
namespace {

float width_of(const FontMetrics& font, const std::vector<char32_t>& glyphs, size_t from,
               size_t to) {
  float width = 0;
  for (size_t i = from; i < to; ++i) width += font.advance(glyphs[i]);
  return width;
}

// Breaks one paragraph (no line breaks inside) into lines.
void break_paragraph(const FontMetrics& font, const std::vector<char32_t>& text, float box_width,
                     bool wrap, std::vector<LaidOutLine>& lines) {
  size_t start = 0;
  while (true) {
    // An empty paragraph has width 0, fits a box of width 0 or more and still gives a line, which
    // keeps blank lines in the text.
    if (!wrap || width_of(font, text, start, text.size()) <= box_width) {
      lines.push_back({{text.begin() + static_cast<long>(start), text.end()}, 0});
      return;
    }
    // The longest run from `start` that fits, ending before a space when there is one.
    float width = 0;
    size_t fit = start;
    size_t last_space = std::string_view::npos;
    while (fit < text.size() && width + font.advance(text[fit]) <= box_width) {
      if (text[fit] == U' ') last_space = fit;
      width += font.advance(text[fit]);
      ++fit;
    }
    // A space that just overflows is still a place to break: with glyphs 10 wide and a box of 20,
    // "ab cd" gives "ab" and "cd".
    if (fit < text.size() && text[fit] == U' ') last_space = fit;
    size_t end = last_space != std::string_view::npos && last_space > start ? last_space : fit;
    if (end == start) end = start + 1;  // not even one glyph fits: one per line
    lines.push_back(
        {{text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end)}, 0});
    // Spaces at the break are skipped, so the next line starts on another glyph and leftover
    // spaces alone add no line.
    start = end;
    while (start < text.size() && text[start] == U' ') ++start;
    if (start >= text.size()) return;
  }
}

}  // namespace

std::vector<LaidOutLine> lay_out_text(const FontMetrics& font, std::string_view text,
                                      float box_width, float box_height, TextPlacement placement,
                                      bool wrap) {
  const std::vector<char32_t> all = decode_utf8(text);
  std::vector<LaidOutLine> lines;
  std::vector<char32_t> paragraph;
  // Runs one step past the end to flush the last paragraph; text ending in a line break gets a
  // blank last line.
  for (size_t i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == U'\n') {
      break_paragraph(font, paragraph, box_width, wrap, lines);
      paragraph.clear();
    } else if (all[i] != U'\r') {
      paragraph.push_back(all[i] == U'\t' ? U' ' : all[i]);
    }
  }
  const float line_height = font.line_height();
  const float block_height = line_height * static_cast<float>(lines.size());
  // Text taller than the box can start above it: a block of 140 in a box of 100, placed at 0.5,
  // gives -20.
  const float top = (box_height - block_height) * placement.vertical;
  for (size_t i = 0; i < lines.size(); ++i) {
    LaidOutLine& line = lines[i];
    // Trailing spaces do not push a centred or right-aligned line off its place.
    size_t visible = line.glyphs.size();
    while (visible > 0 && line.glyphs[visible - 1] == U' ') --visible;
    line.width = width_of(font, line.glyphs, 0, visible);
    line.x = (box_width - line.width) * placement.horizontal;
    line.baseline = top + line_height * static_cast<float>(i) + font.ascent();
  }
  return lines;
}

}  // namespace gallows::front
