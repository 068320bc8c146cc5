// The visible part of filled images: its area follows the amount, and it grows from the
// fill origin.
#include <gtest/gtest.h>

#include <cmath>

#include "app/front/render/image_fill.h"

namespace gallows::front {
namespace {

float area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

Vec2 centroid(const std::vector<Vec2>& polygon) {
  Vec2 sum{0, 0};
  for (const Vec2& p : polygon) sum += p;
  return sum / static_cast<float>(polygon.size());
}

const ScreenRect kSquare{{100, 100}, {300, 300}};

// A radial fill sweeps an angle, so its area follows the amount exactly only where the
// sweep ends on a corner or the middle of an edge; linear fills follow it everywhere.
TEST(ImageFill, TheVisibleAreaIsTheAmountOfTheImage) {
  struct Case {
    FillMethod method;
    std::vector<float> amounts;
  };
  const Case cases[] = {
      {FillMethod::kHorizontal, {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}},
      {FillMethod::kVertical, {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}},
      {FillMethod::kRadial90, {0.5f, 1.0f}},
      {FillMethod::kRadial180, {0.5f, 1.0f}},
      {FillMethod::kRadial360, {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}},
  };
  for (const Case& c : cases)
    for (int origin = 0; origin < 4; ++origin)
      for (bool clockwise : {true, false})
        for (float amount : c.amounts) {
          const auto polygon = fill_polygon(kSquare, c.method, origin, clockwise, amount);
          EXPECT_NEAR(area(polygon), amount * 200 * 200, 1.0f)
              << "method " << static_cast<int>(c.method) << " origin " << origin << " clockwise "
              << clockwise << " amount " << amount;
        }
  EXPECT_TRUE(fill_polygon(kSquare, FillMethod::kRadial360, 0, true, 0).empty());
  EXPECT_TRUE(fill_polygon(kSquare, FillMethod::kHorizontal, 0, true, -1).empty());
  EXPECT_NEAR(area(fill_polygon(kSquare, FillMethod::kVertical, 0, true, 7)), 200 * 200, 1.0f)
      << "amounts past full read as full";
}

TEST(ImageFill, GrowsFromItsOriginInItsDirection) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    Vec2 near_point;  // where a small fill lies
  };
  const Case cases[] = {
      {FillMethod::kHorizontal, 0, true, {110, 200}},  // from the left
      {FillMethod::kHorizontal, 1, true, {290, 200}},  // from the right
      {FillMethod::kVertical, 0, true, {200, 110}},    // from the bottom
      {FillMethod::kVertical, 1, true, {200, 290}},    // from the top
      {FillMethod::kRadial90, 0, true, {110, 233}},    // bottom-left corner, along the left edge
      {FillMethod::kRadial90, 2, false, {167, 289}},   // top-right corner, along the top edge
      {FillMethod::kRadial180, 0, true, {150, 120}},   // bottom edge, sweeping from the left
      {FillMethod::kRadial360, 2, true, {215, 260}},   // from the top, clockwise to the right
      {FillMethod::kRadial360, 2, false, {185, 260}},  // from the top, to the left
      {FillMethod::kRadial360, 0, true, {185, 140}},   // from the bottom, clockwise to the left
  };
  for (const Case& c : cases) {
    const Vec2 middle = centroid(fill_polygon(kSquare, c.method, c.origin, c.clockwise, 0.1f));
    EXPECT_LT(glm::length(middle - c.near_point), 45.0f)
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " clockwise "
        << c.clockwise << ": the fill lies at " << middle.x << ", " << middle.y;
  }
}

}  // namespace
}  // namespace gallows::front
