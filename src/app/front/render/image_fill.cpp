/*
 * Computes the outline of the visible part of a partly filled image. Horizontal and vertical fills
 * give a smaller rectangle directly. Radial fills choose a centre, a start angle and a signed
 * sweep, and sector then casts rays from that centre to the rectangle's edge. With y up, positive
 * angles turn counter-clockwise, so clockwise fills use a negative sweep.
 */
#include "app/front/render/image_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace gallows::front {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float radians(float degrees) {
  return degrees * kPi / 180.0f;
}

// Where a ray from `from` at `angle` leaves the rectangle.
Vec2 exit_point(const ScreenRect& rect, Vec2 from, float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  float t = std::numeric_limits<float>::max();
  // Of the two edges the ray heads for, the nearer one stops it. From (2, 1) in a 4 by 2 rectangle
  // at the origin, angle 0 gives t = (4 - 2) / 1 = 2 and the point (4, 1). A component close to
  // zero is skipped, as dividing by it would blow up.
  if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? rect.max.x : rect.min.x) - from.x) / d.x);
  if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? rect.max.y : rect.min.y) - from.y) / d.y);
  return from + d * std::max(t, 0.0f);
}

// The part of the rectangle swept from `start` by `sweep` (radians, negative clockwise)
// around `centre`. The rectangle's corners inside the sweep are added so each piece of
// the outline lies on one edge.
std::vector<Vec2> sector(const ScreenRect& rect, Vec2 centre, float start, float sweep) {
  // Angles are held as fractions of the sweep; 0 and 1 are its two ends.
  std::vector<float> angles{0.0f, 1.0f};
  const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  for (const Vec2& corner : corners) {
    const Vec2 to = corner - centre;
    // A corner that is itself the centre, as in 90-degree fills, has no direction.
    if (glm::length(to) < 1e-4f) continue;
    float a = std::atan2(to.y, to.x) - start;
    // The corner's place along the sweep, 0..1, whichever way the sweep turns.
    if (sweep < 0) a = -a;
    a = std::fmod(a, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    // In a square filled clockwise from 90 degrees by -90, the far corner at 45 gives -45, flipped
    // to 45, so t = 45 / 90 = 0.5 and it joins the outline.
    const float t = a / std::abs(sweep);
    if (t > 0 && t < 1) angles.push_back(t);
  }
  // Corners were tested in a fixed order, so they must be sorted for the outline to follow the
  // sweep.
  std::sort(angles.begin(), angles.end());
  std::vector<Vec2> polygon{centre};
  for (float t : angles) polygon.push_back(exit_point(rect, centre, start + sweep * t));
  return polygon;
}

}  // namespace

std::vector<Vec2> fill_polygon(const ScreenRect& rect, FillMethod method, int origin,
                               bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Written as negated comparisons so that NaN sizes are rejected along with zero and negative
  // ones.
  if (amount <= 0 || !(rect.size().x > 0) || !(rect.size().y > 0)) return {};
  const Vec2 lo = rect.min, hi = rect.max, size = rect.size();
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3. This keeps the table lookups
  // below in bounds.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::kHorizontal: {
      const float w = size.x * amount;
      const float x0 = origin == 1 ? hi.x - w : lo.x;
      return {{x0, lo.y}, {x0 + w, lo.y}, {x0 + w, hi.y}, {x0, hi.y}};
    }
    case FillMethod::kVertical: {
      const float h = size.y * amount;
      const float y0 = origin == 1 ? hi.y - h : lo.y;
      return {{lo.x, y0}, {hi.x, y0}, {hi.x, y0 + h}, {lo.x, y0 + h}};
    }
    case FillMethod::kRadial90: {
      const Vec2 centres[] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      const float inward[] = {45, -45, -135, 135};
      // The table holds the diagonal pointing into the rectangle; 45 degrees to either side lies
      // an edge. Bottom-left clockwise starts at 45 + 45 = 90, straight up, and turns towards 0.
      const float start = radians(inward[origin] + (clockwise ? 45.0f : -45.0f));
      return sector(rect, centres[origin], start, radians(90) * amount * (clockwise ? -1 : 1));
    }
    case FillMethod::kRadial180: {
      const Vec2 mid = rect.center();
      const Vec2 centres[] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
      const float inward[] = {90, 0, -90, 180};
      // The same idea with a half turn: from the bottom edge, clockwise starts at 90 + 90 = 180
      // and passes over the top to 0.
      const float start = radians(inward[origin] + (clockwise ? 90.0f : -90.0f));
      return sector(rect, centres[origin], start, radians(180) * amount * (clockwise ? -1 : 1));
    }
    case FillMethod::kRadial360: {
      const float starts[] = {-90, 0, 90, 180};
      // A full fill is just the rectangle, which needs no centre point and no seam where the first
      // and last rays would meet.
      if (amount >= 1) return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
      return sector(rect, rect.center(), radians(starts[origin]),
                    radians(360) * amount * (clockwise ? -1 : 1));
    }
  }
  return {};
}

}  // namespace gallows::front
