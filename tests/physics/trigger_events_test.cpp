/*
 * Checks which collider pairs produce events, in what order, and when they stop. Listeners record
 * events as text, such as "enter:Player" on a volume, and tests compare those records after a
 * counted number of steps. A trigger pair gives one enter, a stay per further step, then an exit
 * when the shapes part; a solid pair gives a hit and later a part. Switching off, deactivating or
 * destroying one side ends a trigger pair with no exit. The order between listeners is read from
 * the journal they share.
 */
#include <functional>

#include "physics_fixture.h"

namespace gallows::physics_test {
namespace {

// A walker crosses a 2-unit trigger volume at the origin along X at 0.1 units per step.
struct Walker {
  const char* kind;
  std::function<void(PhysicsTest&, GameObject*)> equip;
  std::function<void(GameObject*)> advance;  // called before each frame
};

class TriggerWalkTest : public PhysicsTest, public ::testing::WithParamInterface<Walker> {};

void push_along(GameObject* o) {
  o->transform().set_position(o->transform().position() + Vec3(0.1f, 0, 0));
}

const Walker kWalkers[] = {
    {"dynamic_body",
     [](PhysicsTest& t, GameObject* o) {
       t.sphere(o, 0.25f);
       auto* body = o->add_component<Rigidbody>();
       body->use_gravity = false;
       // 5 units per second over a 0.02 second step gives the same 0.1 units that the other
       // walkers are moved by hand.
       body->set_velocity({5, 0, 0});
     },
     [](GameObject*) {}},
    {"kinematic_body",
     [](PhysicsTest& t, GameObject* o) {
       t.sphere(o, 0.25f);
       o->add_component<Rigidbody>()->is_kinematic = true;
     },
     push_along},
    {"collider_moved_by_transform", [](PhysicsTest& t, GameObject* o) { t.sphere(o, 0.25f); },
     push_along},
    {"character_mover",
     [](PhysicsTest& t, GameObject* o) {
       t.add<CharacterController>(o, [](CharacterController& c) {
         // A height of twice the radius shrinks the capsule to a sphere like the other walkers',
         // so one overlap length fits all the cases.
         c.set_radius(0.25f);
         c.set_height(0.5f);
       });
     },
     [](GameObject* o) {
       o->get_component<CharacterController>()->move({0.1f, 0, 0});
     }},
};

TEST_P(TriggerWalkTest, EntersOnceStaysEveryStepInsideAndLeavesOnce) {
  const Walker& walker = GetParam();
  GameObject* volume = spawn("Volume");
  box(volume, {2, 2, 2}, true);
  EventLog* volume_log = listen(volume);
  GameObject* player = spawn("Player", {-3, 0, 0});
  walker.equip(*this, player);
  EventLog* player_log = listen(player);

  int steps_inside = 0;
  // Sixty steps of 0.1 take the player from x -3 to 3, past both faces. The overlap lasts while
  // its centre is between -1.25 and 1.25, the box's half width plus the sphere's radius.
  for (int i = 0; i < 60; ++i) {
    walker.advance(player);
    const size_t before = volume_log->events.size();
    steps(1);
    const float x = player->transform().position().x;
    // A step counts as inside if it logged something other than the exit, so the enter is counted
    // along with the stays.
    if (volume_log->events.size() > before && volume_log->events.back() != "exit:Player")
      ++steps_inside;
    // One event per step for this pair, and only while the sphere overlaps the box.
    EXPECT_LE(volume_log->events.size(), before + 1) << "at x = " << x;
  }
  ASSERT_GE(volume_log->events.size(), 3u);
  EXPECT_EQ(volume_log->events.front(), "enter:Player");
  EXPECT_EQ(volume_log->events.back(), "exit:Player");
  EXPECT_EQ(volume_log->count("enter"), 1);
  EXPECT_EQ(volume_log->count("exit"), 1);
  for (size_t i = 1; i + 1 < volume_log->events.size(); ++i)
    EXPECT_EQ(volume_log->events[i], "stay:Player");
  // 2.5 units of overlap at 0.1 per step, give or take a step at each end.
  EXPECT_NEAR(steps_inside, 25, 2);
  // The walker hears the same story about the volume.
  ASSERT_EQ(player_log->events.size(), volume_log->events.size());
  EXPECT_EQ(player_log->events.front(), "enter:Volume");
  EXPECT_EQ(player_log->events.back(), "exit:Volume");
  EXPECT_GT(player->transform().position().x, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Walkers, TriggerWalkTest, ::testing::ValuesIn(kWalkers),
                         [](const auto& info) { return std::string(info.param.kind); });

// On entry, switches its own collider off: the volume fires once.
class OneShotTrigger : public Component {
 public:
  void on_trigger_enter(Collider&) override {
    ++entries;
    // Runs while events are being delivered, so the collider is switched off with its own pair
    // still being reported.
    get_component<BoxCollider>()->set_enabled(false);
  }
  void on_trigger_exit(Collider&) override { ++exits; }
  int entries = 0;
  int exits = 0;
};

class TriggerLifecycleTest : public PhysicsTest {
 protected:
  // A volume at the origin and a player sphere sitting inside it after one step.
  void SetUp() override {
    volume = spawn("Volume");
    volume_box = box(volume, {2, 2, 2}, true);
    volume_log = listen(volume);
    player = spawn("Player", {0, 0, 0});
    player_ball = sphere(player, 0.25f);
    player->add_component<Rigidbody>()->is_kinematic = true;
    player_log = listen(player);
    steps(1);
    // A failed assertion here keeps the test body from running. Later counts include this first
    // enter, which is why a re-entry is expected to bring the count to 2.
    ASSERT_EQ(volume_log->events, std::vector<std::string>{"enter:Player"});
  }

  GameObject* volume = nullptr;
  BoxCollider* volume_box = nullptr;
  EventLog* volume_log = nullptr;
  GameObject* player = nullptr;
  SphereCollider* player_ball = nullptr;
  EventLog* player_log = nullptr;
};

TEST_F(TriggerLifecycleTest, ColliderSwitchedOffInsideSendsNoLeaveAndSwitchedOnEntersAfresh) {
  player_ball->set_enabled(false);
  steps(3);
  EXPECT_EQ(volume_log->count("exit"), 0);
  EXPECT_EQ(player_log->count("exit"), 0);
  EXPECT_EQ(volume_log->count("stay"), 0);

  // Switching back on in the same place is a new meeting, not a resumed one, so a second enter is
  // due.
  player_ball->set_enabled(true);
  steps(1);
  EXPECT_EQ(volume_log->count("enter"), 2);
  EXPECT_EQ(player_log->count("enter"), 2);

  // The same silence is expected when the volume, not the visitor, is the side switched off.
  volume_box->set_enabled(false);
  steps(2);
  EXPECT_EQ(player_log->count("exit"), 0);
  EXPECT_EQ(volume_log->count("exit"), 0);
}

TEST_F(TriggerLifecycleTest, DeactivatedOrDestroyedObjectSendsNoLeave) {
  player->set_active(false);
  steps(2);
  EXPECT_EQ(volume_log->count("exit"), 0);
  player->set_active(true);
  steps(1);
  EXPECT_EQ(volume_log->count("enter"), 2);

  // Comparing the whole size catches a stray stay as well as an exit. player_log sits on the
  // object about to be destroyed, so it is not read after this.
  const size_t before = volume_log->events.size();
  engine.destroy(player);
  steps(3);
  EXPECT_EQ(volume_log->events.size(), before);
  EXPECT_EQ(volume_log->count("exit"), 0);
}

TEST_F(TriggerLifecycleTest, EventsReachDisabledComponents) {
  // This disables the listener, not the collider: the pair lives on and both steps still bring a
  // stay.
  volume_log->set_enabled(false);
  steps(2);
  EXPECT_EQ(volume_log->count("stay"), 2);
}

TEST_F(PhysicsTest, TriggerThatSwitchesItselfOffFiresOnce) {
  GameObject* volume = spawn("Volume");
  box(volume, {2, 2, 2}, true);
  auto* once = volume->add_component<OneShotTrigger>();
  GameObject* player = spawn("Player", {-2, 0, 0});
  sphere(player, 0.25f);
  EventLog* player_log = listen(player);
  // The player crosses from x -2 to 2 and first touches at -1.25. With the volume off from then
  // on, neither a second enter nor an exit may follow.
  for (int i = 0; i < 40; ++i) {
    player->transform().set_position(player->transform().position() + Vec3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_EQ(once->entries, 1);
  EXPECT_EQ(once->exits, 0);
  // The volume hears first and switches off; the rest of that pair's calls are dropped.
  EXPECT_TRUE(player_log->events.empty());
}

TEST_F(PhysicsTest, EveryComponentOfBothObjectsHearsEachStepOnce) {
  GameObject* volume = spawn("Volume");
  box(volume, {2, 2, 2}, true);
  EventLog* first = listen(volume);
  EventLog* second = listen(volume);
  GameObject* player = spawn("Player");
  sphere(player, 0.25f);
  player->add_component<Rigidbody>()->is_kinematic = true;
  EventLog* mine = listen(player);
  // Three steps give one enter and two stays. Both listeners on the volume get the full list, so
  // delivery to one does not use the event up.
  steps(3);
  const std::vector<std::string> expected{"enter:Player", "stay:Player", "stay:Player"};
  EXPECT_EQ(first->events, expected);
  EXPECT_EQ(second->events, expected);
  EXPECT_EQ(mine->events, (std::vector<std::string>{"enter:Volume", "stay:Volume", "stay:Volume"}));
}

TEST_F(PhysicsTest, LeavesComeBeforeEntersAndTheTriggerHearsFirst) {
  // A covers x -0.5 to 0.5 and B 0.6 to 1.6. The small sphere fits wholly in either, so the jump
  // from -0.2 to 1.2 ends one pair and starts the other in the same step.
  GameObject* a = spawn("A", {0, 0, 0});
  box(a, {1, 2, 2}, true);
  listen(a);
  GameObject* b = spawn("B", {1.1f, 0, 0});
  box(b, {1, 2, 2}, true);
  listen(b);
  GameObject* player = spawn("Player", {-0.2f, 0, 0});
  sphere(player, 0.1f);
  player->add_component<Rigidbody>()->is_kinematic = true;
  listen(player);
  steps(1);
  // Drops the events of entering A, leaving just the step with the jump to compare.
  journal.clear();
  player->transform().set_position({1.2f, 0, 0});
  steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.exit:Player", "Player.exit:A", "B.enter:Player",
                                               "Player.enter:B"}));
}

// Which overlapping pairs report anything.
struct PairCase {
  const char* name;
  bool first_trigger;
  bool second_trigger;
  bool second_moves;        // the second collider's transform moves after its first step
  const char* first_hears;  // what the first object's log holds afterwards
};

class PairRulesTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRulesTest, ReportsOnlyPairsThatCount) {
  const PairCase& c = GetParam();
  GameObject* first = spawn("First");
  box(first, {2, 2, 2}, c.first_trigger);
  EventLog* log = listen(first);
  GameObject* second = spawn("Second", {0.5f, 0, 0});
  box(second, {1, 1, 1}, c.second_trigger);
  steps(1);
  // The second box overlaps the first at either position, so the only difference is that its
  // transform has moved.
  if (c.second_moves) second->transform().set_position({0.6f, 0, 0});
  steps(1);
  std::string heard = log->events.empty() ? "" : log->events.front();
  EXPECT_EQ(heard, c.first_hears);
}

// A still trigger reports what overlaps it, while two still walls report nothing. A solid pair
// without bodies gives a hit once one side's transform has moved.
const PairCase kPairs[] = {
    {"static_trigger_and_static_wall", true, false, false, "enter:Second"},
    {"two_static_triggers", true, true, false, "enter:Second"},
    {"two_static_walls", false, false, false, ""},
    {"static_wall_and_moved_wall", false, false, true, "hit:Second"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, PairRulesTest, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerLifecycleTest, TurningAVolumeSolidEndsItsTriggerPairsSilently) {
  // Neither object moves, yet the pair changes kind: the log goes from enter straight to hit, and
  // the second step adds no further hit.
  volume_box->set_trigger(false);
  steps(2);
  EXPECT_EQ(volume_log->events, (std::vector<std::string>{"enter:Player", "hit:Player"}));
  EXPECT_EQ(player_log->events, (std::vector<std::string>{"enter:Volume", "hit:Volume"}));
}

TEST_F(PhysicsTest, CollidersUnderOneBodyOrOnOneObjectNeverPair) {
  GameObject* body = spawn("Body");
  sphere(body, 0.5f);
  box(body, {1, 1, 1}, true);
  body->add_component<Rigidbody>()->is_kinematic = true;
  EventLog* body_log = listen(body);
  // Zone is a child without a Rigidbody of its own, so its collider counts under the parent's
  // body. Its 3-unit box encloses the parent's shapes, so the silence comes from that shared body
  // and not from distance.
  GameObject* zone = engine.create_object("Zone", &body->transform());
  box(zone, {3, 3, 3}, true);
  EventLog* zone_log = listen(zone);
  steps(3);
  EXPECT_TRUE(body_log->events.empty());
  EXPECT_TRUE(zone_log->events.empty());
}

TEST_F(PhysicsTest, FallingBodyHitsTheGroundOnceAndPartsWhenLifted) {
  GameObject* ground = spawn("Ground", {0, -0.5f, 0});
  box(ground, {20, 1, 20});
  EventLog* ground_log = listen(ground);
  GameObject* crate = spawn("Crate", {0, 1, 0});
  box(crate, {1, 1, 1});
  crate->add_component<Rigidbody>();
  EventLog* crate_log = listen(crate);
  // The crate has 0.5 to fall, about a third of a second, and rests for the remainder of the 2.4
  // seconds; resting must not repeat the hit. The ground's top is at y 0, so the crate's centre
  // settles at 0.5.
  steps(120);
  EXPECT_EQ(crate_log->events, std::vector<std::string>{"hit:Ground"});
  EXPECT_EQ(ground_log->events, std::vector<std::string>{"hit:Crate"});
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);

  // At y 3 the shapes are 2.5 apart, far more than one step of gravity can close.
  crate->transform().set_position({0, 3, 0});
  steps(1);
  EXPECT_EQ(crate_log->events.back(), "part:Ground");
  EXPECT_EQ(ground_log->events.back(), "part:Crate");
}

}  // namespace
}  // namespace gallows::physics_test
