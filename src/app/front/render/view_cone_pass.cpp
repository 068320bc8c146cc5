#include "app/front/render/view_cone_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/view_cone.h"

namespace gallows::front {
namespace {

// Rays per cone are capped: a cone of more segments is drawn with this many.
constexpr int kMaxSegments = 64;

struct Frame {
  Vec3 origin, forward, right;
};

// The cone's floor frame, as ViewCone::outline lays it out.
Frame floor_frame(const ViewCone& cone) {
  const Transform& t = cone.transform();
  Vec3 forward = t.forward();
  forward.y = 0;
  if (glm::length(forward) < 1e-5f) forward = {0, 0, 1};
  forward = glm::normalize(forward);
  return {t.position(), forward, {forward.z, 0, -forward.x}};
}

bool cuts_sight(const RaycastHit& hit) {
  // A man walking through the view is looked at, not looked through: the player's and
  // the other people's movers do not cut it.
  return hit.collider && !hit.collider->is_character_mover();
}

}  // namespace

float ViewConeClipper::reach(PhysicsWorld& world, const Vec3& eye, const Vec3& direction,
                             float range, uint32_t blockers) {
  world.raycast_all(eye, direction, range, blockers, QueryTriggers::kIgnore, hits_);
  float nearest = range;
  for (const RaycastHit& hit : hits_)
    if (cuts_sight(hit)) nearest = std::min(nearest, std::max(0.0f, hit.distance));
  return nearest;
}

void ViewConeClipper::clip(const ViewCone& cone, PhysicsWorld* world, std::vector<Vec3>& out) {
  out.clear();
  const Frame f = floor_frame(cone);
  const Vec3 floor = f.origin + Vec3(0, cone.lift, 0);
  const Vec3 eye = f.origin + Vec3(0, cone.eyeHeight, 0);
  const uint32_t blockers = static_cast<uint32_t>(cone.sightBlockers);
  const bool cut = world && blockers != 0;
  const float range = std::max(0.0f, cone.range);
  const int n = std::clamp(cone.segments, 1, kMaxSegments);
  if (cone.boxWidth > 0) {
    const float near = std::clamp(cone.nearDistance, 0.0f, range);
    const int columns = cut ? n : 1;  // an uncut strip is its two sides
    for (int i = 0; i <= columns; ++i) {
      const float across =
          cone.boxWidth * (static_cast<float>(i) / static_cast<float>(columns) - 0.5f);
      const Vec3 side = f.right * across;
      const float far =
          cut ? std::max(near, reach(*world, eye + side, f.forward, range, blockers)) : range;
      out.push_back(floor + side + f.forward * near);
      out.push_back(floor + side + f.forward * far);
    }
    return;
  }
  const float half =
      std::clamp(cone.angle, 0.0f, 180.0f) * 0.5f * std::numbers::pi_v<float> / 180.0f;
  out.push_back(floor);
  for (int i = 0; i <= n; ++i) {
    const float a = -half + 2 * half * static_cast<float>(i) / static_cast<float>(n);
    const Vec3 direction = f.forward * std::cos(a) + f.right * std::sin(a);
    const float far = cut ? reach(*world, eye, direction, range, blockers) : range;
    out.push_back(floor + direction * far);
  }
}

int draw_view_cones(FlatBatch& batch, const Camera& camera) {
  // Kept between frames, so drawing allocates nothing.
  static ViewConeClipper clipper;
  static std::vector<Vec3> outline;
  static std::vector<Vec3> column(4);
  int drawn = 0;
  for (const ViewCone* cone : ViewCone::all()) {
    if (!camera.draws_layer(cone->game_object().layer()) || cone->range <= 0) continue;
    clipper.clip(*cone, PhysicsWorld::of(cone->game_object().engine()), outline);
    if (cone->boxWidth > 0) {
      // A strip column by column, each a quad from the near line to where it is cut.
      for (size_t i = 0; i + 3 < outline.size(); i += 2) {
        column[0] = outline[i];
        column[1] = outline[i + 1];
        column[2] = outline[i + 3];
        column[3] = outline[i + 2];
        batch.fan(column, cone->color());
      }
    } else {
      // Cut, the fan is no longer convex, but every point is seen from the apex, so a fan
      // from it still covers it exactly.
      batch.fan(outline, cone->color());
    }
    ++drawn;
  }
  return drawn;
}

}  // namespace gallows::front
