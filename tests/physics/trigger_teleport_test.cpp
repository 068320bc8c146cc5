// Leaving a trigger volume by a jump of the transform (the runner's teleport, a respawn) or
// by walking out, from anywhere inside it: exactly one leave, at the first step outside.
#include <string>

#include "physics_fixture.h"

namespace gallows::physics_test {
namespace {

// A checkpoint spanning z 18.5 to 21.5, as the levels have them, and what stands in it.
constexpr float kVolumeZ = 20;
const Vec3 kVolumeSize{6, 3, 3};

enum class Kind { kMover, kCapsule, kKinematicBody };

struct Leaver {
  const char* name;
  Kind kind;
  float start_z;
  bool crate_inside;  // a solid box stands in the volume beside the player
};

std::string leaver_name(const ::testing::TestParamInfo<Leaver>& info) {
  return info.param.name;
}

class TriggerLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<Leaver> {
 public:
  GameObject* set_up(const Leaver& leaver) {
    // Elsewhere in the level: still volumes on a floor, so that the world holds as many
    // pairs as a level does (Bullet drops pairs whose boxes parted a few at a time).
    box(spawn("Floor", {100, -1, 0}), {40, 1, 40});
    for (int i = 0; i < 40; ++i)
      box(spawn("Volume",
                {100.0f + static_cast<float>(i % 8) * 4, 0.49f, static_cast<float>(i / 8) * 4}),
          {1, 1, 1}, true);
    GameObject* volume = spawn("Checkpoint", {0, 0, kVolumeZ});
    box(volume, kVolumeSize, true);
    volume_log = listen(volume);
    if (leaver.crate_inside) box(spawn("Crate", {2, 0, kVolumeZ}), {1, 1, 1});
    GameObject* player = spawn("Player", {0, 0, leaver.start_z});
    switch (leaver.kind) {
      case Kind::kMover:
        player->add_component<CharacterController>();
        break;
      case Kind::kCapsule:
        player->add_component<CapsuleCollider>();
        break;
      case Kind::kKinematicBody:
        player->add_component<CapsuleCollider>();
        player->add_component<Rigidbody>()->is_kinematic = true;
        break;
    }
    player_log = listen(player);
    return player;
  }

  EventLog* volume_log = nullptr;
  EventLog* player_log = nullptr;
};

TEST_P(TriggerLeaveTest, TeleportOutLeavesAtTheNextStep) {
  GameObject* player = set_up(GetParam());
  steps(3);
  ASSERT_EQ(volume_log->count("enter:Player"), 1);
  ASSERT_EQ(volume_log->count("exit:Player"), 0);

  player->transform().set_position({0, 0, 25});
  steps(1);
  EXPECT_EQ(volume_log->count("exit:Player"), 1);
  EXPECT_EQ(player_log->count("exit:Checkpoint"), 1);
  const int stays = volume_log->count("stay:Player");
  steps(3);
  EXPECT_EQ(volume_log->count("exit:Player"), 1);
  EXPECT_EQ(volume_log->count("stay:Player"), stays);

  // And back in: a fresh enter.
  player->transform().set_position({0, 0, GetParam().start_z});
  steps(2);
  EXPECT_EQ(volume_log->count("enter:Player"), 2);
}

TEST_P(TriggerLeaveTest, WalkingOutLeavesOnceWhereTheShapesPart) {
  const Leaver& leaver = GetParam();
  GameObject* player = set_up(leaver);
  steps(2);
  ASSERT_EQ(volume_log->count("enter:Player"), 1);
  // The capsule's radius is 0.5: it is out once its centre passes z 22.
  float z = leaver.start_z;
  while (z < 24) {
    z += 0.1f;
    if (leaver.kind == Kind::kMover) {
      player->get_component<CharacterController>()->move({0, 0, 0.1f});
    } else {
      player->transform().set_position({0, 0, z});
    }
    steps(1);
    const float front = z - 0.5f;
    if (front < 21.5f - 0.05f) {
      EXPECT_EQ(volume_log->count("exit:Player"), 0) << "at z " << z;
    } else if (front > 21.5f + 0.05f) {
      EXPECT_EQ(volume_log->count("exit:Player"), 1) << "at z " << z;
    }
  }
  EXPECT_EQ(volume_log->count("exit:Player"), 1);
  EXPECT_EQ(player_log->count("exit:Checkpoint"), 1);
}

const Leaver kLeavers[] = {
    {"mover_near_the_back", Kind::kMover, 19, false},
    {"mover_at_the_back_face", Kind::kMover, 18.6f, false},
    {"mover_in_the_middle", Kind::kMover, 20, false},
    {"mover_near_the_front", Kind::kMover, 21, false},
    {"mover_beside_a_crate", Kind::kMover, 19, true},
    {"capsule_near_the_back", Kind::kCapsule, 19, false},
    {"capsule_in_the_middle", Kind::kCapsule, 20, false},
    {"capsule_beside_a_crate", Kind::kCapsule, 19.2f, true},
    {"kinematic_body_near_the_back", Kind::kKinematicBody, 19, false},
    {"kinematic_body_near_the_front", Kind::kKinematicBody, 21.2f, false},
};

INSTANTIATE_TEST_SUITE_P(FromAnywhereInside, TriggerLeaveTest, ::testing::ValuesIn(kLeavers),
                         leaver_name);

}  // namespace
}  // namespace gallows::physics_test
