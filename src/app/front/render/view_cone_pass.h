#pragma once

#include <vector>

#include "app/front/render/flat_batch.h"
#include "platform/core/math.h"
#include "platform/physics/physics_world.h"

namespace gallows {
class Camera;
class ViewCone;
}  // namespace gallows

namespace gallows::front {

// The floor shape of one cone as far as its watcher sees: a ray at eye height along each
// edge of the fan (each column of a strip) stops at the first solid of the cone's
// `sightBlockers`, as the watcher's sight test would (trigger volumes and moving people
// do not stop it). The buffers keep their capacity, so a steady frame allocates nothing.
class ViewConeClipper {
 public:
  // A fan: the apex, then the arc from one edge to the other (segments + 1 points), each
  // point where its edge is cut. A strip: its columns from one side to the other, two
  // points each (the near end, then the far end where the column is cut; never nearer
  // than the near end). Without a world or blockers, the full shape.
  void clip(const ViewCone& cone, PhysicsWorld* world, std::vector<Vec3>& out);

 private:
  // How far the sight reaches from `eye` along `direction` (unit), up to `range`.
  float reach(PhysicsWorld& world, const Vec3& eye, const Vec3& direction, float range,
              uint32_t blockers);

  std::vector<RaycastHit> hits_;
};

// Draws every guard's and security camera's view cone on the floor, in its calm or
// alarmed colour, for one camera (cones on layers the camera does not draw are left out),
// cut where the watcher's sight is cut. Call it inside a batch begun with the camera's
// view-projection matrix.
int draw_view_cones(FlatBatch& batch, const Camera& camera);

}  // namespace gallows::front
