/*
 * Builds navigation meshes from box colliders and checks the paths and statuses that queries on
 * them return. A test places its boxes, calls rebuild(), and then asks for a path or a nearest
 * point; a query made without a rebuild builds the mesh itself. Obstacles are sized so that a
 * wrong mesh changes the length, the end or the status of the path. Other cases cover which
 * objects shape the mesh, when a build is reused, and what is logged when there is nowhere to
 * walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/navigation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace gallows::nav {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() { log::clear_capture(); }

  BoxCollider* box(const char* name, const Vec3& at, const Vec3& size) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(at);
    auto* c = o->add_component<BoxCollider>();
    c->set_size(size);
    return c;
  }
  // A 20 x 20 m floor with its top at y = 0.
  void floor() { box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
  Navigation& nav() { return *Navigation::of(engine); }

  // Sums the distances between neighbouring corners. Starting at 1 makes an empty or one-corner
  // path come out as 0.
  static float length(const std::vector<Vec3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
  }

  Engine engine;
  std::vector<Vec3> corners;
};

TEST_F(NavigationTest, APathOnAnOpenFloorIsAStraightLine) {
  floor();
  ASSERT_TRUE(nav().rebuild());
  EXPECT_EQ(nav().find_path({-5, 0, -5}, {5, 0, 5}, corners), PathStatus::kFound);
  ASSERT_GE(corners.size(), 2u);
  EXPECT_NEAR(corners.back().x, 5, 0.3f);
  EXPECT_NEAR(corners.back().z, 5, 0.3f);
  // The straight line is about 14.14 m long, so a detour of more than 0.3 m would show.
  EXPECT_NEAR(length(corners), glm::distance(Vec3(-5, 0, -5), Vec3(5, 0, 5)), 0.3f);
}

TEST_F(NavigationTest, APathGoesRoundAWallWithTheWalkersClearance) {
  floor();
  box("Wall", {0, 1, 0}, {12, 2, 0.5f});  // from x = -6 to 6, across the way
  ASSERT_TRUE(nav().rebuild());
  EXPECT_EQ(nav().find_path({0, 0, -4}, {0, 0, 4}, corners), PathStatus::kFound);
  // At least a start, an end and one corner between them.
  ASSERT_GE(corners.size(), 3u);
  bool round_an_end = false;
  // The wall ends at x = 6 and -6, so a corner at 6.2 or beyond keeps at least 0.2 m clear of it.
  for (const Vec3& c : corners) round_an_end = round_an_end || std::abs(c.x) >= 6.2f;
  EXPECT_TRUE(round_an_end);
  // The direct way is 8 m, but going round by x = 6.2 takes about 14.8 m.
  EXPECT_GT(length(corners), 12.0f);
}

TEST_F(NavigationTest, AGoalInsideAClosedRoomIsReachedOnlyPartly) {
  floor();
  // Four walls round (5, 5): a room with no door.
  box("North", {5, 1, 7}, {4.5f, 2, 0.5f});
  // The walls overlap at the corners, as they are 4.5 m long on centres 4 m apart, so no gap is
  // left to slip through.
  box("South", {5, 1, 3}, {4.5f, 2, 0.5f});
  box("East", {7, 1, 5}, {0.5f, 2, 4.5f});
  box("West", {3, 1, 5}, {0.5f, 2, 4.5f});
  ASSERT_TRUE(nav().rebuild());
  EXPECT_EQ(nav().find_path({-5, 0, -5}, {5, 0, 5}, corners), PathStatus::kPartial);
  ASSERT_FALSE(corners.empty());
  // The inner faces are 1.75 m from the room's centre, so a path ending within 1.5 m of it would
  // have got inside.
  EXPECT_GT(glm::distance(corners.back(), Vec3(5, 0, 5)), 1.5f);
}

TEST_F(NavigationTest, NearestPointFindsTheFloorAndNothingFarAway) {
  floor();
  ASSERT_TRUE(nav().rebuild());
  Vec3 out;
  ASSERT_TRUE(nav().nearest_point({2, 1.0f, 2}, 2.0f, out));
  EXPECT_NEAR(out.x, 2, 0.05f);
  EXPECT_NEAR(out.y, 0, 0.2f);
  // The floor ends at 10 on both axes, so this point is far outside the 2 m search distance.
  EXPECT_FALSE(nav().nearest_point({40, 0, 40}, 2.0f, out));
  // The status tells which end missed the mesh, hence the same two points in both directions.
  EXPECT_EQ(nav().find_path({0, 0, 0}, {40, 0, 40}, corners), PathStatus::kGoalOffMesh);
  EXPECT_EQ(nav().find_path({40, 0, 40}, {0, 0, 0}, corners), PathStatus::kStartOffMesh);
}

TEST_F(NavigationTest, StepsUpToTheClimbAreWalkedAndHigherOnesAreNot) {
  floor();
  box("LowStep", {0, 0.15f, 5}, {4, 0.3f, 4});    // 0.3 m: walked onto
  box("HighBlock", {0, 0.5f, -5}, {4, 1.0f, 4});  // 1 m: a separate island
  ASSERT_TRUE(nav().rebuild());
  EXPECT_EQ(nav().find_path({0, 0, 0}, {0, 0.3f, 5}, corners), PathStatus::kFound);
  // Partial and not off the mesh: the block's top has walkable mesh of its own, but nothing joins
  // it to the floor.
  EXPECT_EQ(nav().find_path({0, 0, 0}, {0, 1.0f, -5}, corners), PathStatus::kPartial);
}

TEST_F(NavigationTest, TriggersMovingBodiesAndInactiveObjectsDoNotShapeTheMesh) {
  floor();
  // The three barriers span the floor's full 20 m, so if one of them shaped the mesh there would
  // be no way across. A path of 8 m shows that none did.
  box("Trigger", {0, 1, 0}, {20, 2, 0.5f})->set_trigger(true);
  BoxCollider* crate = box("Crate", {0, 1, 0}, {20, 2, 0.5f});
  crate->game_object().add_component<Rigidbody>();
  box("Hidden", {0, 1, 0}, {20, 2, 0.5f})->game_object().set_active(false);
  ASSERT_TRUE(nav().rebuild());
  EXPECT_EQ(nav().find_path({0, 0, -4}, {0, 0, 4}, corners), PathStatus::kFound);
  EXPECT_NEAR(length(corners), 8, 0.3f);
}

TEST_F(NavigationTest, NoWalkableFloorGivesNoMeshAndOneLogLine) {
  box("Pillar", {0, 5, 0}, {0.5f, 10, 0.5f});  // nothing a walker fits on
  // The tagged object is what turns the failure into a warning; the next test has the same pillar
  // without it and expects nothing above info level.
  engine.create_object("Agent")->set_tag("Player");  // someone who would walk it
  log::clear_capture();
  EXPECT_FALSE(nav().rebuild());
  EXPECT_FALSE(nav().last_failure().empty());
  EXPECT_EQ(nav().find_path({0, 0, 0}, {1, 0, 1}, corners), PathStatus::kNoMesh);
  EXPECT_TRUE(corners.empty());
  int warnings = 0;
  for (const auto& line : log::capture())
    if (line.level == LogLevel::kWarning && line.text.find("navigation") != std::string::npos)
      ++warnings;
  // The capture also covers the find_path above, so a query without a mesh must not repeat the
  // warning.
  EXPECT_EQ(warnings, 1);
}

TEST_F(NavigationTest, AScreenWithNobodyToWalkItIsNoFault) {
  box("Pillar", {0, 5, 0}, {0.5f, 10, 0.5f});
  log::clear_capture();
  EXPECT_FALSE(nav().rebuild());
  for (const auto& line : log::capture()) EXPECT_EQ(line.level, LogLevel::kInfo) << line.text;
}

TEST_F(NavigationTest, TheSameGeometryIsTakenFromMemory) {
  floor();
  ASSERT_TRUE(nav().rebuild());
  EXPECT_FALSE(nav().last_build_cached());
  ASSERT_TRUE(nav().rebuild());
  EXPECT_TRUE(nav().last_build_cached());
  // New geometry must miss the cache, or paths would run straight through the wall.
  box("Wall", {0, 1, 0}, {12, 2, 0.5f});
  ASSERT_TRUE(nav().rebuild());
  EXPECT_FALSE(nav().last_build_cached());
}

TEST_F(NavigationTest, AQueryBuildsTheMeshWhenNoneWasBuilt) {
  floor();
  EXPECT_EQ(nav().find_path({-1, 0, 0}, {1, 0, 0}, corners), PathStatus::kFound);
}

}  // namespace
}  // namespace gallows::nav
