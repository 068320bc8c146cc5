/*
 * Checks the axis conventions and parent arithmetic of transforms. Poses are set through angles,
 * positions, look-at targets or relative moves, and then read back as direction vectors or as
 * world and local positions. An unturned transform faces +Z with +X to its right, and the expected
 * vectors follow from that.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gallows::testing {
namespace {

// Turning goes through rounded trigonometry, so components are compared within a tolerance and not
// for equality.
void expect_near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public EngineTest {
 protected:
  Transform& make(const char* name, Transform* parent = nullptr) {
    return engine.create_object(name, parent)->transform();
  }
};

TEST_F(TransformTest, EulerAnglesTurnZThenXThenY) {
  Transform& t = make("T");
  t.set_euler_angles({0, 90, 0});
  expect_near(t.forward(), {1, 0, 0});
  t.set_euler_angles({90, 0, 0});
  expect_near(t.forward(), {0, -1, 0});  // a positive pitch looks down
  t.set_euler_angles({0, 0, 90});
  expect_near(t.right(), {0, 1, 0});
  t.set_euler_angles({30, 45, 60});
  // With all three angles set, the same values come back only if reading undoes the turns in the
  // order in which setting applied them.
  expect_near(t.euler_angles(), {30, 45, 60});
  t.set_euler_angles({-10, 370, 0});
  // Angles are read back within one full turn: -10 becomes 350 and 370 becomes 10.
  expect_near(t.euler_angles(), {350, 10, 0});
}

TEST_F(TransformTest, WorldAndLocalPosesFollowTheParent) {
  Transform& parent = make("P");
  parent.set_position({10, 0, 0});
  parent.set_euler_angles({0, 90, 0});
  Transform& child = make("C", &parent);
  child.set_local_position({0, 0, 2});
  // The parent's yaw of 90 turns the child's local +Z into world +X, so 2 units ahead land at 10 +
  // 2 = 12.
  expect_near(child.position(), {12, 0, 0});
  child.set_position({10, 5, 0});
  // The offset from the parent is (0, 5, 0), and a yaw leaves the Y axis alone.
  expect_near(child.local_position(), {0, 5, 0});
  // Moving under another parent keeps the world pose by default.
  Transform& other = make("O");
  other.set_position({-3, 0, 0});
  child.set_parent(&other);
  expect_near(child.position(), {10, 5, 0});
  // The new parent is not turned, so the local X is simply 10 - (-3) = 13.
  expect_near(child.local_position(), {13, 5, 0});
  child.set_parent(&other, false);
  EXPECT_EQ(&child.parent()->game_object(), &other.game_object());
  EXPECT_EQ(parent.child_count(), 0);
  EXPECT_EQ(&other.child(0), &child);
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
  Transform& t = make("T");
  t.set_position({1, 0, 1});
  t.look_at(Vec3{1, 0, 5});
  // The offset to the target is (0, 0, 4); forward is its direction at length one.
  expect_near(t.forward(), {0, 0, 1});
  t.look_at(Vec3{-4, 0, 1});
  expect_near(t.forward(), {-1, 0, 0});
  t.set_euler_angles({0, 0, 0});
  t.rotate(Vec3{0, 90, 0});
  expect_near(t.forward(), {1, 0, 0});
  t.rotate(Vec3{90, 0, 0}, Space::kSelf);  // pitch about its own right, now -Z
  expect_near(t.forward(), {0, -1, 0});
  t.set_euler_angles({0, 90, 0});
  t.rotate(Vec3{0, 0, 90}, Space::kWorld);  // roll about the world's forward axis
  // After the yaw the object faces +X, which a roll about world Z lifts to +Y. A roll about its
  // own forward axis would have left it facing +X.
  expect_near(t.forward(), {0, 1, 0});
  t.set_euler_angles({0, 90, 0});
  t.set_position({0, 0, 0});
  t.translate({0, 0, 2});
  // A move without a space follows the object's own axes; in world space it would have ended at
  // (0, 0, 2).
  expect_near(t.position(), {2, 0, 0});
}

TEST_F(TransformTest, FindsChildrenByPathAndIndex) {
  Transform& root = make("Root");
  Transform& a = make("A", &root);
  Transform& b = make("B", &a);
  // A search from a transform leaves out that transform's own name, while find_path starts with
  // the root's name.
  EXPECT_EQ(root.find("A/B"), &b);
  EXPECT_EQ(root.find("A/X"), nullptr);
  EXPECT_EQ(engine.find_path("Root/A/B"), &b.game_object());
  EXPECT_EQ(b.game_object().path(), "Root/A/B");
  // A grandchild counts as a child here.
  EXPECT_TRUE(b.is_child_of(root));
  EXPECT_THROW(root.child(-1), IndexOutOfRange);
}

}  // namespace
}  // namespace gallows::testing
