#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/front/gl/gl_api.h"

namespace gallows::front {

// Where a glyph lands: pixel corners (y down) and atlas coordinates.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float s0, t0, s1, t1;
};

// What text layout needs of a font at one size, without any GL.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float ascent() const = 0;
  virtual float line_height() const = 0;
  virtual float advance(char32_t c) const = 0;
};

// One font baked at one pixel size into an atlas texture (white, coverage in alpha).
class FontFace : public FontMetrics {
 public:
  float ascent() const override { return ascent_; }
  float line_height() const override { return line_height_; }
  float advance(char32_t c) const override;
  // The glyph's quad with the pen at `pen_x` on the baseline `baseline_y`; moves the pen.
  // False for glyphs without ink (spaces): nothing to draw, the pen still moves.
  bool place(char32_t c, float& pen_x, float baseline_y, GlyphQuad& quad) const;
  GLuint texture() const { return texture_; }
  float pixel_size() const { return pixel_size_; }

  ~FontFace() override;

 private:
  friend class Font;
  struct Glyph {
    unsigned short x0, y0, x1, y1;
    float xoff, yoff, xadvance, xoff2, yoff2;
  };
  const Glyph* glyph(char32_t c) const;

  float pixel_size_ = 0;
  float ascent_ = 0, line_height_ = 0;
  int atlas_width_ = 0, atlas_height_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  GLuint texture_ = 0;
};

// A TrueType font file; faces are baked on first use of each pixel size.
class Font {
 public:
  // nullptr, with an error line naming the file, when it cannot be read or parsed.
  static std::unique_ptr<Font> load(const std::filesystem::path& file);

  // Sizes are rounded to whole pixels and kept within 4..256. Needs a current GL context.
  const FontFace& face(float pixel_size);

 private:
  std::filesystem::path file_;
  std::vector<unsigned char> data_;
  std::map<int, std::unique_ptr<FontFace>> faces_;
};

// The font used for every text: the fonts catalog's file when it names one that exists,
// else DejaVu Sans from Debian's fonts-dejavu-core.
std::filesystem::path default_font_file(const std::filesystem::path& assets_dir);

}  // namespace gallows::front
