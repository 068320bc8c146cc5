/*
 * Runs 2D colliders and bodies through real physics steps and compares the events their objects
 * log, then does the same for pointer hits. The helpers configure a component before it takes part
 * in the world, and the log goes on an object before the steps it has to witness. Contact events
 * arise only while stepping, whereas pointer calls pick and deliver at once. Pointer rays treat 2D
 * and 3D colliders alike, so a few cases mix both kinds.
 */
#include "physics_fixture.h"
#include "platform/physics/pointer_picking.h"

namespace gallows::physics_test {
namespace {

class Physics2DTest : public PhysicsTest {
 protected:
  // A circle added without a body acts as a static collider until its object is moved.
  CircleCollider2D* circle(GameObject* o, float radius, bool trigger = false) {
    return add<CircleCollider2D>(o, [&](CircleCollider2D& c) {
      c.set_radius(radius);
      c.set_trigger(trigger);
    });
  }
  BoxCollider2D* box_2d(GameObject* o, const Vec2& size, bool trigger = false) {
    return add<BoxCollider2D>(o, [&](BoxCollider2D& c) {
      c.set_size(size);
      c.set_trigger(trigger);
    });
  }
  // Type and gravity scale are set while the component is disabled, so the body joins the world as
  // the kind the test asked for.
  Rigidbody2D* body_2d(GameObject* o, RigidbodyType2D type, float gravity_scale = 1) {
    return add<Rigidbody2D>(o, [&](Rigidbody2D& b) {
      b.body_type = type;
      b.gravity_scale = gravity_scale;
    });
  }
};

TEST_F(Physics2DTest, ContactBeginsOnLandingAndEndsWhenLifted) {
  GameObject* ground = spawn("Ground", {0, -0.5f, 0});
  box_2d(ground, {20, 1});
  EventLog* ground_log = listen(ground);
  GameObject* token = spawn("Token", {0, 2, 0});
  circle(token, 0.5f);
  body_2d(token, RigidbodyType2D::kDynamic);
  EventLog* token_log = listen(token);
  steps(100);
  // Resting on a top at y = 0, the circle's centre is one radius up.
  EXPECT_NEAR(token->transform().position().y, 0.5f, 0.02f);
  // A single entry after 100 steps: contact is reported when it begins and not repeated while the
  // token lies there.
  EXPECT_EQ(token_log->events, std::vector<std::string>{"hit2d:Ground"});
  EXPECT_EQ(ground_log->events, std::vector<std::string>{"hit2d:Token"});
  token->transform().set_position({0, 4, 0});
  // Lifting by the transform separates the two at once, but the end of contact is reported by the
  // next step.
  steps(1);
  EXPECT_EQ(token_log->events.back(), "part2d:Ground");
  EXPECT_EQ(ground_log->events.back(), "part2d:Token");
}

TEST_F(Physics2DTest, KinematicBodyMovesByItsVelocityThroughASensor) {
  GameObject* goal = spawn("Goal", {3, 0, 0});
  box_2d(goal, {1, 1}, true);
  EventLog* goal_log = listen(goal);
  GameObject* token = spawn("Token", {0, 0, 0});
  circle(token, 0.25f);
  body_2d(token, RigidbodyType2D::kKinematic)->set_velocity({5, 0});
  steps(60);  // 6 units: in at x = 2.25, out at 3.75
  EXPECT_NEAR(token->transform().position().x, 6, 1e-3f);
  ASSERT_GE(goal_log->events.size(), 3u);
  EXPECT_EQ(goal_log->events.front(), "enter2d:Token");
  EXPECT_EQ(goal_log->events.back(), "exit2d:Token");
  EXPECT_EQ(goal_log->count("enter2d"), 1);
  // The token is inside for 1.5 units at 0.1 a step, about 15 steps. The first is the enter, which
  // leaves about 14 stays; the tolerance covers rounding at the two edges.
  EXPECT_NEAR(goal_log->count("stay2d"), 14, 2);
}

TEST_F(Physics2DTest, SensorsReportStaticCollidersAndEachOtherButWallsDoNot) {
  GameObject* sensor = spawn("Sensor");
  circle(sensor, 1, true);
  EventLog* sensor_log = listen(sensor);
  GameObject* other_sensor = spawn("OtherSensor", {0.5f, 0, 0});
  circle(other_sensor, 0.5f, true);
  GameObject* wall = spawn("Wall", {0, 0.5f, 0});
  box_2d(wall, {1, 1});
  EventLog* wall_log = listen(wall);
  // Overlaps the first wall from x = 0 to 0.5, so the missing hit below comes from both being
  // static and not from distance.
  GameObject* other_wall = spawn("OtherWall", {0.5f, 0.5f, 0});
  box_2d(other_wall, {1, 1});
  steps(2);
  EXPECT_EQ(sensor_log->count("enter2d:OtherSensor"), 1);
  EXPECT_EQ(sensor_log->count("enter2d:Wall"), 1);
  EXPECT_EQ(sensor_log->count("enter2d:OtherWall"), 1);
  EXPECT_EQ(wall_log->count("hit2d"), 0);
  // Once moved by its transform a wall counts as kinematic and touches the other.
  wall->transform().set_position({0, 0.6f, 0});
  steps(1);
  EXPECT_EQ(wall_log->count("hit2d:OtherWall"), 1);
}

TEST_F(Physics2DTest, SensorSwitchedOffInsideSendsNoEndAndOnAgainBeginsAfresh) {
  GameObject* zone = spawn("Zone");
  CircleCollider2D* zone_circle = circle(zone, 1, true);
  EventLog* zone_log = listen(zone);
  GameObject* token = spawn("Token");
  circle(token, 0.2f);
  body_2d(token, RigidbodyType2D::kKinematic);
  steps(2);
  // Switching off must leave no exit in the log, and the steps that follow no stay. Switching on
  // again while the token is still inside counts as a fresh enter.
  zone_circle->set_enabled(false);
  steps(2);
  zone_circle->set_enabled(true);
  steps(1);
  EXPECT_EQ(zone_log->events,
            (std::vector<std::string>{"enter2d:Token", "stay2d:Token", "enter2d:Token"}));
}

TEST_F(Physics2DTest, ClickOnACircleReachesItsObject) {
  GameObject* ring = spawn("Ring", {2, 1, 0});
  circle(ring, 0.5f);
  EventLog* ring_log = listen(ring);
  GameObject* piece = spawn("Piece", {-2, 1, 0});
  circle(piece, 0.5f);
  EventLog* piece_log = listen(piece);
  steps(1);

  // The point is about 0.36 from the ring's centre, within the radius of 0.5.
  EXPECT_EQ(pick_pointer_target_2d(engine, {2.3f, 1.2f}), ring);
  EXPECT_EQ(pick_pointer_target(engine, {2, 1, -10}, {0, 0, 1}), ring);
  // Picking only answers which object is hit; the event is sent by the deliver functions.
  EXPECT_TRUE(ring_log->events.empty());
  EXPECT_TRUE(deliver_pointer_down_2d(engine, {2.3f, 1.2f}));
  // Halfway between the circles and 2 units from both centres, so nothing is hit and the result is
  // false.
  EXPECT_FALSE(deliver_pointer_down_2d(engine, {0, 1}));
  // A camera ray from in front of the plane.
  EXPECT_TRUE(deliver_pointer_down(engine, {-2, 1.1f, -10}, {0, 0, 1}));
  EXPECT_EQ(ring_log->events, std::vector<std::string>{"pointer"});
  EXPECT_EQ(piece_log->events, std::vector<std::string>{"pointer"});

  // A ring switched off takes no touches; one moved this frame is found where it is now.
  ring->get_component<CircleCollider2D>()->set_enabled(false);
  EXPECT_FALSE(deliver_pointer_down_2d(engine, {2.3f, 1.2f}));
  piece->transform().set_position({5, 5, 0});
  // No step has run since the move, so the picking has to take the new position from the transform
  // by itself.
  EXPECT_TRUE(deliver_pointer_down_2d(engine, {5, 5}));
  EXPECT_EQ(piece_log->count("pointer"), 2);
}

TEST_F(Physics2DTest, PointerGoesToTheNearestColliderAlongTheRayAndSkipsIgnoredLayers) {
  GameObject* back = spawn("Back", {0, 0, 5});
  circle(back, 1);
  EventLog* back_log = listen(back);
  GameObject* front = spawn("Front", {0, 0, 2});
  // A 3D box before a 2D circle: the two kinds compete by distance along the ray, and the box's
  // near face at z = 1.5 comes first.
  box(front, {1, 1, 1});
  EventLog* front_log = listen(front);
  steps(1);
  EXPECT_TRUE(deliver_pointer_down(engine, {0, 0, -10}, {0, 0, 1}));
  EXPECT_EQ(front_log->count("pointer"), 1);
  EXPECT_EQ(back_log->count("pointer"), 0);
  // On this layer the box no longer stops the ray, which goes on to the circle behind it.
  front->set_layer(kIgnoreRaycastLayer);
  EXPECT_TRUE(deliver_pointer_down(engine, {0, 0, -10}, {0, 0, 1}));
  EXPECT_EQ(front_log->count("pointer"), 1);
  EXPECT_EQ(back_log->count("pointer"), 1);
}

TEST_F(Physics2DTest, DynamicBodyFollowsForcesAndVelocity) {
  GameObject* puck = spawn("Puck");
  circle(puck, 0.5f);
  // With a gravity scale of 0, only the impulse and the set velocity move the puck.
  Rigidbody2D* body = body_2d(puck, RigidbodyType2D::kDynamic, 0);
  body->mass = 2;
  steps(1);
  body->add_force({10, 0}, ForceMode::kImpulse);
  steps(1);
  // An impulse changes velocity by its size over the mass: 10 / 2 = 5.
  EXPECT_NEAR(body->velocity().x, 5, 1e-3f);
  body->set_velocity({0, -3});
  steps(10);
  // Ten steps of 0.02 s at -3 give -0.6.
  EXPECT_NEAR(puck->transform().position().y, -0.6f, 1e-3f);
}

}  // namespace
}  // namespace gallows::physics_test
