// The view cones on the floor stop where the watcher's sight stops: at the first wall or
// closed door of its blocking layers, looked along at eye height, in the real physics
// world. Things sight passes through (trigger volumes, walls below the eyes, layers the
// watcher does not count, people walking about) leave the cone whole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/front/render/view_cone_pass.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/packages/character/guard_ai.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/view_cone.h"

namespace gallows::front {
namespace {

constexpr float kRange = 10;
constexpr int kSegments = 8;
constexpr float kHalfAngle = 45;  // degrees: the fan is 90 wide
constexpr float kTolerance = 0.03f;
constexpr int kOtherLayer = 9;

struct Wall {
  Vec3 center;
  Vec3 size;
  bool trigger = false;
  int layer = 0;
};

// A wall 20 across and 3 high whose near face stands `distance` ahead along +Z.
Wall across(float distance) {
  return {{0, 1.5f, distance + 0.1f}, {20, 3, 0.2f}};
}

// Expected reach of the edge at `degrees` off the forward axis (positive to the right).
using Reach = std::function<float(float degrees)>;

float full(float) {
  return kRange;
}

// A wall across the view `distance` ahead: each edge reaches it along its slant.
Reach stops_at(float distance) {
  return [distance](float degrees) {
    return std::min(kRange, distance / std::cos(glm::radians(degrees)));
  };
}

class ViewConeClipTest : public ::testing::Test {
 protected:
  ViewConeClipTest() { fresh_world(); }

  // An empty world, the last one gone first (one engine at a time).
  void fresh_world() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{});
    engine_->frame(0.02f);
  }
  Engine& engine() { return *engine_; }

  // As the renderer does, after a physics step has taken in the shapes as they are now.
  void clip(const ViewCone& cone) {
    engine().frame(0.02f);
    clipper.clip(cone, PhysicsWorld::of(engine()), points);
  }

  GameObject* add_wall(const Wall& w, const std::string& name = "Wall") {
    GameObject* o = engine().create_object(name);
    o->transform().set_position(w.center);
    o->set_layer(w.layer);
    auto* box = o->add_component<BoxCollider>();
    box->set_size(w.size);
    box->set_trigger(w.trigger);
    return o;
  }

  ViewCone* add_cone(float yaw = 0, int blockers = -1) {
    GameObject* o = engine().create_object("Cone");
    o->transform().set_euler_angles({0, yaw, 0});
    auto* cone = o->add_component<ViewCone>();
    cone->angle = 2 * kHalfAngle;
    cone->range = kRange;
    cone->segments = kSegments;
    cone->sightBlockers = blockers;
    return cone;
  }

  // The drawn fan's arc as (degrees off forward, reach on the floor) pairs.
  std::vector<std::pair<float, float>> arc(const ViewCone& cone) {
    clip(cone);
    std::vector<std::pair<float, float>> out;
    const Vec3 apex = points.at(0);
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec3 d = points[i] - apex;
      EXPECT_NEAR(d.y, 0, 1e-4f) << "the fan lies flat on the floor";
      const float degrees = -kHalfAngle + 2 * kHalfAngle * static_cast<float>(i - 1) / kSegments;
      out.emplace_back(degrees, std::hypot(d.x, d.z));
    }
    return out;
  }

  void expect_arc(const ViewCone& cone, const Reach& expected, const std::string& label) {
    const auto drawn = arc(cone);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(kSegments + 1)) << label;
    for (const auto& [degrees, reach] : drawn)
      EXPECT_NEAR(reach, expected(degrees), kTolerance) << label << " at " << degrees << " deg";
  }

  std::unique_ptr<Engine> engine_;
  ViewConeClipper clipper;
  std::vector<Vec3> points;
};

TEST_F(ViewConeClipTest, FanEndsAtTheFirstWallItsSightCounts) {
  struct Case {
    std::string name;
    std::vector<Wall> walls;
    float yaw;
    int blockers;
    Reach expected;
  };
  const float side = 3;  // a wall along the right-hand side, this far out
  const std::vector<Case> cases = {
      {"no wall: the full range", {}, 0, -1, full},
      {"a near wall cuts every edge", {across(4)}, 0, -1, stops_at(4)},
      {"a far wall cuts the middle, the slanted edges end first", {across(8)}, 0, -1, stops_at(8)},
      {"the nearer of two walls", {across(8), across(5)}, 0, -1, stops_at(5)},
      {"a wall beyond the range", {across(12)}, 0, -1, full},
      {"a side wall cuts only the edges towards it",
       {{{side + 0.1f, 1.5f, 0}, {0.2f, 3, 40}}},
       0,
       -1,
       [side](float degrees) {
         return degrees <= 0 ? kRange : std::min(kRange, side / std::sin(glm::radians(degrees)));
       }},
      {"a turned cone, the wall ahead of it",
       {{{6.1f, 1.5f, 0}, {0.2f, 3, 40}}},
       90,
       -1,
       stops_at(6)},
      {"a trigger volume is seen through", {{{0, 1.5f, 4}, {20, 3, 1}, true}}, 0, -1, full},
      {"a wall lower than the eyes is looked over", {{{0, 0.5f, 4}, {20, 1, 0.2f}}}, 0, -1, full},
      {"a wall on a layer the sight passes",
       {{{0, 1.5f, 4}, {20, 3, 0.2f}, false, kOtherLayer}},
       0,
       ~(1 << kOtherLayer),
       full},
      {"a watcher that sees through walls", {across(4)}, 0, 0, full},
  };
  for (const Case& c : cases) {
    fresh_world();
    for (const Wall& w : c.walls) add_wall(w);
    expect_arc(*add_cone(c.yaw, c.blockers), c.expected, c.name);
  }
}

TEST_F(ViewConeClipTest, AClosedDoorCutsTheFanAndAnOpenOneDoesNot) {
  GameObject* door = add_wall(across(4), "Door");
  ViewCone* cone = add_cone();
  expect_arc(*cone, stops_at(4), "door shut");
  door->set_active(false);
  expect_arc(*cone, full, "door open");
  door->set_active(true);
  expect_arc(*cone, stops_at(4), "door shut again");
}

TEST_F(ViewConeClipTest, APersonInTheViewDoesNotCutIt) {
  GameObject* player = engine().create_object("Player");
  player->transform().set_position({0, 0, 4});
  // Standing: his capsule from the floor to 2, across the eyes' height.
  player->add_component<CharacterController>()->set_center({0, 1, 0});
  expect_arc(*add_cone(), full, "the player stands in the view");
}

TEST_F(ViewConeClipTest, StripColumnsEndAtTheWallAndNeverBeforeTheNearLine) {
  // A camera's strip 4 across from 2 to 10 ahead; a wall 6 ahead over its left half only,
  // and a post right in front of the near line on the far right.
  add_wall({{-2, 1.5f, 6.1f}, {3, 3, 0.2f}});
  add_wall({{2, 1.5f, 1}, {0.2f, 3, 0.2f}});
  ViewCone* strip = add_cone();
  strip->boxWidth = 4;
  strip->nearDistance = 2;
  strip->segments = 4;
  clip(*strip);
  ASSERT_EQ(points.size(), 10u);  // five columns, near and far end each
  const float expected_far[] = {6, 6, 10, 10, 2};
  for (size_t column = 0; column < 5; ++column) {
    const Vec3 near = points[2 * column];
    const Vec3 far = points[2 * column + 1];
    EXPECT_NEAR(near.x, -2 + static_cast<float>(column), kTolerance) << column;
    EXPECT_NEAR(near.z, 2, kTolerance) << column;
    EXPECT_NEAR(far.x, near.x, kTolerance) << column;
    EXPECT_NEAR(far.z, expected_far[column], kTolerance) << column;
  }

  // A strip whose watcher sees through walls keeps its whole box.
  strip->sightBlockers = 0;
  clip(*strip);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[1].z, 10, kTolerance);
  EXPECT_NEAR(points[3].z, 10, kTolerance);
}

TEST_F(ViewConeClipTest, AGuardsConeIsCutByWhatHidesThePlayerFromHim) {
  // The guard counts the level's layer 0 and not the other guards' layer: the cone he
  // draws goes past a guard at 3 and stops at the wall at 5.
  add_wall({{0, 1.5f, 3}, {20, 3, 0.2f}, false, kOtherLayer});
  add_wall(across(5));
  GameObject* guard = engine().create_object("Guard");
  ViewCone* cone = add_cone(0, 0);
  cone->transform().set_parent(&guard->transform());
  auto* ai = guard->add_component<GuardAI>();
  ai->viewAngle = 2 * kHalfAngle;
  ai->viewDistance = kRange;
  ai->lookAroundAngle = 0;
  ai->sightBlockers = ~(1 << kOtherLayer);
  ai->viewCone = cone;
  expect_arc(*cone, stops_at(5), "the guard's own sight");
}

}  // namespace
}  // namespace gallows::front
