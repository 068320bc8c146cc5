#pragma once

#include <string>

#include "flow/hud_fixture.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace gallows::testing {

// The level's HUD, a player who walks into and out of trigger volumes, and a guard who
// does the same. "Walking" is a move of the walker's kinematic box followed by three
// frames, enough for the trigger's enter (or exit) to be delivered.
class TriggerWalkTest : public HudTest {
 protected:
  static constexpr Vec3 kFarAway{500, 0, 500};

  // Builds the HUD level, with the day's mission manager when `with_missions` is set.
  void build_walk_level(bool with_missions) {
    build_hud_level(1, 2);
    if (with_missions) add_mission_manager();
    make_walker(*player);
    guard = engine.create_object("Guard");
    guard->set_tag("Enemy");
    make_walker(*guard);
    frames(2);
  }

  void make_walker(GameObject& walker) {
    walker.transform().set_position(kFarAway);
    walker.add_component<BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
    walker.add_component<Rigidbody>()->is_kinematic = true;
  }

  // A trigger volume of 2 units at `at` carrying the component under test.
  template <class C>
  C& trigger(const std::string& name, const Vec3& at, const std::string& tag = "Untagged") {
    GameObject* o = engine.create_object(name);
    o->set_tag(tag);
    o->transform().set_position(at);
    auto* box = o->add_component<BoxCollider>();
    box->set_size({2, 2, 2});
    box->set_trigger(true);
    return *o->add_component<C>();
  }

  void walk_in(GameObject& walker, const Vec3& at) {
    walker.transform().set_position(at);
    frames(3);
  }
  void walk_out(GameObject& walker) {
    walker.transform().set_position(kFarAway);
    frames(3);
  }
  void walk_through(GameObject& walker, const Vec3& at) {
    walk_in(walker, at);
    walk_out(walker);
  }

  GameObject* guard = nullptr;
};

}  // namespace gallows::testing
