/*
 * Checks how the controller turns stick input into movement: the speed of each pace, the heading
 * taken from the camera, and crouching under obstacles. Tests set the input before each frame and
 * then measure the player's position or capsule. Distances follow from the frame time of 0.02 s,
 * so the loop counts, speeds and obstacle positions depend on each other and must be changed
 * together.
 */
#include "packages/character/character_fixture.h"

namespace gallows::character_test {
namespace {

struct PaceCase {
  const char* name;
  bool sprint;
  bool crouch;
  float speed;  // the controller's default for that pace
};

class PaceTest : public CharacterTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, FullStickCoversTheSpeedOfThePacePerSecond) {
  const PaceCase& pace = GetParam();
  frames(5);
  controller->isCrouching = pace.crouch;
  controller->sprintInput = pace.sprint;
  const Vec3 before = at();
  // 50 frames make exactly 1 s, so the distance covered can be compared directly with the speed.
  for (int i = 0; i < 50; ++i) {
    controller->input = {0, 1};
    frames(1);
  }
  // Height is left out, so settling on the floor does not count as distance.
  const float covered = glm::distance(Vec3(at().x, 0, at().z), Vec3(before.x, 0, before.z));
  EXPECT_NEAR(covered, pace.speed, 0.08f) << pace.name;
  EXPECT_NEAR(controller->speed, pace.speed, 0.05f);
  // Crouching wins over sprinting when both are asked for.
  EXPECT_EQ(controller->isSprinting, pace.sprint && !pace.crouch);
}

INSTANTIATE_TEST_SUITE_P(Paces, PaceTest,
                         ::testing::Values(PaceCase{"walk", false, false, 2.5f},
                                           PaceCase{"sprint", true, false, 5.0f},
                                           PaceCase{"crouch", false, true, 1.3f},
                                           PaceCase{"crouched sprint", true, true, 1.3f}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names may not contain spaces, so "crouched sprint" becomes
                           // "crouched_sprint".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(CharacterTest, TheStickIsReadAgainstTheCamerasHeading) {
  ThirdPersonCamera* camera = add_camera();
  frames(2);
  camera->yaw = 90;  // looking along +X
  for (int i = 0; i < 50; ++i) {
    controller->input = {0, 1};
    frames(1);
  }
  EXPECT_NEAR(at().x, 2.5f, 0.1f);
  EXPECT_NEAR(at().z, 0, 0.05f);
  // He turned to face the way he walks.
  EXPECT_NEAR(player->transform().forward().x, 1, 0.01f);
}

TEST_F(CharacterTest, CrouchingLowersTheCapsuleAndStandingRaisesIt) {
  frames(2);
  controller->isCrouching = true;
  frames(1);
  EXPECT_FLOAT_EQ(mover->height(), controller->crouchHeight);
  // The centre drops with the height, so the capsule shrinks from the top and its bottom stays at
  // the feet.
  EXPECT_FLOAT_EQ(mover->center().y, controller->crouchHeight / 2);
  controller->Crouch();  // the button toggles the flag back
  frames(1);
  EXPECT_FALSE(controller->isCrouching);
  EXPECT_FLOAT_EQ(mover->height(), controller->standHeight);
}

TEST_F(CharacterTest, UnderABarHeStaysDownUntilHeIsClearOfIt) {
  // Its underside at 1.5 m: the crouched capsule (1.1 m) fits with the mover's step-up.
  box("Bar", {0, 1.7f, 3}, {4, 0.4f, 1});
  frames(2);
  controller->isCrouching = true;
  for (int i = 0; i < 118; ++i) {  // 2.36 s at 1.3 m/s: under the bar
    controller->input = {0, 1};
    frames(1);
  }
  // About 3.07 m were walked and the bar covers z = 2.5 to 3.5. Fatal, because the checks below
  // mean nothing unless he is under it.
  ASSERT_NEAR(at().z, 3, 0.3f);
  controller->isCrouching = false;
  frames(1);
  // The controller sets the flag again by itself, since the standing capsule of 1.8 m does not fit
  // below 1.5 m.
  EXPECT_TRUE(controller->isCrouching);
  EXPECT_FLOAT_EQ(mover->height(), controller->crouchHeight);
  // Another 1.2 s at 1.3 m/s adds about 1.56 m, which brings him past the bar's far edge with room
  // for his radius.
  for (int i = 0; i < 60; ++i) {
    controller->input = {0, 1};
    frames(1);
  }
  controller->isCrouching = false;
  frames(1);
  EXPECT_FALSE(controller->isCrouching);
  EXPECT_FLOAT_EQ(mover->height(), controller->standHeight);
}

TEST_F(CharacterTest, AStandingPlayerCannotPassUnderTheBar) {
  box("Bar", {0, 1.7f, 3}, {4, 0.4f, 1});
  for (int i = 0; i < 150; ++i) {
    controller->input = {0, 1};
    frames(1);
  }
  // In 3 s he would walk 7.5 m unhindered; the near face of the bar at z = 2.5 stops him.
  EXPECT_LT(at().z, 2.5f);
}

TEST_F(CharacterTest, ThePlayerWithoutACameraWalksTheWorldsAxesAndSaysSoOnce) {
  for (int i = 0; i < 20; ++i) {
    controller->input = {1, 0};
    frames(1);
  }
  EXPECT_GT(at().x, 0.5f);
  int lines = 0;
  for (const LogEntry& e : log::capture())
    if (e.text.find("no third-person camera") != std::string::npos) ++lines;
  // All 20 frames lacked a camera, but the message comes once and not per frame.
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace gallows::character_test
