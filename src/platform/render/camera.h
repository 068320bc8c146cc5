#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

enum class CameraClearFlags { kSkybox, kSolidColor, kDepth, kNothing };

template <class E>
struct EnumNames;
template <>
struct EnumNames<CameraClearFlags> {
  static inline const std::vector<std::string> names{"Skybox", "SolidColor", "Depth", "Nothing"};
};

// A ray from a camera through a screen point.
struct CameraRay {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 point_at(float distance) const { return origin + direction * distance; }
};

// A camera: what the front end draws the world from. Screen points are in pixels with the
// origin at the bottom-left corner and y up; their z is the distance in world units in
// front of the camera. The screen size is given by the caller (the front end's window,
// or the runner's virtual screen).
class Camera : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographic_size = 5;  // half the view's height, world units
  float near_clip_plane = 0.3f;
  float far_clip_plane = 1000;
  float depth = 0;        // cameras draw in rising depth order
  int culling_mask = -1;  // bit n set: objects on layer n are drawn
  CameraClearFlags clear_flags = CameraClearFlags::kSkybox;
  Color background_color{0.19f, 0.30f, 0.47f, 1};

  bool draws_layer(int layer) const;

  Vec3 world_to_screen_point(const Vec3& world, const Vec2& screen_size) const;
  Vec3 screen_to_world_point(const Vec3& screen, const Vec2& screen_size) const;
  CameraRay screen_point_to_ray(const Vec2& screen, const Vec2& screen_size) const;
  // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
  Vec3 world_to_viewport_point(const Vec3& world, float aspect) const;
  Vec3 viewport_to_world_point(const Vec3& viewport, float aspect) const;

  // For the front end: world to view space looking down -Z, and the projection for an
  // aspect ratio (width / height), both in the usual OpenGL conventions.
  Mat4 world_to_camera_matrix() const;
  Mat4 projection_matrix(float aspect) const;

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order (rising depth; cameras of
  // one depth in scene order). The list is valid until the next call.
  static const std::vector<Camera*>& all_cameras();

  ~Camera() override;
  void on_enable() override;
  void on_disable() override;

 private:
  // Camera space here: +X right, +Y up, +Z forward (the world's own handedness).
  Vec3 to_camera_space(const Vec3& world) const;
  Vec3 from_camera_space(const Vec3& local) const;
  Vec3 view_to_camera_space(float ndc_x, float ndc_y, float distance, float aspect) const;
  static float aspect_for(const Vec2& screen_size);
};

}  // namespace gallows
