/*
 * Places the player around one guard at a time, lets frames or seconds run and checks what the
 * guard's AI sees, does and suffers. watcher() adds a view cone to the guard the fixture builds,
 * since guard() attaches none. place_player() both moves the player and runs frames, so the guard
 * has had its look by the time the state is read. A guard remembers having spotted the player, so
 * the tests that loop over cases build a new guard for each case and destroy it afterwards.
 */
#include <cmath>

#include "platform/render/view_cone.h"
#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

class GuardAITest : public StealthTest {
 protected:
  // A guard at the origin facing +Z, with its view cone.
  Guard watcher() {
    Guard g = guard("Guard", {0, 0, 0});
    g.ai->viewCone = g.live->add_component<ViewCone>();
    return g;
  }
  GameObject* wall(const Vec3& position, const Vec3& size) {
    GameObject* w = engine.create_object("Wall");
    w->transform().set_position(position);
    w->add_component<BoxCollider>()->set_size(size);
    return w;
  }
};

TEST_F(GuardAITest, SeesThePlayerOnlyInsideItsConeAndInTheOpen) {
  struct Case {
    const char* what;
    Vec3 player;
    bool crouching;
    bool wall_between;
    bool seen;
  };
  // A 100 degree cone reaches 50 degrees to either side, so 45 degrees is inside and 0.96 rad,
  // about 55 degrees, is outside. The point {5, 0, 5} is about 7.07 m away, nearer than the 8 m
  // that is seen straight ahead, so the angle alone decides those two rows.
  const Case cases[] = {
      {"ahead, 8 m, standing", {0, 0, 8}, false, false, true},
      {"ahead, 11.5 m", {0, 0, 11.5f}, false, false, true},
      {"ahead, 13 m: out of range", {0, 0, 13}, false, false, false},
      {"ahead, 8 m, crouching: too far for a crouched player", {0, 0, 8}, true, false, false},
      {"ahead, 5 m, crouching", {0, 0, 5}, true, false, true},
      {"45 degrees off: inside the 100 degree cone", {5, 0, 5}, false, false, true},
      {"55 degrees off: outside it",
       {5 * std::sin(0.96f), 0, 5 * std::cos(0.96f)},
       false,
       false,
       false},
      {"behind", {0, 0, -3}, false, false, false},
      {"behind a wall", {0, 0, 8}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Guard g = watcher();
    // The wall spans y 0 to 3 and z 3.85 to 4.15, halfway between the guard at 0 and the player at
    // 8.
    GameObject* w = c.wall_between ? wall({0, 1.5f, 4}, {3, 3, 0.3f}) : nullptr;
    controller->isCrouching = c.crouching;
    place_player(c.player, 3);
    EXPECT_EQ(g.ai->spotted(), c.seen);
    EXPECT_EQ(g.ai->viewCone->alarmed, c.seen);
    destroy(g.root);
    if (w) destroy(w);
    // Parks the player far outside any guard's range and runs one frame before the next row builds
    // its own guard and wall.
    place_player({100, 0, -100}, 1);
  }
}

TEST_F(GuardAITest, AWallHidesThePlayerFromTheLevelsVeryFirstStep) {
  // Nothing has run yet: the guard's first look comes in the world's first step. The
  // player stands in a walled room, the guard outside it, looking in.
  wall({0, 1.5f, 2}, {4.4f, 3, 0.2f});
  // The four walls stand 2 m from the centre. Each is 4.4 m long, so its ends reach 2.2 m, past
  // the neighbours' outer faces at 2.1 m, and the corners leave no gap to look through.
  wall({0, 1.5f, -2}, {4.4f, 3, 0.2f});
  wall({2, 1.5f, 0}, {0.2f, 3, 4.4f});
  wall({-2, 1.5f, 0}, {0.2f, 3, 4.4f});
  // About 6 m from the room's centre, nearer than the 8 m at which a standing player in the open
  // is seen, so the walls are what must hide him.
  Guard g = guard("Guard", {3.5f, 0, -4.85f});
  g.root->transform().look_at({0, 0, 0});
  frames(4);
  EXPECT_FALSE(g.ai->spotted());
}

TEST_F(GuardAITest, OnceSpottedStaysSpottedAndChasesOnLosingSight) {
  Guard g = watcher();
  place_player({0, 0, 8}, 3);
  ASSERT_TRUE(g.ai->spotted());
  place_player({0, 0, -20}, 3);
  EXPECT_FALSE(g.ai->can_see_target());
  EXPECT_TRUE(g.ai->spotted());
  EXPECT_EQ(g.ai->state(), GuardState::kChase);
  // The player stands still, so the distance closed in one second equals the guard's speed in
  // metres per second.
  const float before = glm::length(g.root->transform().position() - player->transform().position());
  run_seconds(1);
  const float after = glm::length(g.root->transform().position() - player->transform().position());
  EXPECT_NEAR(before - after, g.ai->runSpeed, 0.3f);
}

TEST_F(GuardAITest, PatrolsItsWaypointsAtWalkingSpeed) {
  Guard g = guard("Guard", {0, 0, 0});
  GameObject* a = engine.create_object("A");
  a->transform().set_position({0, 0, 10});
  GameObject* b = engine.create_object("B");
  b->transform().set_position({0, 0, 0});
  // B lies where the guard already stands, so the first leg that shows is the 10 m walk to A.
  g.ai->waypoints = {a, b};
  place_player({100, 0, -100});
  run_seconds(2);
  EXPECT_NEAR(g.root->transform().position().z, 3.0f, 0.2f) << "about 1.5 m/s";
  // 4.7 s more to the far end, 1.5 s there, then 3.3 s back at 1.5 m/s.
  run_seconds(4.7 + 1.5 + 3.3);
  // The 10 m out take about 6.7 s, which is the 2 s above plus 4.7. The 3.3 s of return cover 4.95
  // m, which leaves him near z = 5.
  EXPECT_NEAR(g.root->transform().position().z, 5.0f, 0.4f) << "on the way back after a pause";
  EXPECT_EQ(g.ai->state(), GuardState::kPatrol);
}

TEST_F(GuardAITest, AGuardWithoutWaypointsStandsAndTurns) {
  Guard g = guard("Guard", {0, 0, 0});
  place_player({100, 0, -100});
  run_seconds(1);
  const Vec3 forward = g.root->transform().forward();
  EXPECT_EQ(g.ai->state(), GuardState::kLookAround);
  // A guard facing +Z has forward.x at 0; 0.3 stands for a turn of about 17 degrees.
  EXPECT_GT(std::abs(forward.x), 0.3f) << "it has turned its head";
  EXPECT_NEAR(glm::length(g.root->transform().position()), 0, 1e-4f) << "and stays where it is";
}

TEST_F(GuardAITest, HitsThePlayerWithinReachUntilHisHealthRunsOut) {
  Guard g = watcher();
  g.ai->attackDamage = 100;
  g.ai->attackInterval = 1;
  place_player({0, 0, 1.2f}, 3);
  ASSERT_TRUE(g.ai->spotted());
  run_seconds(0.1);
  EXPECT_EQ(g.ai->state(), GuardState::kAttack);
  // The first blow has not landed yet after 0.1 s. Two blows of 100, one second apart, then take
  // the 200 to 0, and the last check shows that health does not go below it.
  EXPECT_FLOAT_EQ(player_health->currentHealth, 200);
  run_seconds(2.1);
  EXPECT_FLOAT_EQ(player_health->currentHealth, 0);
  run_seconds(2);
  EXPECT_FLOAT_EQ(player_health->currentHealth, 0);
}

TEST_F(GuardAITest, AnyDeathTakesTheHealthToZeroAndTheGuardStops) {
  struct Case {
    const char* what;
    void (*kill)(GuardAI&);
  };
  const Case cases[] = {
      {"instant kill", [](GuardAI& ai) { ai.InstantKill(); }},
      {"the dead flag", [](GuardAI& ai) { ai.set_dead(true); }},
      {"damage", [](GuardAI& ai) { ai.TakeDamage(1000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Guard g = watcher();
    // Lets the guard live through a frame first, so the kill meets a running guard and not one
    // that has yet to start.
    frames(1);
    c.kill(*g.ai);
    EXPECT_FLOAT_EQ(g.ai->currentHealth, 0);
    EXPECT_TRUE(g.ai->is_dead());
    EXPECT_EQ(g.ai->state(), GuardState::kDead);
    EXPECT_FALSE(g.ai->viewCone->enabled()) << "a dead guard's cone goes";
    // A living guard sees a player 5 m straight ahead, so only the death explains that this one
    // does not.
    place_player({0, 0, 5}, 3);
    EXPECT_FALSE(g.ai->spotted());
    destroy(g.root);
    place_player({100, 0, -100}, 1);
  }
}

TEST_F(GuardAITest, ADisabledGuardNeitherLooksNorWalks) {
  Guard g = watcher();
  frames(1);
  g.ai->set_enabled(false);
  place_player({0, 0, 5}, 10);
  EXPECT_FALSE(g.ai->spotted());
  g.ai->set_enabled(true);
  // The player has not moved, so being spotted now proves that he stood in plain view during the
  // ten frames before.
  frames(3);
  EXPECT_TRUE(g.ai->spotted());
}

}  // namespace
}  // namespace gallows::testing
