#pragma once

#include "app/front/gl/gl_api.h"
#include "platform/core/math.h"

namespace gallows::front {

// The depth picture of the world as one directional light sees it, over a square region
// round what the camera looks at. Drawn before the camera's own pass; the lit shader
// compares against it (one linear-filtered tap) to darken what the light cannot reach.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map as the target and returns the light's view-projection for a light
  // shining along `direction` over the square of `half_size` metres round `focus`.
  Mat4 begin(int size, Vec3 direction, Vec3 focus, float half_size);
  // Back to the framebuffer and viewport that were bound before `begin`.
  void end();

  // The map's depth texture (a 1x1 one before the first `begin`, so the sampler always
  // has something of the right kind bound).
  GLuint texture();
  int size() const { return size_; }

  // Maps the light's clip space to texture space and depth range.
  static Mat4 to_texture(const Mat4& light_view_projection);

 private:
  void allocate(int size);

  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
  GLint previous_framebuffer_ = 0, previous_draw_buffer_ = 0, previous_read_buffer_ = 0;
  GLint previous_viewport_[4] = {0, 0, 0, 0};
};

}  // namespace gallows::front
