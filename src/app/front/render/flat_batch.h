#pragma once

#include <vector>

#include "app/front/gl/shader_program.h"
#include "app/front/gl/vertex_buffers.h"
#include "app/front/render/font.h"
#include "app/front/render/text_layout.h"
#include "platform/core/math.h"

namespace gallows::front {

// Collects flat triangles under one matrix and draws them in as few calls as the textures
// allow: a change of texture draws what was collected first.
class FlatBatch {
 public:
  FlatBatch(const ShaderProgram& program, GLuint white_texture, FlatStream& stream)
      : program_(program), white_(white_texture), stream_(stream) {}

  // Starts a batch drawn under `matrix` (flushes the previous one).
  void begin(const Mat4& matrix);
  void flush();

  // An axis-aligned rectangle in the batch's plane (z = 0).
  void rect(Vec2 min, Vec2 max, const Color& color);
  // Any convex polygon as a fan from its first point, untextured.
  void fan(const std::vector<Vec2>& points, const Color& color);
  // A quad from four corners in 3D, untextured, one colour per corner.
  void quad(const Vec3 corners[4], const Color colors[4]);
  // A convex polygon in 3D as a fan from its first point, untextured.
  void fan(const std::vector<Vec3>& points, const Color& color);
  // Laid-out lines in a box whose top-left corner is `origin` (y down).
  void text(const FontFace& face, const std::vector<LaidOutLine>& lines, Vec2 origin,
            const Color& color);

 private:
  void use_texture(GLuint texture);
  void push(float x, float y, float z, float u, float v, const uint8_t rgba[4]);

  const ShaderProgram& program_;
  GLuint white_;
  FlatStream& stream_;
  Mat4 matrix_{1};
  GLuint texture_ = 0;
  std::vector<FlatVertex> vertices_;
};

// A colour as four bytes, with an extra alpha factor (canvas groups, fades).
void to_bytes(const Color& color, uint8_t out[4]);

}  // namespace gallows::front
