/*
 * Turns a sprite name into a list of convex shapes, splits an image's rectangle between pictogram
 * and label, and paints the shapes. The shapes sit in a table built on the first lookup, in a unit
 * box with y down, while icon_layout works in screen pixels with y up, so a caller has to flip the
 * icon's corner before it calls draw. Order inside a pictogram matters: cut shapes are painted
 * over the ink, so they come after the shape they cut.
 */
#include "app/front/render/ui_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace gallows::front {
namespace {

constexpr float kPi = 3.14159265f;
// A disc gets this many corners and a half ring half as many quads, so both turn 18 degrees per
// step.
constexpr int kRoundSteps = 20;

using Shape = Pictogram::Shape;

Shape box(Vec2 min, Vec2 max) {
  return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

Shape disc(Vec2 centre, float radius, bool cut = false) {
  Shape s{{}, cut};
  for (int i = 0; i < kRoundSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kRoundSteps;
    s.points.push_back(centre + radius * Vec2(std::cos(t), std::sin(t)));
  }
  return s;
}

// A thick straight stroke from a to b.
Shape stroke(Vec2 a, Vec2 b, float width) {
  const Vec2 d = b - a;
  // The perpendicular of d, scaled to half the width. From (0.33, 0.48) to (0.33, 0.30) at width
  // 0.1 it is (0.05, 0), so the sides run at x 0.38 and 0.28. The lower bound on the length avoids
  // dividing by zero when a equals b; the quad then shrinks to a point.
  const Vec2 n = Vec2(-d.y, d.x) * (0.5f * width / std::max(glm::length(d), 1e-6f));
  return {{a + n, b + n, b - n, a - n}};
}

// The upper half of a ring round `centre` (y down), as one quad per step.
void upper_arc(Pictogram& p, Vec2 centre, float radius, float width) {
  const float inner = radius - 0.5f * width, outer = radius + 0.5f * width;
  const auto at = [&](float r, int i) {
    const float t = kPi * static_cast<float>(i) / (kRoundSteps / 2);
    // The sine is negated because y points down: the arc has to rise above its centre.
    return centre + r * Vec2(std::cos(t), -std::sin(t));
  };
  // A half ring is not convex, so it cannot be one shape. Neighbouring quads share the edge at i +
  // 1, which leaves no gap.
  for (int i = 0; i < kRoundSteps / 2; ++i)
    p.shapes.push_back({{at(inner, i), at(outer, i), at(outer, i + 1), at(inner, i + 1)}});
}

// The legs end at about 0.96, just above this line's top at 0.97.
void ground(Pictogram& p) {
  p.shapes.push_back(box({0.14f, 0.97f}, {0.86f, 1.0f}));
}

Pictogram standing_figure() {
  Pictogram p;
  p.shapes.push_back(disc({0.5f, 0.13f}, 0.11f));
  p.shapes.push_back(box({0.39f, 0.27f}, {0.61f, 0.58f}));
  p.shapes.push_back(stroke({0.36f, 0.30f}, {0.28f, 0.58f}, 0.08f));
  p.shapes.push_back(stroke({0.64f, 0.30f}, {0.72f, 0.58f}, 0.08f));
  p.shapes.push_back(stroke({0.45f, 0.56f}, {0.42f, 0.96f}, 0.1f));
  p.shapes.push_back(stroke({0.55f, 0.56f}, {0.58f, 0.96f}, 0.1f));
  ground(p);
  return p;
}

// Down on one knee, facing right, his head at half his standing height.
Pictogram crouched_figure() {
  Pictogram p;
  p.shapes.push_back(disc({0.62f, 0.42f}, 0.11f));
  p.shapes.push_back(stroke({0.54f, 0.56f}, {0.36f, 0.76f}, 0.2f));
  p.shapes.push_back(stroke({0.56f, 0.58f}, {0.72f, 0.72f}, 0.08f));
  p.shapes.push_back(stroke({0.38f, 0.79f}, {0.66f, 0.80f}, 0.11f));
  p.shapes.push_back(stroke({0.66f, 0.80f}, {0.64f, 0.96f}, 0.1f));
  p.shapes.push_back(stroke({0.34f, 0.80f}, {0.28f, 0.96f}, 0.1f));
  ground(p);
  return p;
}

// A padlock; an open one has its shackle lifted clear of the body.
Pictogram padlock(bool closed) {
  Pictogram p;
  const float top = closed ? 0.30f : 0.16f;
  p.shapes.push_back(stroke({0.33f, 0.48f}, {0.33f, top}, 0.1f));
  // Open, the right leg stops at 0.27, well short of the body's top at 0.46, while the left leg
  // still reaches into the body.
  p.shapes.push_back(stroke({0.67f, closed ? 0.48f : 0.27f}, {0.67f, top}, 0.1f));
  // Radius 0.17 round x 0.5 ends the arc at 0.33 and 0.67, the middle of the two legs.
  upper_arc(p, {0.5f, top}, 0.17f, 0.1f);
  p.shapes.push_back(box({0.18f, 0.46f}, {0.82f, 0.94f}));
  p.shapes.push_back(disc({0.5f, 0.64f}, 0.06f, true));
  Shape slot = box({0.475f, 0.64f}, {0.525f, 0.8f});
  slot.cut = true;
  p.shapes.push_back(slot);
  return p;
}

struct Entry {
  std::string_view sprite;
  Pictogram pictogram;
};

// The HUD's sprite names (the crouch button's standing and sitting sprites, the lock-on
// button's lock and unlock sprites): "lock_on" is shown while free, to lock on; "lock_off"
// while locked, to let go.
const std::array<Entry, 4>& catalog() {
  // Built once and not changed afterwards, so the pointers pictogram_for returns into it stay
  // valid between frames.
  static const std::array<Entry, 4> entries{{
      {"crouch_stand", standing_figure()},
      {"crouch_sit", crouched_figure()},
      {"lock_on", padlock(false)},
      {"lock_off", padlock(true)},
  }};
  return entries;
}

}  // namespace

const Pictogram* pictogram_for(std::string_view sprite) {
  if (sprite.empty()) return nullptr;
  for (const Entry& entry : catalog())
    if (entry.sprite == sprite) return &entry.pictogram;
  return nullptr;
}

IconLayout icon_layout(const ScreenRect& rect) {
  const Vec2 size = rect.size();
  // For 200 by 100 the side is 78 and the margin 11: the icon spans x 6.6 to 84.6 and y 11 to 89,
  // and the label takes the rest from x 84.6.
  if (size.x >= 1.8f * size.y) {
    const float side = 0.78f * size.y;
    const float margin = 0.5f * (size.y - side);
    const float left = rect.min.x + 0.6f * margin;
    return {{{left, rect.min.y + margin}, {left + side, rect.max.y - margin}},
            {{left + side, rect.min.y}, rect.max}};
  }
  // For 100 by 100 the side is 50, the icon spans y 42 to 92 and the label gets what lies below
  // 42. The width limit matters for tall images: 50 by 100 gives a side of 40.
  const float side = std::min(0.5f * size.y, 0.8f * size.x);
  const float left = rect.center().x - 0.5f * side;
  const float top = rect.max.y - 0.08f * size.y;
  return {{{left, top - side}, {left + side, top}}, {rect.min, {rect.max.x, top - side}}};
}

Color ink_over(const Color& background) {
  // The weights add up to 1, so the threshold is on the same scale as the channels: a grey of 0.5
  // still gets light ink. Alpha plays no part.
  const float luma = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
  return luma < 0.55f ? Color{0.95f, 0.95f, 0.92f, 1} : Color{0.08f, 0.08f, 0.1f, 1};
}

void IconPainter::draw(const Pictogram& pictogram, Vec2 top_left, float side, const Color& ink,
                       const Color& background, FlatBatch& batch) {
  for (const Shape& shape : pictogram.shapes) {
    scratch_.clear();
    for (const Vec2& p : shape.points) scratch_.push_back(top_left + p * side);
    batch.fan(scratch_, shape.cut ? background : ink);
  }
}

}  // namespace gallows::front
