/*
 * Moves a capsule-like character over boxes and checks where it ends up, whether it counts as
 * grounded and which collisions are reported. SetUp builds the floor and character and lets it
 * settle, since grounding comes from moves already made. Most tests then call walk(), which adds a
 * small fall to the displacement and runs one physics step. Expected positions follow from the
 * displacement per frame times the number of frames, less what an obstacle holds back.
 */
#include "physics_fixture.h"

namespace gallows::physics_test {
namespace {

class CharacterTest : public PhysicsTest {
 protected:
  // A floor with its top at y = 0 up to x = 2, and a 2-unit tall character standing on it.
  void SetUp() override {
    // Centred at x = -9 and 22 wide, the floor reaches from -20 to 2; the step-down test needs
    // that edge at 2.
    GameObject* floor = spawn("Floor", {-9, -0.5f, 0});
    box(floor, {22, 1, 40});
    character = spawn("Player", {0, 1.0f, 0});
    mover = add<CharacterController>(character, [](CharacterController& c) {
      c.set_radius(0.4f);
      c.set_height(2);
    });
    settle();
  }

  void settle() {
    for (int i = 0; i < 5; ++i) walk({0, 0, 0});
  }
  // One frame of walking: the displacement plus a fall, as a controller would ask.
  int walk(const Vec3& across) {
    // The flags describe this move alone, so a caller interested in a whole walk has to combine
    // them.
    const int flags = mover->move(across + Vec3(0, -0.1f, 0));
    steps(1);
    return flags;
  }
  Vec3 at() const { return character->transform().position(); }

  GameObject* character = nullptr;
  CharacterController* mover = nullptr;
};

TEST_F(CharacterTest, StandsOnTheGroundAndWalksOnIt) {
  EXPECT_TRUE(mover->is_grounded());
  EXPECT_NEAR(at().y, 1.0f, 0.02f);
  for (int i = 0; i < 20; ++i) walk({-0.1f, 0, 0});
  EXPECT_NEAR(at().x, -2.0f, 0.01f);
  EXPECT_NEAR(at().y, 1.0f, 0.02f);
  EXPECT_TRUE(mover->is_grounded());
}

TEST_F(CharacterTest, SlidesAlongAWallInsteadOfStopping) {
  GameObject* wall = spawn("Wall", {0, 1, 2});
  box(wall, {20, 2, 1});  // its near face at z = 1.5
  int flags = 0;
  for (int i = 0; i < 20; ++i) flags |= walk({-0.1f, 0, 0.1f});
  EXPECT_NE(flags & kCollidedSides, 0);
  // The wall's face less the radius is 1.1. Unhindered, 20 frames would reach z = 2, and the lower
  // bound below shows that the character did get to the wall.
  EXPECT_LE(at().z, 1.5f - 0.4f + 1e-3f);
  EXPECT_GT(at().z, 1.0f);
  // The sideways part of the motion is kept in full: 20 frames of 0.1.
  EXPECT_NEAR(at().x, -2.0f, 0.05f);
}

struct LedgeCase {
  const char* name;
  float height;
  bool climbs;
};

class LedgeTest : public CharacterTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, StepsUpLowLedgesOnly) {
  const LedgeCase& c = GetParam();
  // Centred at half its height, so the ledge stands on the floor with its top at exactly that
  // height.
  GameObject* ledge = spawn("Ledge", {-3, c.height / 2, 0});
  box(ledge, {2, c.height, 4});  // from x = -4 to -2
  for (int i = 0; i < 25; ++i) walk({-0.1f, 0, 0});
  if (c.climbs) {
    // 25 frames of 0.1 end at x = -2.5, on top of the ledge, and the 0.2 kerb lifts the centre to
    // 1.2.
    EXPECT_NEAR(at().x, -2.5f, 0.05f);
    EXPECT_NEAR(at().y, 1.0f + c.height, 0.03f);
  } else {
    // Blocked by the face at x = -2, the centre stays a radius away at about -1.6, with 0.02
    // allowed for contact slack.
    EXPECT_GT(at().x, -2.0f + 0.4f - 0.02f);
    EXPECT_NEAR(at().y, 1.0f, 0.03f);
  }
  EXPECT_TRUE(mover->is_grounded());
}

const LedgeCase kLedges[] = {
    {"kerb", 0.2f, true},
    {"wall", 0.6f, false},
};

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ledges, LedgeTest, ::testing::ValuesIn(kLedges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, KeepsToTheGroundWalkingDownASmallStep) {
  GameObject* floor = spawn("Low", {5, -0.7f, 0});
  box(floor, {6, 1, 6});  // top at y = -0.2, from x = 2 to 8
  character->transform().set_position({1, 1.0f, 0});
  // Walk off the edge without falling speed: the step down keeps the feet on the ground.
  for (int i = 0; i < 20; ++i) {
    // Calls move() directly, because walk() would add the fall this test has to do without. Twenty
    // frames lead from x = 1 to 3, past the edge.
    mover->move({0.1f, 0, 0});
    steps(1);
    EXPECT_TRUE(mover->is_grounded()) << "at x = " << at().x;
  }
  EXPECT_NEAR(at().y, 0.8f, 0.03f);
}

TEST_F(CharacterTest, CountsAsAMoverForCollisionsWithTheGround) {
  EventLog* log = listen(character);
  character->transform().set_position({0, 5, 0});
  for (int i = 0; i < 3; ++i) walk({0, 0, 0});
  EXPECT_FALSE(mover->is_grounded());
  EXPECT_EQ(log->events, std::vector<std::string>{"part:Floor"});
  // The feet start 4 units up and drop 0.1 a frame, so 63 frames are more than enough to land.
  for (int i = 0; i < 60; ++i) walk({0, 0, 0});
  EXPECT_TRUE(mover->is_grounded());
  EXPECT_EQ(log->events, (std::vector<std::string>{"part:Floor", "hit:Floor"}));
}

TEST_F(CharacterTest, DisabledMoverDoesNotMove) {
  mover->set_enabled(false);
  EXPECT_EQ(mover->move({1, 0, 0}), kCollidedNone);
  EXPECT_NEAR(at().x, 0, 1e-6f);
}

}  // namespace
}  // namespace gallows::physics_test
