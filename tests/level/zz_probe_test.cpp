/*
 * Counts and prints the trigger events a box receives as a capsule named "P" is set down inside
 * and outside it by direct position changes. The sequence runs twice, with a third collider far
 * away and then with it resting inside the box. The outcome is read from the printed lines.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "core/engine_fixture.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/data/type_builder.h"

namespace gallows::testing {
class ProbeCounter : public Component {
 public:
  static inline int enters = 0, exits = 0;
  void on_trigger_enter(Collider& o) override { if (o.game_object().name()=="P") { ++enters; std::printf("enter f%d\n", (int)engine().time().frame_count);} }
  void on_trigger_exit(Collider& o) override { if (o.game_object().name()=="P") { ++exits; std::printf("exit f%d\n", (int)engine().time().frame_count);} }
};
GALLOWS_REGISTER(ProbeCounter) {}
TEST_F(EngineTest, ZZProbe) {
  for (int variant = 0; variant < 2; ++variant) {
  // The counters are static, so the second variant would otherwise start from the first one's
  // totals.
  ProbeCounter::enters = ProbeCounter::exits = 0;
  load_scene("S", -1, [&] {});
  GameObject* t = engine.create_object("T");
  t->transform().set_position({0, 0, 20});
  auto* b = t->add_component<BoxCollider>(); b->set_trigger(true); b->set_size({4,3,4});
  t->add_component<ProbeCounter>();
  GameObject* p = engine.create_object("P");
  p->add_component<CapsuleCollider>();
  p->transform().set_position({0,0,-20});
  GameObject* c = engine.create_object("C");
  c->add_component<BoxCollider>();
  c->transform().set_position({0,0,-40});
  frames(1);
  // The trigger spans x -2 to 2 and z 18 to 22, so (0.3, 0, 20) lies inside it.
  if (variant == 1) { c->transform().set_position({0.3f,0,20}); frames(2); }
  p->transform().set_position({0,0,20}); frames(2);
  p->transform().set_position({0,0,-20}); frames(2);
  p->transform().set_position({0,0,20}); frames(2);
  p->transform().set_position({0,0,-20}); frames(2);
  p->transform().set_position({0,0,20}); frames(2);
  std::printf("variant %d enters %d exits %d\n", variant, ProbeCounter::enters, ProbeCounter::exits);
  }
}
}
