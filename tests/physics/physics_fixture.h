/*
 * Gives the physics tests an engine that advances by one fixed step per frame, helpers that place
 * objects with colliders, and a component that records the events reaching its object. A test
 * spawns objects, adds colliders and logs, calls steps(), and compares the recorded texts. Events
 * go to the log of the object that received them and also to a journal shared by the whole
 * fixture, which shows their order across objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"

namespace gallows::physics_test {

// Every physics event an object receives, as "hook:other object", in order.
class EventLog : public Component {
 public:
  void on_trigger_enter(Collider& other) override { add("enter", other.game_object()); }
  void on_trigger_stay(Collider& other) override { add("stay", other.game_object()); }
  void on_trigger_exit(Collider& other) override { add("exit", other.game_object()); }
  void on_collision_enter(Collider& other) override { add("hit", other.game_object()); }
  void on_collision_exit(Collider& other) override { add("part", other.game_object()); }
  void on_trigger_enter_2d(Collider2D& other) override { add("enter2d", other.game_object()); }
  void on_trigger_stay_2d(Collider2D& other) override { add("stay2d", other.game_object()); }
  void on_trigger_exit_2d(Collider2D& other) override { add("exit2d", other.game_object()); }
  void on_collision_enter_2d(Collider2D& other) override { add("hit2d", other.game_object()); }
  void on_collision_exit_2d(Collider2D& other) override { add("part2d", other.game_object()); }
  // Has no other object, so the entry carries no colon; count() matches it by equality.
  void on_pointer_down() override { events.push_back("pointer"); }

  // Events of every log that shares this journal, as "object.hook:other", in order.
  std::vector<std::string>* journal = nullptr;

  int count(const std::string& hook) const {
    // Accepts a hook alone or a full entry. The added colon keeps "enter" from matching
    // "enter2d:Token", while "hit2d:Ground" is found by equality.
    int n = 0;
    for (const auto& e : events)
      if (e.rfind(hook + ":", 0) == 0 || e == hook) ++n;
    return n;
  }
  std::vector<std::string> events;

 private:
  void add(const char* hook, const GameObject& other) {
    events.push_back(std::string(hook) + ":" + other.name());
    // The journal is optional: a log not made by listen() has none and keeps only its own events.
    if (journal) journal->push_back(game_object().name() + "." + events.back());
  }
};

// An engine whose frames each run exactly one physics step.
class PhysicsTest : public ::testing::Test {
 public:
  static constexpr float kStep = 0.02f;

  PhysicsTest() { log::clear_capture(); }

  static EngineOptions options() {
    EngineOptions o;
    // Equal to the time steps() passes to frame(), so that one frame makes one physics step.
    o.nominal_frame_time = kStep;
    return o;
  }

  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kStep);
  }

  GameObject* spawn(const std::string& name, const Vec3& position = {0, 0, 0}) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(position);
    return o;
  }

  // Adds a component set up by `setup` before it joins the world.
  template <class C, class Setup>
  C* add(GameObject* o, Setup setup) {
    C* c = o->add_component<C>();
    // Disabled during setup, so that the world does not first see the component with default
    // values, such as a solid collider that is meant to be a trigger.
    c->set_enabled(false);
    setup(*c);
    c->set_enabled(true);
    return c;
  }

  BoxCollider* box(GameObject* o, const Vec3& size, bool trigger = false) {
    return add<BoxCollider>(o, [&](BoxCollider& c) {
      c.set_size(size);
      c.set_trigger(trigger);
    });
  }
  SphereCollider* sphere(GameObject* o, float radius, bool trigger = false) {
    return add<SphereCollider>(o, [&](SphereCollider& c) {
      c.set_radius(radius);
      c.set_trigger(trigger);
    });
  }
  EventLog* listen(GameObject* o) {
    EventLog* log = o->add_component<EventLog>();
    log->journal = &journal;
    return log;
  }

  // Declared before the engine and so destroyed after it: the logs on the engine's objects hold a
  // pointer to this vector.
  std::vector<std::string> journal;

  PhysicsWorld& world() { return *PhysicsWorld::of(engine); }
  PhysicsWorld2D& world_2d() { return *PhysicsWorld2D::of(engine); }

  // options() is static, so it can be called while the fixture's members are still being built.
  Engine engine{options()};
};

}  // namespace gallows::physics_test
