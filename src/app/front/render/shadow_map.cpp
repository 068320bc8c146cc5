/*
 * Draws and hands out a depth texture seen from a directional light. `begin` saves the caller's
 * framebuffer, viewport and draw and read buffers, points GL at the map and returns the light's
 * matrix; the caller draws, then `end` puts the saved state back, so the two go in pairs.
 * `to_texture` turns that matrix into the one for sampling.
 */
#include "app/front/render/shadow_map.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace gallows::front {
namespace {

// How far behind the focus the light's eye stands, and how deep its view reaches.
constexpr float kEyeDistance = 70;
constexpr float kDepth = 150;

}  // namespace

ShadowMap::~ShadowMap() {
  if (!gl::loaded()) return;
  if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
  if (texture_) gl::DeleteTextures(1, &texture_);
}

void ShadowMap::allocate(int size) {
  if (!texture_) gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A read gives the result of a depth comparison rather than the depth itself, as a
  // sampler2DShadow needs.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  size_ = size;
}

GLuint ShadowMap::texture() {
  if (!texture_) allocate(1);
  return texture_;
}

Mat4 ShadowMap::begin(int size, Vec3 direction, Vec3 focus, float half_size) {
  if (size_ != size) allocate(size);
  if (!framebuffer_) gl::GenFramebuffers(1, &framebuffer_);
  gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_framebuffer_);
  gl::GetIntegerv(GL_VIEWPORT, previous_viewport_);
  gl::GetIntegerv(GL_DRAW_BUFFER, &previous_draw_buffer_);
  gl::GetIntegerv(GL_READ_BUFFER, &previous_read_buffer_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  gl::DrawBuffer(GL_NONE);
  gl::ReadBuffer(GL_NONE);
  gl::Viewport(0, 0, size, size);
  // A clear obeys the depth mask, so with the mask left off the old depths would stay.
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_DEPTH_BUFFER_BIT);

  direction = glm::normalize(direction);
  // lookAt needs an up vector that is not parallel to the view, so a nearly vertical light takes
  // Z.
  const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // Whole texels of the light's view, so the shadows' edges do not crawl as the camera
  // moves.
  const Mat4 view0 = glm::lookAt(Vec3(0), direction, up);
  Vec3 f = Vec3(view0 * Vec4(focus, 1));
  // At a half size of 32 and 1024 texels, one texel is 0.0625 wide and an f.x of 1.3 snaps to
  // 1.25.
  const float texel = 2 * half_size / static_cast<float>(size);
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  focus = Vec3(glm::inverse(view0) * Vec4(f, 1));
  const Mat4 view = glm::lookAt(focus - direction * kEyeDistance, focus, up);
  const Mat4 projection = glm::ortho(-half_size, half_size, -half_size, half_size, 0.5f, kDepth);
  return projection * view;
}

void ShadowMap::end() {
  // Draw and read buffers belong to the bound framebuffer, so it has to be bound again before they
  // are set.
  gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_framebuffer_));
  gl::DrawBuffer(static_cast<GLenum>(previous_draw_buffer_));
  gl::ReadBuffer(static_cast<GLenum>(previous_read_buffer_));
  gl::Viewport(previous_viewport_[0], previous_viewport_[1], previous_viewport_[2],
               previous_viewport_[3]);
}

Mat4 ShadowMap::to_texture(const Mat4& light_view_projection) {
  // Scales first, then shifts: -1 becomes 0 and 1 stays 1.
  const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  return bias * light_view_projection;
}

}  // namespace gallows::front
