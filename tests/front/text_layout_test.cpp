// Line breaking and placement of texts, with a font whose every glyph is 10 pixels wide.
#include <gtest/gtest.h>

#include <string>

#include "app/front/render/text_layout.h"
#include "app/front/render/utf8.h"

namespace gallows::front {
namespace {

class FixedFont : public FontMetrics {
 public:
  float ascent() const override { return 8; }
  float line_height() const override { return 12; }
  float advance(char32_t) const override { return 10; }
};

std::string text_of(const LaidOutLine& line) {
  std::string out;
  // Code points beyond ASCII become '#', so a line keeps one character per glyph.
  for (char32_t c : line.glyphs) out += c < 0x80 ? static_cast<char>(c) : '#';
  return out;
}

std::vector<std::string> lines_of(std::string_view text, float width, bool wrap = true) {
  std::vector<std::string> out;
  for (const auto& line : lay_out_text(FixedFont{}, text, width, 100, {}, wrap))
    out.push_back(text_of(line));
  return out;
}

TEST(TextLayout, BreaksAtSpacesKeepsLineBreaksAndSplitsWordsTooLongForTheBox) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  // A word that fits exactly stays whole: "Choose" is 60 wide. At 55 only five glyphs fit, so it
  // splits, and "e a" cannot take " day" as that makes 70. Spaces at a break vanish, and a box
  // narrower than a glyph still gets one per line.
  const Case cases[] = {
      {"Play", 100, {"Play"}},
      {"Choose a day", 60, {"Choose", "a day"}},
      {"Choose a day", 55, {"Choos", "e a", "day"}},
      {"one\ntwo", 100, {"one", "two"}},
      {"one\n\ntwo", 100, {"one", "", "two"}},
      {"a  b", 10, {"a", "b"}},
      {"", 100, {""}},
      {"abc", 5, {"a", "b", "c"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.text << " in " << c.width;
  EXPECT_EQ(lines_of("Choose a day", 60, false), Lines{"Choose a day"}) << "without wrapping";
}

TEST(TextLayout, PlacesLinesByAlignmentIgnoringTrailingSpaces) {
  const FixedFont font;
  // Two lines of 30 and 20 pixels, in a 100 by 50 box, centred both ways.
  const auto lines = lay_out_text(font, "abc de", 35, 50, {0.5f, 0.5f});
  // In the width of 35, centring leaves (35 - 30) / 2 = 2.5 and (35 - 20) / 2 = 7.5.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 30);
  EXPECT_FLOAT_EQ(lines[0].x, 2.5f);
  EXPECT_FLOAT_EQ(lines[1].x, 7.5f);
  // The block is 24 pixels tall: it starts 13 below the top; baselines sit at the ascent.
  EXPECT_FLOAT_EQ(lines[0].baseline, 13 + 8);
  EXPECT_FLOAT_EQ(lines[1].baseline, 13 + 12 + 8);

  // Only "ab" counts, so x is 100 - 20 = 80; with the spaces it would be 60.
  const auto right = lay_out_text(font, "ab  ", 100, 12, {1, 1});
  EXPECT_FLOAT_EQ(right[0].x, 80) << "trailing spaces do not push the text left";
  EXPECT_FLOAT_EQ(right[0].baseline, 8);
}

TEST(Utf8, DecodesTextAndMarksBrokenBytes) {
  EXPECT_EQ(decode_utf8("Día"), (std::vector<char32_t>{U'D', U'í', U'a'}));
  EXPECT_EQ(decode_utf8("€"), (std::vector<char32_t>{U'€'}));
  const std::vector<char32_t> broken{U'a', U'\uFFFD', U'b'};
  // The literal is split because a hex escape would otherwise take in the b as another digit.
  EXPECT_EQ(decode_utf8("a\xff"
                        "b"),
            broken)
      << "stray byte";
  EXPECT_EQ(decode_utf8("a\xc3"
                        "b"),
            broken)
      << "cut sequence";
  // Each bad byte yields its own U+FFFD, so two bytes give two marks.
  EXPECT_EQ(decode_utf8("a\xc0\xaf"), (std::vector<char32_t>{U'a', U'\uFFFD', U'\uFFFD'}))
      << "overlong";
  EXPECT_EQ(decode_utf8("\xe2\x82"), (std::vector<char32_t>{U'\uFFFD', U'\uFFFD'}))
      << "cut at the end";
}

}  // namespace
}  // namespace gallows::front
