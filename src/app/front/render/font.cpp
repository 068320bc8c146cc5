/*
 * Loads a TrueType file and turns it into textures of ready-drawn glyphs, one for each whole pixel
 * size asked for. Font keeps the file's bytes and a cache of faces; a face is built on first
 * request, which needs a current GL context, and is reused from then on. Each FontFace holds its
 * glyph table, its metrics and its texture, and answers two questions for text code: how far a
 * character moves the pen, and which quad draws it.
 */
#include "app/front/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/core/log.h"

namespace gallows::front {
namespace {

constexpr char32_t kFallback = U'?';

// Latin text, the punctuation translators use, the euro sign and the replacement mark.
struct Range {
  char32_t first, last;
};
// Both ends are included. These ranges decide what a face can show; any other character is drawn
// as the fallback.
constexpr Range kRanges[] = {{0x20, 0x7E},     {0xA0, 0x17F},    {0x2010, 0x2027}, {0x2030, 0x203A},
                             {0x20AC, 0x20AC}, {0x2190, 0x2193}, {0xFFFD, 0xFFFD}};

}  // namespace

// The texture belongs to the face. Deleting it calls through the GL entry points, so it is skipped
// when they are not loaded or no texture was made.
FontFace::~FontFace() {
  if (texture_ != 0 && gl::loaded()) gl::DeleteTextures(1, &texture_);
}

// Gives nullptr only when the face has neither the character nor the fallback.
const FontFace::Glyph* FontFace::glyph(char32_t c) const {
  auto found = glyphs_.find(c);
  if (found == glyphs_.end()) found = glyphs_.find(kFallback);
  return found == glyphs_.end() ? nullptr : &found->second;
}

// Uses the same glyph choice and advance as place, so a width added up here matches the pen's
// movement when drawing.
float FontFace::advance(char32_t c) const {
  const Glyph* g = glyph(c);
  return g ? g->xadvance : 0;
}

// Moves the pen for every glyph found, but returns true and fills the quad only when there is
// something to draw. A space therefore returns false and still takes up its width.
bool FontFace::place(char32_t c, float& pen_x, float baseline_y, GlyphQuad& quad) const {
  const Glyph* g = glyph(c);
  if (!g) return false;
  const bool ink = g->x1 > g->x0 && g->y1 > g->y0;
  if (ink) {
    // Glyph corners on whole pixels keep small text crisp.
    const float x = std::floor(pen_x + 0.5f);
    const float y = std::floor(baseline_y + 0.5f);
    quad.x0 = x + g->xoff;
    quad.y0 = y + g->yoff;
    quad.x1 = x + g->xoff2;
    quad.y1 = y + g->yoff2;
    const auto w = static_cast<float>(atlas_width_), h = static_cast<float>(atlas_height_);
    quad.s0 = g->x0 / w;
    quad.t0 = g->y0 / h;
    quad.s1 = g->x1 / w;
    quad.t1 = g->y1 / h;
  }
  pen_x += g->xadvance;
  return ink;
}

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::error("font {} cannot be read; texts are not drawn", file.string());
    return nullptr;
  }
  auto font = std::make_unique<Font>();
  font->file_ = file;
  font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // This font info serves only to check the file. The bytes stay in the Font, and face sets up its
  // own info from them without testing again.
  stbtt_fontinfo info;
  if (font->data_.empty() || stbtt_GetFontOffsetForIndex(font->data_.data(), 0) < 0 ||
      !stbtt_InitFont(&info, font->data_.data(),
                      stbtt_GetFontOffsetForIndex(font->data_.data(), 0))) {
    log::error("font {} is not a TrueType font; texts are not drawn", file.string());
    return nullptr;
  }
  return font;
}

const FontFace& Font::face(float pixel_size) {
  // Sizes are rounded and held between 4 and 256, so 15.6 and 16.2 share the face for 16 and a
  // request for 2 gets 4.
  const int size = std::clamp(static_cast<int>(std::lround(pixel_size)), 4, 256);
  if (auto found = faces_.find(size); found != faces_.end()) return *found->second;

  auto face = std::make_unique<FontFace>();
  face->pixel_size_ = static_cast<float>(size);
  stbtt_fontinfo info;
  stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The scale makes ascent minus descent equal the pixel size, descent being negative in font
  // units. With ascent 1900, descent -500 and gap 100 at 24 pixels, the scale is 24 / 2400 = 0.01,
  // the ascent 19 and the line height 25.
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
  face->ascent_ = static_cast<float>(ascent) * scale;
  face->line_height_ = static_cast<float>(ascent - descent + gap) * scale;

  std::vector<stbtt_pack_range> ranges;
  std::vector<std::vector<stbtt_packedchar>> packed;
  for (const Range& r : kRanges) {
    packed.emplace_back(r.last - r.first + 1);
    stbtt_pack_range range{};
    range.font_size = static_cast<float>(size);
    range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
    range.num_chars = static_cast<int>(r.last - r.first + 1);
    // The pointer stays good while the outer vector grows, because moving an inner vector keeps
    // its buffer.
    range.chardata_for_range = packed.back().data();
    ranges.push_back(range);
  }
  // The smallest power-of-two atlas the glyphs fit in.
  std::vector<unsigned char> coverage;
  int width = 256, height = 256;
  // Sizes below 40 are drawn with twice the horizontal detail. The packed offsets account for
  // this, so quads come out at normal size.
  const int oversample = size < 40 ? 2 : 1;
  for (;;) {
    // Each attempt starts from a cleared image, as a failed one may have drawn some glyphs
    // already.
    coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, coverage.data(), width, height, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, static_cast<unsigned>(oversample), 1);
    const int ok = stbtt_PackFontRanges(&pack, data_.data(), 0, ranges.data(),
                                        static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (ok) break;
    // Width and height double in turn: 256x256, 512x256, 512x512, 1024x512 and so on.
    if (width == height)
      width *= 2;
    else
      height *= 2;
    if (height > 8192) {
      log::error("font {} does not fit an atlas at {} px", file_.string(), size);
      break;
    }
  }
  face->atlas_width_ = width;
  face->atlas_height_ = height;
  for (size_t r = 0; r < ranges.size(); ++r) {
    for (size_t i = 0; i < packed[r].size(); ++i) {
      const stbtt_packedchar& p = packed[r][i];
      // Ranges and packed results share their order, so the code point is the range's start plus
      // the index: entry 33 of the first range is 0x20 + 33 = 0x41, the letter A.
      const char32_t c = kRanges[r].first + static_cast<char32_t>(i);
      // A code point the font lacks packs as an empty box with no advance: leave it out so
      // the fallback shows instead.
      if (p.xadvance == 0 && p.x1 == p.x0) continue;
      face->glyphs_[c] = {p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2};
    }
  }

  std::vector<unsigned char> rgba(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // Colour is white everywhere and only alpha carries the glyph's shape, so linear filtering at
    // the edges cannot mix in a dark fringe.
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = coverage[i];
  }
  gl::GenTextures(1, &face->texture_);
  gl::BindTexture(GL_TEXTURE_2D, face->texture_);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Taken before the pointer is moved. The cache then owns the face at the same address, so the
  // reference stays valid as more sizes are added.
  const FontFace& result = *face;
  faces_.emplace(size, std::move(face));
  return result;
}

std::filesystem::path default_font_file(const std::filesystem::path& assets_dir) {
  const std::filesystem::path bundled[] = {
      assets_dir / "fonts" / "DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const auto& file : bundled) {
    // The error code keeps a path that cannot be examined from throwing; it simply counts as not
    // found.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  // Returned even when neither file exists, so the caller always gets a path, and Font::load names
  // it in its error line.
  return bundled[1];
}

}  // namespace gallows::front
