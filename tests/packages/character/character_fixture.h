/*
 * Builds the small world shared by the character tests: a floor, a player with a capsule mover and
 * a controller, and helpers to add boxes or a camera and to run frames. Tests set input on the
 * controller, advance time with `frames` or `seconds`, and read the result through `at`.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/primitive_colliders.h"

namespace gallows::character_test {

// A 40 x 40 m floor with its top at y = 0, the player standing at the origin facing +Z,
// and (when asked) the third-person camera behind him.
class CharacterTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 0.02f;

  CharacterTest() {
    log::clear_capture();
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    player = engine.create_object("Player");
    player->set_tag("Player");
    mover = player->add_component<CharacterController>();
    mover->set_radius(0.4f);
    mover->set_height(1.8f);
    // Half the height of 1.8 m, which puts the bottom of the capsule at the player's origin.
    mover->set_center({0, 0.9f, 0});
    controller = player->add_component<ThirdPersonController>();
  }

  static EngineOptions options() {
    EngineOptions o;
    // Matches the step that `frames` passes to the engine.
    o.nominal_frame_time = kFrame;
    return o;
  }

  GameObject* box(const char* name, const Vec3& at, const Vec3& size) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(at);
    o->add_component<BoxCollider>()->set_size(size);
    return o;
  }
  ThirdPersonCamera* add_camera() {
    GameObject* o = engine.create_object("Main Camera");
    o->set_tag("MainCamera");
    return o->add_component<ThirdPersonCamera>();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just under 30 does not lose one.
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  Vec3 at() const { return player->transform().position(); }

  Engine engine{options()};
  GameObject* player = nullptr;
  CharacterController* mover = nullptr;
  ThirdPersonController* controller = nullptr;
};

}  // namespace gallows::character_test
