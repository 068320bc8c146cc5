/*
 * Checks how body settings, forces and velocities turn into motion after a counted number of
 * steps. Expected values are worked out from a step of 0.02 seconds, so fifty steps make one
 * second. Tests that need a controlled start use floating_ball(), which takes gravity and angular
 * drag out, so that what the test applies is what moves the body. Values are set between steps and
 * the results read after the next ones.
 */
#include "physics_fixture.h"
#include "platform/data/registry.h"

namespace gallows::physics_test {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // The mass defaults to 2, not 1, so a force that is not divided by the mass gives a visibly
  // different speed.
  Rigidbody* floating_ball(const Vec3& at, float mass = 2) {
    GameObject* o = spawn("Ball", at);
    sphere(o, 0.5f);
    auto* body = o->add_component<Rigidbody>();
    body->use_gravity = false;
    body->mass = mass;
    body->angular_drag = 0;
    return body;
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityUnlessToldOtherwise) {
  GameObject* falling = spawn("Falling", {0, 10, 0});
  sphere(falling, 0.5f);
  falling->add_component<Rigidbody>();
  GameObject* floating = spawn("Floating", {5, 10, 0});
  sphere(floating, 0.5f);
  floating->add_component<Rigidbody>()->use_gravity = false;
  GameObject* held = spawn("Held", {10, 10, 0});
  sphere(held, 0.5f);
  held->add_component<Rigidbody>()->is_kinematic = true;
  // Bullet updates velocity before position, so the fall comes out slightly long: 9.81 * 0.02 *
  // 0.02 * (50 * 51 / 2) is about 5.00 against 4.905, a gap that the tolerance of 0.15 covers.
  steps(50);  // one second
  // Half of g t squared, within the integrator's step error.
  EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(falling->get_component<Rigidbody>()->velocity().y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(floating->transform().position().y, 10);
  EXPECT_FLOAT_EQ(held->transform().position().y, 10);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expected_speed;  // after one step, for 10 units along +Z on a mass of 2
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheMode) {
  Rigidbody* body = floating_ball({0, 0, 0});
  steps(1);  // take the mass into the simulation
  body->add_force({0, 0, 10}, GetParam().mode);
  steps(1);
  EXPECT_NEAR(body->velocity().z, GetParam().expected_speed, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-6f);
}

// Force and acceleration act over one step, impulse and velocity change at once; force and impulse
// are divided by the mass. The speeds are 0.1, 0.2, 5 and 10, all different, so two modes cannot
// be swapped unnoticed.
const ForceCase kForces[] = {
    {"force", ForceMode::kForce, 10.0f / 2 * 0.02f},
    {"acceleration", ForceMode::kAcceleration, 10.0f * 0.02f},
    {"impulse", ForceMode::kImpulse, 10.0f / 2},
    {"velocity_change", ForceMode::kVelocityChange, 10.0f},
};

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kForces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, RelativeForcesAndTorquesActInTheBodysFrame) {
  Rigidbody* body = floating_ball({0, 0, 0});
  body->transform().set_euler_angles({0, 90, 0});  // forward is now +X
  steps(1);
  body->add_relative_force({0, 0, 4}, ForceMode::kVelocityChange);
  body->add_relative_torque({1, 0, 0}, ForceMode::kVelocityChange);
  steps(1);
  EXPECT_NEAR(body->velocity().x, 4, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 0, 1e-3f);
  // The body's own X axis points along world -Z after the turn.
  EXPECT_NEAR(body->angular_velocity().z, -1, 1e-3f);
  EXPECT_NEAR(body->angular_velocity().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, VelocityMovesTheObjectAndDragSlowsIt) {
  // The balls start 5 apart so that they cannot touch. Without drag, one second at speed 3 gives x
  // = 3; with it, 3 / 1.1^50 leaves a speed of about 0.026.
  Rigidbody* free_ball = floating_ball({0, 0, 0});
  Rigidbody* dragged = floating_ball({0, 5, 0});
  dragged->drag = 5;
  free_ball->set_velocity({3, 0, 0});
  dragged->set_velocity({3, 0, 0});
  steps(50);
  EXPECT_NEAR(free_ball->transform().position().x, 3, 0.01f);
  // Each step keeps 1 / (1 + drag * dt) of the speed.
  EXPECT_NEAR(dragged->velocity().x, 3 * std::pow(1 / (1 + 5 * 0.02f), 50), 0.02f);
}

TEST_F(RigidbodyTest, TransformMovesTeleportADynamicBody) {
  Rigidbody* body = floating_ball({0, 0, 0});
  body->set_velocity({1, 0, 0});
  steps(10);
  // The jump replaces the whole position, including the 0.2 travelled along x, so one more step at
  // speed 1 ends at x 0.02. The velocity must stay 1: the jump is not to be read as motion.
  body->transform().set_position({0, 20, 0});
  steps(1);
  EXPECT_NEAR(body->transform().position().y, 20, 1e-4f);
  EXPECT_NEAR(body->transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, VelocitySurvivesLeavingAndRejoiningTheWorld) {
  Rigidbody* body = floating_ball({0, 0, 0});
  body->set_velocity({0, 0, 2});
  steps(5);
  body->game_object().set_active(false);
  // Out of the world the velocity can still be read but moves nothing. After rejoining, five steps
  // add 5 * 0.02 * 2 = 0.2 without the velocity being set again.
  EXPECT_NEAR(body->velocity().z, 2, 1e-4f);
  const float z = body->transform().position().z;
  steps(5);
  EXPECT_FLOAT_EQ(body->transform().position().z, z);
  body->game_object().set_active(true);
  steps(5);
  EXPECT_NEAR(body->transform().position().z, z + 0.2f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
  GameObject* pusher = spawn("Pusher", {-2, 0, 0});
  box(pusher, {1, 1, 1});
  pusher->add_component<Rigidbody>()->is_kinematic = true;
  Rigidbody* ball = floating_ball({0, 0, 0});
  // The pusher's front starts at x -1.5 and the ball's near side at -0.5, so they meet after about
  // ten of the thirty moves. The pusher ends at x 1 with its front at 1.5, so the ball's centre
  // must be ahead of it.
  for (int i = 0; i < 30; ++i) {
    pusher->transform().set_position(pusher->transform().position() + Vec3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_GT(ball->transform().position().x, 1.0f);
  EXPECT_GT(ball->transform().position().x, pusher->transform().position().x);
}

TEST_F(RigidbodyTest, FieldsSetThroughTheRegistryReachTheSimulation) {
  GameObject* o = spawn("Crate", {0, 10, 0});
  sphere(o, 0.5f);
  auto* body = o->add_component<Rigidbody>();
  const TypeInfo* type = Registry::instance().find("Rigidbody");
  ASSERT_NE(type, nullptr);
  struct NoRefs : RefResolver {
    GameObject* resolve_object(const Value&) override { return nullptr; }
  } refs;
  type->field("useGravity")->set(body, false, refs);
  type->field("velocity")->set(body, Value::array({0, 0, 1}), refs);
  type->action("AddForce")->call(body, {Value::array({0, 0, 100})}, refs);
  steps(1);
  EXPECT_FLOAT_EQ(o->transform().position().y, 10);
  // AddForce is called without a mode and acts as a force over one step: 1 + 100 * 0.02 = 3, with
  // the mass left at its default.
  EXPECT_NEAR(type->field("velocity")->get(body)[2].get<float>(), 1 + 100 * 0.02f, 1e-4f);
  const TypeInfo* collider = Registry::instance().find("SphereCollider");
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->is_a("Collider"));
  for (const char* field : {"enabled", "isTrigger", "center", "radius"})
    EXPECT_NE(collider->field(field), nullptr) << field;
}

}  // namespace
}  // namespace gallows::physics_test
