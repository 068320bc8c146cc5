#include "packages/character/character_fixture.h"
#include "platform/physics/physics_world.h"

namespace gallows::character_test {
namespace {

class CameraTest : public CharacterTest {
 protected:
  CameraTest() {
    camera = add_camera();
    frames(2);
  }
  Vec3 pivot() const { return at() + Vec3(0, camera->pivotHeight, 0); }
  // Whether a solid stands on the line from the camera to the player's head.
  bool something_between() {
    PhysicsWorld& world = *PhysicsWorld::of(engine);
    world.sync_transforms();
    const Vec3 from = camera->transform().position();
    for (const RaycastHit& hit :
         world.raycast_all(from, pivot() - from, glm::distance(from, pivot())))
      if (&hit.collider->game_object() != player) return true;
    return false;
  }

  ThirdPersonCamera* camera = nullptr;
};

TEST_F(CameraTest, ItStartsBehindThePlayerAtItsDistance) {
  EXPECT_NEAR(camera->yaw, 0, 1e-3f);
  EXPECT_LT(camera->transform().position().z, at().z - 2.5f);
  EXPECT_NEAR(camera->currentDistance, camera->distance, 1e-3f);
}

TEST_F(CameraTest, TheLookPairTurnsItAndThePitchStaysInItsLimits) {
  controller->lookInput = {1, 0};
  frames(1);
  EXPECT_NEAR(camera->yaw, camera->lookSensitivity, 1e-3f);
  controller->lookInput = {0, -100};  // a long drag down: looks down as far as allowed
  frames(1);
  EXPECT_FLOAT_EQ(camera->pitch, camera->maxPitch);
  controller->lookInput = {0, 100};
  frames(1);
  EXPECT_FLOAT_EQ(camera->pitch, camera->minPitch);
}

TEST_F(CameraTest, AWallBehindThePlayerPullsTheCameraInFrontOfIt) {
  box("Wall", {0, 1.5f, -2}, {10, 3, 0.3f});  // 2 m behind him; the camera wants 3.6 m
  frames(3);
  EXPECT_LT(camera->currentDistance, 2.0f);
  EXPECT_FALSE(something_between());
  // Turning round, the wall is no longer in the way and the camera eases back out.
  camera->yaw = 180;
  frames(60);
  EXPECT_NEAR(camera->currentDistance, camera->distance, 0.05f);
  EXPECT_FALSE(something_between());
}

TEST_F(CameraTest, LockMakesTheTargetBothTargetsAndReleaseClearsThem) {
  static Transform* told = nullptr;
  static int calls = 0;
  calls = 0;
  const auto saved = ThirdPersonCamera::hooks;
  ThirdPersonCamera::hooks.lock_changed = [](ThirdPersonCamera&, Transform* t) {
    told = t;
    ++calls;
  };
  GameObject* guard = box("Guard", {6, 1, 0}, {0.6f, 2, 0.6f});
  camera->Lock(&guard->transform(), 0);
  EXPECT_EQ(camera->lockTarget.get(), &guard->transform());
  EXPECT_EQ(camera->neckBreakTarget.get(), &guard->transform());
  EXPECT_EQ(told, &guard->transform());
  frames(100);  // it turns to face the guard, who stands along +X
  EXPECT_NEAR(camera->yaw, 90, 2);
  camera->ReleaseLock();
  EXPECT_FALSE(camera->lockTarget);
  EXPECT_FALSE(camera->neckBreakTarget);
  EXPECT_EQ(told, nullptr);
  EXPECT_EQ(calls, 2);
  ThirdPersonCamera::hooks = saved;
}

TEST(CameraWithoutPlayerTest, SaysSoOnceAndTheFrameGoesOn) {
  log::clear_capture();
  Engine engine;
  GameObject* o = engine.create_object("Main Camera");
  o->add_component<ThirdPersonCamera>();
  for (int i = 0; i < 5; ++i) engine.frame(0.02f);
  int lines = 0;
  for (const LogEntry& e : log::capture())
    if (e.text.find("'Main Camera' has no player to follow") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace gallows::character_test
