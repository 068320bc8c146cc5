// Registration of the engine's own component types.
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"

namespace gallows {

// localPosition is written through set_local_position, so a write by name bumps the pose version
// and flags the layout just as a move in code does. childCount is read-only because it is derived
// from the list of children.
GALLOWS_REGISTER(Transform) {
  type.property("position", &Transform::position, &Transform::set_position)
      .property("localPosition", &Transform::local_position, &Transform::set_local_position)
      .property("eulerAngles", &Transform::euler_angles, &Transform::set_euler_angles)
      .property("localEulerAngles", &Transform::local_euler_angles,
                &Transform::set_local_euler_angles)
      .property("localScale", &Transform::local_scale, &Transform::set_local_scale)
      .read_only("forward", &Transform::forward)
      .read_only("childCount", &Transform::child_count);
}

}  // namespace gallows
