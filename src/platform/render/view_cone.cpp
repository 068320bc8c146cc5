/*
 * Keeps the list of enabled view cones and computes each one's floor outline. The list holds plain
 * pointers it does not own, so a cone must leave it on disable or destruction. The outline is a
 * strip when boxWidth is above 0 and a fan otherwise, both built from the object's yaw alone.
 */
#include "platform/render/view_cone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/transform.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

// A function-local static is built on first use, so the list exists whenever a cone is enabled.
std::vector<ViewCone*>& cones() {
  static std::vector<ViewCone*> list;
  return list;
}

constexpr int kMaxSegments = 64;

}  // namespace

GALLOWS_REGISTER(ViewCone) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("angle", &ViewCone::angle)
      .field("range", &ViewCone::range)
      .field("alarmed", &ViewCone::alarmed)
      .field("calmColor", &ViewCone::calmColor)
      .field("alarmedColor", &ViewCone::alarmedColor)
      .field("segments", &ViewCone::segments)
      .field("boxWidth", &ViewCone::boxWidth)
      .field("nearDistance", &ViewCone::nearDistance)
      .field("lift", &ViewCone::lift)
      .field("sightBlockers", &ViewCone::sightBlockers)
      .field("eyeHeight", &ViewCone::eyeHeight);
}

void ViewCone::on_enable() {
  cones().push_back(this);
}

void ViewCone::on_disable() {
  auto& list = cones();
  // Removing a cone that is not listed changes nothing, so the destructor can repeat this after an
  // ordinary disable. The order of the others is kept.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// An engine torn down with the cone still enabled frees it without a disable.
ViewCone::~ViewCone() {
  ViewCone::on_disable();
}

const std::vector<ViewCone*>& ViewCone::all() {
  return cones();
}

void ViewCone::outline(std::vector<Vec3>& out) const {
  out.clear();
  const Transform& t = transform();
  Vec3 forward = t.forward();
  forward.y = 0;
  // Looking straight up or down leaves no floor direction to normalise, so the cone falls back to
  // the world's +Z.
  if (glm::length(forward) < 1e-5f) forward = {0, 0, 1};
  forward = glm::normalize(forward);
  const Vec3 right{forward.z, 0, -forward.x};
  const Vec3 apex = t.position() + Vec3(0, lift, 0);
  if (boxWidth > 0) {
    const Vec3 half = right * (boxWidth * 0.5f);
    const Vec3 near = apex + forward * nearDistance;
    const Vec3 far = apex + forward * range;
    out.push_back(near - half);
    out.push_back(far - half);
    out.push_back(far + half);
    out.push_back(near + half);
    return;
  }
  // At least one segment keeps the division below valid.
  const int n = std::clamp(segments, 1, kMaxSegments);
  // Capping the angle at 180 degrees keeps the fan convex.
  const float half = std::clamp(angle, 0.0f, 180.0f) * 0.5f * std::numbers::pi_v<float> / 180.0f;
  out.push_back(apex);
  for (int i = 0; i <= n; ++i) {
    // Sweeps from one edge to the other: an angle of 100 with 16 segments goes from -50 to 50
    // degrees in steps of 6.25, giving 17 arc points after the apex.
    const float a = -half + 2 * half * static_cast<float>(i) / static_cast<float>(n);
    out.push_back(apex + (forward * std::cos(a) + right * std::sin(a)) * range);
  }
}

}  // namespace gallows
