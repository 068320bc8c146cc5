/*
 * Checks the arithmetic that turns screen points into world points and back, and the choice and
 * order of the cameras that draw. A screen point holds pixels from the bottom left in x and y and
 * the distance ahead of the camera in z, and the screen size is passed with each mapping call. The
 * geometry tests compare within a tolerance, while the tests of order compare the very pointers
 * that the camera lists return.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

// Compares axis by axis, so a failure shows which one is off. Callers widen the tolerance where
// rounding weighs more, as with results in pixels.
void expect_near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public MediaTest {
 protected:
  Camera& camera(const Vec3& position, const Vec3& euler, bool orthographic = false) {
    GameObject* o = engine.create_object("Camera");
    o->transform().set_position(position);
    o->transform().set_euler_angles(euler);
    auto* c = o->add_component<Camera>();
    c->orthographic = orthographic;
    return *c;
  }
};

struct View {
  bool orthographic;
  Vec2 screen;
};

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWaysAtEveryScreenSize) {
  const View setups[] = {
      {false, {1920, 1080}}, {false, {720, 1280}}, {true, {1920, 1080}}, {true, {720, 1280}}};
  for (const View& s : setups) {
    Camera& c = camera({1, 2, -10}, {10, 30, 0}, s.orthographic);
    // The points are the bottom left corner, the top right corner and one off centre, each at
    // another distance. The moved and turned camera makes sure that position and rotation both
    // take part in the round trip.
    for (const Vec3& screen : {Vec3{0, 0, 5}, Vec3{s.screen.x, s.screen.y, 12},
                               Vec3{s.screen.x * 0.25f, s.screen.y * 0.8f, 0.5f}}) {
      const Vec3 world = c.screen_to_world_point(screen, s.screen);
      expect_near(c.world_to_screen_point(world, s.screen), screen, 2e-2f);
    }
  }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongTheCameraAndTheTopEdgeMatchesTheFieldOfView) {
  Camera& c = camera({0, 0, 0}, {0, 90, 0});  // looking along +X
  c.field_of_view = 90;
  const Vec2 screen{800, 600};
  // (400, 300) is the middle of the 800 x 600 screen, so 10 ahead of a camera at the origin that
  // faces +X is (10, 0, 0).
  expect_near(c.screen_to_world_point({400, 300, 10}, screen), {10, 0, 0});
  // Half of a 90 degree field of view: the top edge is as far up as it is ahead.
  expect_near(c.screen_to_world_point({400, 600, 10}, screen), {10, 10, 0});
  // Screen x grows to the camera's right, which is world -Z when facing +X.
  EXPECT_GT(c.world_to_screen_point({10, 0, -1}, screen).x, 400);
  // Points behind the camera come out with a negative distance.
  EXPECT_LT(c.world_to_screen_point({-5, 0, 0}, screen).z, 0);
}

TEST_F(CameraTest, AnOrthographicCameraShowsTwiceItsSizeFromBottomToTop) {
  Camera& c = camera({0, 0, -10}, {0, 0, 0}, true);
  c.orthographic_size = 4;
  const Vec2 screen{1000, 500};
  // The size of 4 is half the height, so the top edge is at y = 4. The screen is twice as wide as
  // high, which puts the right edge at x = 8.
  expect_near(c.screen_to_world_point({500, 500, 10}, screen), {0, 4, 0});
  expect_near(c.screen_to_world_point({1000, 250, 10}, screen), {8, 0, 0});
  const CameraRay ray = c.screen_point_to_ray({1000, 250}, screen);
  // Rays of an orthographic camera are parallel: a point at the screen's edge moves the origin
  // sideways but leaves the direction alone. The origin lies on the near plane, not at the camera.
  expect_near(ray.direction, {0, 0, 1});
  expect_near(ray.origin, {8, 0, -10 + c.near_clip_plane});
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughWhatShowsThere) {
  Camera& c = camera({3, 4, -8}, {20, -15, 5});
  const Vec2 screen{1280, 720};
  const Vec3 target{2, 1, 6};
  const Vec3 on_screen = c.world_to_screen_point(target, screen);
  // Only the pixel is passed on, without the depth, so the ray has to find the target again from
  // its direction alone.
  const CameraRay ray = c.screen_point_to_ray({on_screen.x, on_screen.y}, screen);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
  // The direction has length 1, so this dot product is the distance along the ray to the point
  // nearest the target. If the ray passes through the target, the two coincide.
  const float along = glm::dot(target - ray.origin, ray.direction);
  expect_near(ray.point_at(along), target, 1e-2f);
}

TEST_F(CameraTest, TheFrontEndMatricesAgreeWithTheScreenMapping) {
  Camera& c = camera({3, 4, -8}, {20, -15, 5});
  const Vec2 screen{1280, 720};
  const Vec3 target{2, 1, 6};
  // Read from right to left: world to camera space, then to clip space. Dividing by w gives
  // coordinates from -1 to 1 across the screen, and (n + 1) / 2 * size turns those into pixels, so
  // 0 becomes 640 on a width of 1280.
  const Vec4 clip =
      c.projection_matrix(screen.x / screen.y) * c.world_to_camera_matrix() * Vec4(target, 1);
  const Vec3 ndc = Vec3(clip) / clip.w;
  const Vec3 expected = c.world_to_screen_point(target, screen);
  EXPECT_NEAR((ndc.x + 1) / 2 * screen.x, expected.x, 0.05f);
  EXPECT_NEAR((ndc.y + 1) / 2 * screen.y, expected.y, 0.05f);
}

TEST_F(CameraTest, AScreenWithNoAreaGivesFiniteAnswers) {
  Camera& c = camera({0, 0, 0}, {0, 0, 0});
  // A zero width and height would put a zero under both the aspect ratio and the pixel scaling.
  const Vec3 p = c.screen_to_world_point({0, 0, 5}, {0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  const Vec3 s = c.world_to_screen_point({0, 0, 0}, {0, 0});  // at the eye itself
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, TheCullingMaskSelectsLayers) {
  Camera& c = camera({0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(c.draws_layer(0) && c.draws_layer(31));
  c.culling_mask = 0;
  EXPECT_FALSE(c.draws_layer(0));
  // Bit n stands for layer n, so layers 5 and 31 are on and the others off.
  c.culling_mask = (1 << 5) | (1 << 31);
  EXPECT_TRUE(c.draws_layer(5) && c.draws_layer(31));
  // 32 and -1 lie outside the mask's 32 bits and must answer false. Shifting by them would be
  // undefined behaviour in C++.
  EXPECT_FALSE(c.draws_layer(4) || c.draws_layer(32) || c.draws_layer(-1));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  // The first two cameras come earlier in the scene but each fails one condition: one has no tag,
  // the other is disabled.
  Camera& untagged = camera({0, 0, 0}, {0, 0, 0});
  Camera& disabled = camera({0, 0, 0}, {0, 0, 0});
  Camera& main = camera({0, 0, 0}, {0, 0, 0});
  disabled.game_object().set_tag("MainCamera");
  main.game_object().set_tag("MainCamera");
  disabled.set_enabled(false);
  EXPECT_EQ(Camera::main(), &main);
  main.game_object().set_active(false);
  // An inactive object rules its camera out as well, and the untagged camera does not step in.
  EXPECT_EQ(Camera::main(), nullptr);

  untagged.depth = 5;
  main.game_object().set_active(true);
  main.depth = -1;
  const std::vector<Camera*> order = Camera::all_cameras();
  ASSERT_EQ(order.size(), 2u);
  // Lower depth comes first, so -1 precedes 5 although the untagged camera was created earlier.
  // The disabled camera is missing from the list.
  EXPECT_EQ(order[0], &main);
  EXPECT_EQ(order[1], &untagged);
}

// The drawing order is kept between frames; it follows cameras that come, go and change
// depth, and keeps scene order among cameras of one depth.
TEST_F(CameraTest, TheDrawingOrderFollowsCamerasThatComeAndGo) {
  Camera& first = camera({0, 0, 0}, {0, 0, 0});
  Camera& second = camera({0, 0, 0}, {0, 0, 0});
  auto order = [] { return Camera::all_cameras(); };
  EXPECT_EQ(order(), (std::vector<Camera*>{&first, &second}));

  second.set_enabled(false);
  EXPECT_EQ(order(), (std::vector<Camera*>{&first}));
  second.set_enabled(true);
  first.game_object().set_active(false);
  EXPECT_EQ(order(), (std::vector<Camera*>{&second}));
  first.game_object().set_active(true);
  EXPECT_EQ(order(), (std::vector<Camera*>{&first, &second}));

  first.depth = 2;  // a depth set between frames counts at once
  EXPECT_EQ(order(), (std::vector<Camera*>{&second, &first}));

  Camera& late = camera({0, 0, 0}, {0, 0, 0});
  // The new camera has depth 0 like second and comes after it in the scene, so it goes between
  // second and first, whose depth is 2.
  EXPECT_EQ(order(), (std::vector<Camera*>{&second, &late, &first}));
  engine.destroy(&late.game_object());
  // The order is read only after a frame, once the destruction has gone through.
  engine.frame(1.0f / 60);
  EXPECT_EQ(order(), (std::vector<Camera*>{&second, &first}));
}

}  // namespace
}  // namespace gallows::testing
