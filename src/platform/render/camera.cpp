/*
 * Converts points between world, viewport and screen, builds the matrices for drawing, and finds
 * the cameras that are switched on. Conversions go through camera space: the way out uses
 * to_camera_space and a perspective or orthographic divide, the way back uses view_to_camera_space
 * and from_camera_space. All cameras share one cached list, which enabling, disabling or
 * destroying a camera only marks stale; the next all_cameras() call walks the scene again.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

constexpr float kTiny = 1e-6f;

// Keeps the sign, so a tiny negative depth still divides as a negative one: -1e-9 becomes -1e-6,
// and 0 becomes 1e-6.
float safe_divisor(float v) {
  if (std::abs(v) >= kTiny) return v;
  return v < 0 ? -kTiny : kTiny;
}

}  // namespace

bool Camera::draws_layer(int layer) const {
  if (layer < 0 || layer > 31) return false;
  // The cast to unsigned makes the shift bring in zeros even for the mask -1, and the range test
  // above keeps the shift below the width of the type. A mask of 5 draws layers 0 and 2.
  return (static_cast<unsigned>(culling_mask) >> layer) & 1u;
}

// A screen with no area (a window being minimised) is treated as square.
float Camera::aspect_for(const Vec2& screen_size) {
  // Written as a negated test so that NaN is caught as well as zero and negative sizes.
  if (!(screen_size.x > 0) || !(screen_size.y > 0)) return 1;
  return screen_size.x / screen_size.y;
}

Vec3 Camera::to_camera_space(const Vec3& world) const {
  const Transform& t = transform();
  // The conjugate of a unit quaternion is its inverse, so this undoes from_camera_space: position
  // off first, then the turn. The transform's scale plays no part.
  return glm::conjugate(t.rotation()) * (world - t.position());
}

Vec3 Camera::from_camera_space(const Vec3& local) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vec3 Camera::view_to_camera_space(float ndc_x, float ndc_y, float distance, float aspect) const {
  if (orthographic) {
    return {ndc_x * orthographic_size * aspect, ndc_y * orthographic_size, distance};
  }
  // Half the view's height at a distance is tan(fov / 2) times that distance: with 60 degrees and
  // distance 10, ndc_y = 1 lies about 5.77 above the axis. In the orthographic case above, the
  // distance does not change the extent.
  const float tan_half = std::tan(glm::radians(field_of_view) * 0.5f);
  return {ndc_x * aspect * tan_half * distance, ndc_y * tan_half * distance, distance};
}

Vec3 Camera::world_to_viewport_point(const Vec3& world, float aspect) const {
  if (!(aspect > 0)) aspect = 1;
  const Vec3 local = to_camera_space(world);
  float ndc_x, ndc_y;
  if (orthographic) {
    ndc_x = local.x / safe_divisor(orthographic_size * aspect);
    ndc_y = local.y / safe_divisor(orthographic_size);
  } else {
    const float tan_half = std::tan(glm::radians(field_of_view) * 0.5f);
    // Negative for a point behind the camera, which mirrors x and y. The z returned below is the
    // unguarded depth, so a caller can tell such points by its sign.
    const float z = safe_divisor(local.z);
    ndc_x = local.x / safe_divisor(aspect * tan_half * z);
    ndc_y = local.y / safe_divisor(tan_half * z);
  }
  return {(ndc_x + 1) * 0.5f, (ndc_y + 1) * 0.5f, local.z};
}

Vec3 Camera::viewport_to_world_point(const Vec3& viewport, float aspect) const {
  if (!(aspect > 0)) aspect = 1;
  return from_camera_space(
      view_to_camera_space(viewport.x * 2 - 1, viewport.y * 2 - 1, viewport.z, aspect));
}

Vec3 Camera::world_to_screen_point(const Vec3& world, const Vec2& screen_size) const {
  const Vec3 v = world_to_viewport_point(world, aspect_for(screen_size));
  return {v.x * screen_size.x, v.y * screen_size.y, v.z};
}

Vec3 Camera::screen_to_world_point(const Vec3& screen, const Vec2& screen_size) const {
  const float aspect = aspect_for(screen_size);
  // A side without length divides by 1 instead of 0. Otherwise pixels map to -1..1: x = 960 on a
  // screen 1920 wide gives 0, the middle.
  const float w = screen_size.x > 0 ? screen_size.x : 1;
  const float h = screen_size.y > 0 ? screen_size.y : 1;
  return from_camera_space(
      view_to_camera_space(screen.x / w * 2 - 1, screen.y / h * 2 - 1, screen.z, aspect));
}

CameraRay Camera::screen_point_to_ray(const Vec2& screen, const Vec2& screen_size) const {
  CameraRay ray;
  // The ray starts on the near plane, not at the camera, so nothing nearer than that plane lies on
  // it.
  ray.origin = screen_to_world_point({screen.x, screen.y, near_clip_plane}, screen_size);
  if (orthographic) {
    ray.direction = transform().forward();
  } else {
    const Vec3 through = ray.origin - transform().position();
    const float length = glm::length(through);
    // With a near plane of 0 the origin falls on the camera itself and gives no direction, so the
    // camera's forward is used.
    ray.direction = length > kTiny ? through / length : transform().forward();
  }
  return ray;
}

Mat4 Camera::world_to_camera_matrix() const {
  const Transform& t = transform();
  const Mat4 camera_to_world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // Flips Z last, turning +Z forward into the -Z that OpenGL looks along: a point 10 ahead ends at
  // z = -10.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(camera_to_world);
}

Mat4 Camera::projection_matrix(float aspect) const {
  if (!(aspect > 0)) aspect = 1;
  // The perspective matrix divides by the distance between the planes and needs near above zero,
  // so near is raised to at least kTiny and far to at least near + kTiny.
  const float near = std::max(near_clip_plane, kTiny);
  const float far = std::max(far_clip_plane, near + kTiny);
  if (orthographic) {
    const float h = orthographic_size, w = orthographic_size * aspect;
    return glm::ortho(-w, w, -h, h, near, far);
  }
  // The tangent of half the angle is 0 at 0 degrees and has no bound towards 180, so both ends are
  // kept away.
  const float fov = std::clamp(field_of_view, 0.01f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect, near, far);
}

Camera* Camera::main() {
  if (!Engine::exists()) return nullptr;
  // Searched on each call instead of read from the cached list, which is in scene order and knows
  // nothing of tags.
  for (GameObject* object : engine().find_all_with_tag("MainCamera")) {
    for (Camera* camera : object->get_components<Camera>())
      if (camera->is_active_and_enabled()) return camera;
  }
  return nullptr;
}

namespace {

// The cameras in scene order, found by one walk of the scene after a camera comes or goes
// (a door camera, a cutscene shot), not on every drawn frame: a level has thousands of
// objects and a handful of cameras.
struct CameraList {
  std::vector<Camera*> in_scene_order;
  // The list callers get a reference to, filled again on each all_cameras() call.
  std::vector<Camera*> by_depth;
  // The engine the list was gathered from; a different one forces a new walk.
  const Engine* engine = nullptr;
  bool stale = true;
};

CameraList& camera_list() {
  static CameraList list;
  return list;
}

}  // namespace

// Also when a scene goes down without switching its cameras off first.
Camera::~Camera() {
  camera_list().stale = true;
}

// Only sets the flag, so switching several cameras between two all_cameras() calls costs one walk.
void Camera::on_enable() {
  camera_list().stale = true;
}

void Camera::on_disable() {
  camera_list().stale = true;
}

const std::vector<Camera*>& Camera::all_cameras() {
  CameraList& list = camera_list();
  list.by_depth.clear();
  if (!Engine::exists()) return list.by_depth;
  Engine& current = engine();
  if (list.stale || list.engine != &current) {
    list.in_scene_order.clear();
    current.for_each_object([&](GameObject& object) {
      for (Camera* camera : object.get_components<Camera>())
        if (camera->is_active_and_enabled()) list.in_scene_order.push_back(camera);
    });
    list.engine = &current;
    list.stale = false;
  }
  list.by_depth = list.in_scene_order;
  // Sorted on each call because depth is a plain field whose changes mark nothing stale. The sort
  // must be stable to keep scene order among equals: A, B, C with depths 0, -1, 0 come out as B,
  // A, C.
  std::stable_sort(list.by_depth.begin(), list.by_depth.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return list.by_depth;
}

GALLOWS_REGISTER(Camera) {
  // Goes through the getter and setter, while the fields below are bound to the members directly.
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("fieldOfView", &Camera::field_of_view)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographic_size)
      .field("nearClipPlane", &Camera::near_clip_plane)
      .field("farClipPlane", &Camera::far_clip_plane)
      .field("depth", &Camera::depth)
      .field("cullingMask", &Camera::culling_mask)
      .field("clearFlags", &Camera::clear_flags)
      .field("backgroundColor", &Camera::background_color);
}

}  // namespace gallows
