/*
 * Drives the pieces that end a mission: volumes the player enters, objects that complete when
 * switched on, and counters polled each frame. A completion pays 200 coins at once and shows panel
 * 3 only later, so the coin total counts completions while the shown panels tell which state the
 * level is in. The fixture builds the level and places the player and a crate outside before a
 * test adds its volume. Two of the components use static state, which the fixture resets after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/flow_fixture.h"
#include "flow/outcome_triggers.h"
#include "platform/physics/primitive_colliders.h"
#include "progress/pattren_match.h"

namespace gallows::testing {
namespace {

// The outcome pieces of a mission on the flow manager's level scene, with a player that
// walks (is put) into and out of trigger volumes through the physics world.
class MissionTriggerTest : public FlowTest {
 protected:
  // The preferences come before build_level(), so the level is built with mission 8 of level 3
  // already chosen.
  MissionTriggerTest() {
    engine.prefs().set_int("CurrentLevel", 3);
    engine.prefs().set_int("CurrentSubLevel", 8);
    build_level();
    player->add_component<CapsuleCollider>();
    player->transform().set_position(kOutside);
    // The crate has a collider but is not the player, which lets a test show that a volume ignores
    // other bodies. It stands 5 units from the player so that the two do not overlap.
    stranger = engine.create_object("Crate");
    stranger->add_component<BoxCollider>();
    stranger->transform().set_position(kOutside + Vec3{0, 0, 5});
    engine.frame(kFrame);
  }
  ~MissionTriggerTest() override {
    Pattren_match::pathLength = 0;
    LevelDone::instance = nullptr;
  }

  // The box is 10 units wide around z = 20, so it reaches from z = 15 to 25 and from x = -5 to 5.
  // The outside spots at z = -20 and -15 are clear of it, and an offset of 3 in x is still inside.
  template <class T>
  T& trigger_volume(const std::string& name) {
    GameObject* volume = engine.create_object(name);
    volume->transform().set_position(kInside);
    auto* box = volume->add_component<BoxCollider>();
    box->set_trigger(true);
    box->set_size({10, 10, 10});
    return *volume->add_component<T>();
  }
  // The object is placed at its goal without crossing the space between. The two frames give the
  // physics world time to report the overlap before the caller checks.
  void walk(GameObject& who, const Vec3& to) {
    who.transform().set_position(to);
    engine.frame(kFrame);
    engine.frame(kFrame);
  }
  int coins() { return engine.prefs().get_int("TotalCoin"); }

  static constexpr Vec3 kInside{0, 0, 20};
  static constexpr Vec3 kOutside{0, 0, -20};
  GameObject* stranger = nullptr;
};

TEST_F(MissionTriggerTest, AFinishPointCompletesOnEveryEntryOfThePlayerOnly) {
  trigger_volume<FinishPoint>("FinishPoint");
  // Inside the volume, clear of the spot where the player stands.
  walk(*stranger, kInside + Vec3{3, 0, 0});
  EXPECT_EQ(coins(), 0);
  walk(*player, kInside);
  EXPECT_EQ(coins(), 200);
  // Leaving first makes the next step a new entry. That entry pays again, 200 + 200 = 400, so
  // nothing limits the point to one completion.
  walk(*player, kOutside);
  walk(*player, kInside);
  EXPECT_EQ(coins(), 400);
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
}

TEST_F(MissionTriggerTest, AFailZoneFailsThePlayerOnly) {
  trigger_volume<levelfailCheck>("FailZone");
  walk(*stranger, kInside + Vec3{3, 0, 0});
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  walk(*player, kInside);
  EXPECT_EQ(shown_panels(), std::vector<int>{4});
}

TEST_F(MissionTriggerTest, ACompletionObjectCompletesWhenItIsFirstSwitchedOn) {
  GameObject* done = engine.create_object("MissionDone");
  // Switched off before the component is added, so that its start-up waits for the first
  // set_active(true) below.
  done->set_active(false);
  done->add_component<levelcomplete>();
  EXPECT_EQ(coins(), 0);
  gui->OnlevelFailed();
  done->set_active(true);
  EXPECT_EQ(coins(), 200);
  // The failure above had put panel 4 up, so finding 12 alone shows that the completion object
  // brought the HUD back.
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_FALSE(gui->DescriptionPanel->active_self());
  done->set_active(false);
  done->set_active(true);
  EXPECT_EQ(coins(), 200) << "only its creation completes";
}

TEST_F(MissionTriggerTest, ADelayedCompletionWaitsTwoSecondsOfGameTimeAfterEachEnable) {
  GameObject* done = engine.create_object("MissionDoneLater");
  auto* later = done->add_component<levelcompletewithdelay>();
  // At half speed two game seconds take four real ones: 3.9 s give 1.95 and no coins, 0.2 s more
  // give 2.05 and the payment.
  engine.set_time_scale(0.5f);
  run_seconds(3.9);
  EXPECT_EQ(coins(), 0);
  run_seconds(0.2);
  EXPECT_EQ(coins(), 200);
  // The complete panel stops the clock; it runs again for a second completion.
  run_seconds(3.1);
  // The 3.1 real seconds were 1.55 game seconds, enough for the 1.5 between a completion and its
  // panel.
  ASSERT_EQ(engine.time().time_scale, 0);
  engine.set_time_scale(1);
  // Switching the component off and on starts a new wait from zero. At full speed 1.95 s is still
  // too early and 2.05 s is enough.
  later->set_enabled(false);
  later->set_enabled(true);
  run_seconds(1.95);
  EXPECT_EQ(coins(), 200);
  run_seconds(0.1);
  EXPECT_EQ(coins(), 400);
}

TEST_F(MissionTriggerTest, ThePointerPuzzleShowsItsCompletionAtEightAndStartsOver) {
  GameObject* holder = engine.create_object("PointerCheck");
  auto* check = holder->add_component<levelcompletecheck>();
  GameObject* complete = engine.create_object("Complete");
  complete->set_active(false);
  check->Complete = complete;
  // The length is static, so the test sets it without playing the puzzle. Seven is one short; at
  // eight a single frame both shows the object and puts the length back to 0.
  Pattren_match::pathLength = 7;
  engine.frame(kFrame);
  EXPECT_FALSE(complete->active_self());
  Pattren_match::pathLength = 8;
  engine.frame(kFrame);
  EXPECT_TRUE(complete->active_self());
  EXPECT_EQ(Pattren_match::pathLength, 0);
}

TEST_F(MissionTriggerTest, TheKillCounterShowsItsEffectAtExactlySix) {
  GameObject* holder = engine.create_object("KillCounter");
  GameObject* effect = engine.create_object("Particles");
  auto* counter = holder->add_component<LevelDone>();
  // The effect is still switched on here, so the first frame has to hide it.
  counter->ParticalShow = effect;
  engine.frame(kFrame);
  EXPECT_EQ(LevelDone::instance.get(), counter);
  EXPECT_FALSE(effect->active_self());
  counter->ChildCountcheck = 5;
  engine.frame(kFrame);
  EXPECT_FALSE(effect->active_self());
  counter->ChildCountcheck = 6;
  engine.frame(kFrame);
  // The second frame at six shows that the line is logged on each frame the count stands there,
  // hence two entries.
  engine.frame(kFrame);
  EXPECT_TRUE(effect->active_self());
  EXPECT_EQ(logged(LogLevel::kInfo, "Counter....6"), 2);
  counter->ChildCountcheck = 7;
  engine.frame(kFrame);
  // Seven adds no line and does not hide the effect: six switches it on, and passing six leaves it
  // on.
  EXPECT_EQ(logged(LogLevel::kInfo, "Counter...."), 2);
  EXPECT_TRUE(effect->active_self());
}

}  // namespace
}  // namespace gallows::testing
