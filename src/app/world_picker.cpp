// Touches and clicks that land on no UI element reach the scene: the ray through the
// point from each camera, the one drawn last (on top) first, picks the collider it meets.
#include "app/world_picker.h"

#include <algorithm>

#include "platform/physics/pointer_picking.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_system.h"

namespace gallows {

GameObject* pick_through_cameras(Engine& engine, Vec2 screen_point) {
  std::vector<Camera*> cameras = Camera::all_cameras();
  const Vec2 screen_size = ui_of(engine).screen_size();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const CameraRay ray = (*it)->screen_point_to_ray(screen_point, screen_size);
    if (GameObject* hit =
            pick_pointer_target(engine, ray.origin, ray.direction, (*it)->far_clip_plane))
      return hit;
  }
  return nullptr;
}

namespace {

[[maybe_unused]] const bool installed =
    (EventSystem::set_default_world_picker(pick_through_cameras), true);

}  // namespace
}  // namespace gallows
