/*
 * Turns rectangles, polygons and laid-out text into one growing list of triangles and sends it to
 * GL when the matrix or the texture changes. A user calls begin with a matrix, adds shapes and
 * ends with flush; without that last call the remaining triangles stay in the list. Shapes appear
 * in the order they were added, since the list is never sorted by texture.
 */
#include "app/front/render/flat_batch.h"

#include <algorithm>
#include <cmath>

namespace gallows::front {

void to_bytes(const Color& color, uint8_t out[4]) {
  const float parts[4] = {color.r, color.g, color.b, color.a};
  // Clamping comes first, so 1.2 gives 255 instead of wrapping round. Values are rounded, not cut:
  // 0.5 * 255 = 127.5 becomes 128.
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<uint8_t>(std::lround(std::clamp(parts[i], 0.0f, 1.0f) * 255.0f));
}

void FlatBatch::begin(const Mat4& matrix) {
  // The waiting triangles belong to the old matrix, so they have to be drawn before it is
  // replaced.
  flush();
  matrix_ = matrix;
}

// Only the triangles are cleared. Matrix and texture stay, so shapes added afterwards go on under
// the same matrix.
void FlatBatch::flush() {
  if (vertices_.empty()) return;
  program_.use();
  program_.set("u_matrix", matrix_);
  program_.set("u_texture", 0);
  gl::ActiveTexture(GL_TEXTURE0);
  // Texture 0 means none was chosen, and the white one stands in for it.
  gl::BindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
  stream_.draw(vertices_);
  vertices_.clear();
}

// Every shape calls this before adding vertices, which keeps one texture for the whole list. Two
// rectangles, a text and another rectangle take three draws: the first two share one.
void FlatBatch::use_texture(GLuint texture) {
  if (texture != texture_ && !vertices_.empty()) flush();
  texture_ = texture;
}

void FlatBatch::push(float x, float y, float z, float u, float v, const uint8_t rgba[4]) {
  vertices_.push_back({{x, y, z}, {u, v}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
}

void FlatBatch::rect(Vec2 min, Vec2 max, const Color& color) {
  // Written as a negated comparison so that a NaN size is rejected along with an empty or reversed
  // one.
  if (!(max.x > min.x) || !(max.y > min.y) || color.a <= 0) return;
  use_texture(white_);
  uint8_t c[4];
  to_bytes(color, c);
  push(min.x, min.y, 0, 0.5f, 0.5f, c);
  push(max.x, min.y, 0, 0.5f, 0.5f, c);
  push(max.x, max.y, 0, 0.5f, 0.5f, c);
  push(min.x, min.y, 0, 0.5f, 0.5f, c);
  push(max.x, max.y, 0, 0.5f, 0.5f, c);
  push(min.x, max.y, 0, 0.5f, 0.5f, c);
}

void FlatBatch::fan(const std::vector<Vec2>& points, const Color& color) {
  if (points.size() < 3 || color.a <= 0) return;
  use_texture(white_);
  uint8_t c[4];
  to_bytes(color, c);
  // Each step joins the first point to the next edge: five points give (0, 1, 2), (0, 2, 3) and
  // (0, 3, 4), or nine vertices.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    push(points[0].x, points[0].y, 0, 0.5f, 0.5f, c);
    push(points[i].x, points[i].y, 0, 0.5f, 0.5f, c);
    push(points[i + 1].x, points[i + 1].y, 0, 0.5f, 0.5f, c);
  }
}

// The corners must run around the outline, as the quad is split along the line from corner 0 to
// corner 2. GL blends the corner colours across each triangle.
void FlatBatch::quad(const Vec3 corners[4], const Color colors[4]) {
  use_texture(white_);
  uint8_t c[4][4];
  for (int i = 0; i < 4; ++i) to_bytes(colors[i], c[i]);
  for (int i : {0, 1, 2, 0, 2, 3}) push(corners[i].x, corners[i].y, corners[i].z, 0.5f, 0.5f, c[i]);
}

void FlatBatch::fan(const std::vector<Vec3>& points, const Color& color) {
  if (points.size() < 3 || color.a <= 0) return;
  use_texture(white_);
  uint8_t c[4];
  to_bytes(color, c);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    for (const Vec3& p : {points[0], points[i], points[i + 1]}) push(p.x, p.y, p.z, 0.5f, 0.5f, c);
  }
}

void FlatBatch::text(const FontFace& face, const std::vector<LaidOutLine>& lines, Vec2 origin,
                     const Color& color) {
  if (color.a <= 0) return;
  use_texture(face.texture());
  uint8_t c[4];
  to_bytes(color, c);
  for (const LaidOutLine& line : lines) {
    float pen = origin.x + line.x;
    const float baseline = origin.y + line.baseline;
    for (char32_t glyph : line.glyphs) {
      GlyphQuad q;
      // The pen has already moved when place returns false for a space, so skipping the quad keeps
      // the gap.
      if (!face.place(glyph, pen, baseline, q)) continue;
      push(q.x0, q.y0, 0, q.s0, q.t0, c);
      push(q.x1, q.y0, 0, q.s1, q.t0, c);
      push(q.x1, q.y1, 0, q.s1, q.t1, c);
      push(q.x0, q.y0, 0, q.s0, q.t0, c);
      push(q.x1, q.y1, 0, q.s1, q.t1, c);
      push(q.x0, q.y1, 0, q.s0, q.t1, c);
    }
  }
}

}  // namespace gallows::front
