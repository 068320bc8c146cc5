/*
 * Works out what a press at each given screen point would hit, returning one entry per point in
 * the same order, and registers this as the snapshot parameter "pick" during static
 * initialisation.
 */
#include "app/automation/screen_pick.h"

#include "app/automation/scenario_steps.h"
#include "app/world_picker.h"
#include "platform/core/game_object.h"
#include "platform/data/json_text.h"
#include "platform/data/type_builder.h"
#include "platform/ui/raycast.h"

namespace gallows {

Value pick_at_points(Engine& engine, const Value& points) {
  constexpr double kFarthest = 1e6;
  if (!points.is_array())
    throw ScenarioError("\"pick\" takes a list of screen points [[x, y], ...], got " +
                        json_excerpt(points));
  Value picked = Value::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const Value& point = points[i];
    // The shape is tested before point[0] and point[1] are read, and the range before the numbers
    // are narrowed to float.
    if (!point.is_array() || point.size() != 2 || !is_number_within(point[0], kFarthest) ||
        !is_number_within(point[1], kFarthest))
      throw ScenarioError("\"pick\"[" + std::to_string(i) +
                          "]: takes a screen point [x, y], each within 1000000, got " +
                          json_excerpt(point));
    const Vec2 at{point[0].get<float>(), point[1].get<float>()};
    // The event system's own order: the interface first, then the scene beside it.
    GameObject* hit = raycast_ui(engine, at);
    if (!hit) hit = pick_through_cameras(engine, at);
    // An interface hit that is inactive or being destroyed yields null; the cameras are not asked
    // again for what lies behind it.
    if (hit && (!hit->active_in_hierarchy() || hit->being_destroyed())) hit = nullptr;
    picked.push_back(encode_object_ref(hit));
  }
  return picked;
}

namespace {

// The comma expression exists for its side effect: initialising the constant performs the
// registration.
[[maybe_unused]] const bool registered =
    (register_snapshot_parameter("pick", pick_at_points), true);

}  // namespace
}  // namespace gallows
