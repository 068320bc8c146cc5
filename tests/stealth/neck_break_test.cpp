/*
 * Follows the neck-break from the approach to the removal of the body: the live guard is exchanged
 * for a victim double, the double takes the press, and the kill script marks the death, pays coins
 * and has the root removed. The tests also cover the cutscene kill, which takes the same guard
 * down through a flag on his kill script. sneak_up_behind() must come before press_neck_break()
 * for a kill, because a press that no double is there to take is dropped.
 */
#include "cutscenes/timeline_manager.h"
#include "progress/coin_ledger.h"
#include "progress/keys.h"
#include "stealth/auto_lock_on_closest_enemy.h"
#include "stealth/neck_break_zones.h"
#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

class NeckBreakTest : public StealthTest {
 protected:
  // The player crouched and locked on the guard, closing in from behind until the double
  // takes the guard's place.
  void sneak_up_behind(const Guard& g) {
    // Crouch and lock come before the approach: a player who arrives standing and crouches
    // afterwards does not bring the double. The spot 1.5 m behind is worked out along Z, so this
    // helper suits only a guard who faces +Z.
    controller->isCrouching = true;
    camera->Lock(&g.root->transform(), 0);
    place_player(g.root->transform().position() - Vec3(0, 0, 1.5f));
  }
  void press_neck_break() {
    // Imitates the button, which raises the flag and slows the game to half speed. Whoever takes
    // or drops the press has to undo both.
    gui->NeckBreakClickTrigger = true;
    engine.set_time_scale(0.5f);
  }
};

TEST_F(NeckBreakTest, CrouchedAndLockedFromBehindTheDoubleTakesThePressAndTheGuardDies) {
  Guard g = guard("Guard", {0, 0, 10});
  place_player({0, 0, 0});
  sneak_up_behind(g);
  // The double and the live guard are children of the same root and trade places, so exactly one
  // of them is active.
  ASSERT_TRUE(g.victim->active_self());
  ASSERT_FALSE(g.live->active_self());
  press_neck_break();
  run_seconds(2.5);
  EXPECT_EQ(game::coins::balance(), 25);
  EXPECT_TRUE(g.kill->Death);
  EXPECT_TRUE(g.ai->is_dead());
  EXPECT_FALSE(gui->NeckBreakClickTrigger);
  EXPECT_FLOAT_EQ(engine.time().time_scale, 1);
  EXPECT_EQ(camera->neckBreakTarget.get(), nullptr);
  run_seconds(10.5);
  EXPECT_EQ(engine.find("Guard"), nullptr) << "the dead guard's root is removed";
}

TEST_F(NeckBreakTest, NoLockOnIsOfferedForADeadGuardButAGuardAliveInReachKeepsIt) {
  struct Case {
    bool other_guard_in_reach;
    bool offered_after_the_kill;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.other_guard_in_reach);
    Guard g = guard("Guard", {0, 0, 10});
    // Value-initialised so that root stays null when there is no second guard; the cleanup below
    // relies on that.
    Guard other{};
    // The player ends at {0, 0, 8.5}, about 4.3 m from this guard, near enough for the lock-on to
    // stay on offer.
    if (c.other_guard_in_reach) other = guard("OtherGuard", {4, 0, 10});
    place_player({0, 0, 0});
    sneak_up_behind(g);
    ASSERT_TRUE(gui->Lookonbutton->active_self());
    press_neck_break();
    run_seconds(2.5);
    ASSERT_TRUE(g.kill->Death);
    EXPECT_EQ(gui->Lookonbutton->active_self(), c.offered_after_the_kill);
    run_seconds(11);  // the dead guard's root is gone by now
    // Checked a second time because removing the root is a separate event that could switch the
    // button back on or off.
    EXPECT_EQ(gui->Lookonbutton->active_self(), c.offered_after_the_kill);
    if (other.root) engine.destroy(other.root);
    // The button and the camera's lock outlive the guards, so they are reset by hand before the
    // next case.
    gui->Lookonbutton->set_active(false);
    camera->ReleaseLock();
    frames(1);
  }
}

TEST_F(NeckBreakTest, ApproachingStandingAndCrouchingLaterNeverBringsTheDouble) {
  Guard g = guard("Guard", {0, 0, 10});
  camera->Lock(&g.root->transform(), 0);
  // This is the same spot 1.5 m behind the guard that sneak_up_behind() uses, reached standing.
  place_player({0, 0, 8.5f});
  controller->isCrouching = true;
  frames(5);
  EXPECT_FALSE(g.victim->active_self());
  EXPECT_TRUE(g.kill->_ResetTarget);
}

TEST_F(NeckBreakTest, APressNoDoubleTakesIsDroppedAndTheGameRunsAtFullSpeedAgain) {
  Guard g = guard("Guard", {0, 0, 10});
  place_player({0, 0, 0});
  gui->setuipanel(17);
  press_neck_break();
  frames(1);
  EXPECT_FALSE(gui->NeckBreakClickTrigger);
  EXPECT_FLOAT_EQ(engine.time().time_scale, 1);
  // The dropped press also takes the interface from panel 17 back to panel 12.
  EXPECT_EQ(gui->currentpanel, 12);
  // Sneaking up on the guard afterwards brings the double, which waits for a press.
  sneak_up_behind(g);
  // Had the dropped press been kept, the double would take it within these two seconds, and the
  // death and the 25 coins would show it.
  run_seconds(2);
  EXPECT_FALSE(g.kill->Death);
  EXPECT_EQ(game::coins::balance(), 0);
}

TEST_F(NeckBreakTest, ADeadGuardsDoublePaysOnceAndLeavesTheNextPressToTheNextGuard) {
  Guard first = guard("First", {0, 0, 10});
  Guard second = guard("Second", {20, 0, 10});
  place_player({0, 0, 0});
  sneak_up_behind(first);
  press_neck_break();
  run_seconds(2.5);
  ASSERT_EQ(game::coins::balance(), 25);
  sneak_up_behind(second);
  ASSERT_TRUE(second.victim->active_self());
  press_neck_break();
  run_seconds(2.5);
  // 25 for each guard. A second payment from the first guard's double would make it 75, and a
  // press it swallowed would leave 25.
  EXPECT_EQ(game::coins::balance(), 50);
  EXPECT_TRUE(second.kill->Death);
}

// Block B's aisle: the player crouches once, locks on by the automatic lock-on and walks
// from one guard's back to the next; each guard brings his double whatever the guard
// before him went through (the neck-break, or the kill cutscene).
class AisleTest : public NeckBreakTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AisleTest, EachGuardInTurnCanBeTakenFromBehindAfterTheOneBefore) {
  const bool first_by_cutscene = GetParam();
  constexpr int kEnemyLayer = 9;
  auto* lock = player->add_component<AutoLockOnClosestEnemy>();
  lock->EnemyLayers = 1 << kEnemyLayer;
  lock->vCamera = camera;
  Guard first = guard("Guard1", {0, 0, 12});
  Guard second = guard("Guard2", {1.8f, 0, 18});
  // Turned 90 degrees about Y he faces +X. The second walk runs along x = 0.2, so the player comes
  // up 1.6 m behind his back at x = 1.8.
  second.root->transform().set_euler_angles({0, 90, 0});
  for (const Guard* g : {&first, &second}) g->root->set_layer(kEnemyLayer);
  controller->isCrouching = true;
  // Walks in steps of 5 cm a frame, about 210 frames, instead of jumping, so the timed lock-on
  // works during the approach as it does in play. The walk ends about 1.5 m behind the first
  // guard.
  for (float z = 0; z <= 10.5f; z += 0.05f) place_player({0, 0, z}, 1);
  if (first_by_cutscene) {
    // The cutscene plays with the guard's body hidden. It is due back after 2.5 s, within the 3 s
    // that run below.
    first.body->set_active(false);
    first.kill->deadbodyActiveTime = 2.5f;
    first.kill->_Randomkill = true;
  } else {
    ASSERT_TRUE(first.victim->active_self());
    press_neck_break();
  }
  run_seconds(3);
  ASSERT_TRUE(first.kill->Death);
  for (float z = 10.5f; z <= 18; z += 0.05f) place_player({0.2f, 0, z}, 1);
  EXPECT_TRUE(controller->isCrouching) << "the player is still as he chose to be";
  ASSERT_TRUE(second.victim->active_self()) << "the second guard's double waits for the press";
  press_neck_break();
  run_seconds(3);
  EXPECT_TRUE(second.kill->Death);
}

// The parameter says whether the first guard dies by cutscene, and the function turns it into the
// ending of the test's name. GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(FirstGuard, AisleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ByCutscene" : "ByNeckBreak";
                         });

TEST_F(NeckBreakTest, ARootWithoutAGuardIsWarnedAboutOnceAndNeverCountedAsAKill) {
  prefs().set_int(game::keys::kCurrentSubLevel, 18);
  GameObject* counter = engine.create_object("KillCounter");
  counter->add_component<LevelDone>()->ParticalShow = engine.create_object("Effect");
  // Built with with_ai false, so empty.ai is null and must not be touched here.
  Guard empty = guard("Empty", {0, 0, 10}, false);
  Guard real = guard("Real", {20, 0, 10});
  frames(5);
  EXPECT_EQ(LevelDone::instance->ChildCountcheck, 0);
  EXPECT_FALSE(empty.kill->Death);
  // Five frames have run and the log holds one warning, so the check does not repeat itself every
  // frame.
  EXPECT_EQ(logged(LogLevel::kWarning, "has no GuardAI"), 1);
  real.kill->DeathByStealthKill();
  // The second call repeats a death already registered; the counter must not move again.
  real.kill->DeathByStealthKill();
  frames(2);
  EXPECT_EQ(LevelDone::instance->ChildCountcheck, 1) << "one guard, one kill";
}

TEST_F(NeckBreakTest, TheCutsceneKillHidesTheBodyAndTheDeathIsCountedOnce) {
  prefs().set_int(game::keys::kCurrentSubLevel, 18);
  GameObject* counter = engine.create_object("KillCounter");
  counter->add_component<LevelDone>()->ParticalShow = engine.create_object("Effect");
  Guard g = guard("Guard", {0, 0, 10});
  place_player({0, 0, 0});
  g.kill->deadbodyActiveTime = 2.5f;
  g.body->set_active(false);
  g.kill->_Randomkill = true;
  frames(3);
  EXPECT_TRUE(g.ai->is_dead());
  EXPECT_TRUE(g.kill->Death);
  // The kill counts within three frames, while the body is still hidden; the 2.5 s delay concerns
  // only its return.
  EXPECT_EQ(LevelDone::instance->ChildCountcheck, 1);
  run_seconds(2.6);
  EXPECT_TRUE(g.body->active_self()) << "the body comes back, dead";
}

TEST_F(NeckBreakTest, AfterTheCutsceneKillTheBodyComesBackLyingAsHeFell) {
  auto states = std::make_shared<AnimatorController>();
  states->name = "FallingGuard";
  for (const char* s : {"Idle", "Death"})
    states->states.push_back({s, {}, 1, WrapMode::kClampForever});
  states->default_state = "Idle";
  // The reference assigned below names its controller by string, so the asset has to be registered
  // under that same name first.
  AssetLibrary::instance().add(AnimatorController::kAssetKind, states);
  Guard g = guard("Guard", {0, 0, 10});
  g.ai->animator = g.body->add_component<Animator>();
  g.ai->animator->controller = AssetRef<AnimatorController>("FallingGuard");
  place_player({0, 0, 0});
  g.kill->deadbodyActiveTime = 2.5f;
  g.body->set_active(false);
  g.kill->_Randomkill = true;
  run_seconds(3);
  ASSERT_TRUE(g.body->active_self());
  // The body and its animator were inactive when he died. Coming back in the default state, Idle,
  // would show a dead guard standing.
  EXPECT_EQ(g.ai->animator->state(), "Death");
}

TEST_F(NeckBreakTest, ADeadGuardsCutsceneZoneOffersNoSecondKill) {
  gui->NeckBreakTimeline = engine.create_object("TakedownButton", &gui->transform());
  gui->NeckBreakTimeline->set_active(false);
  engine.create_object("Cutscenes")->add_component<TimelineManager>();
  Guard g = guard("Guard", {0, 0, 10});
  GameObject* zone = engine.create_object("UnarmedZone", &g.live->transform());
  zone->set_tag("UnArmedsituation");
  // The zone hangs on the live guard 1.2 m behind him, so its centre is at z = 8.8, and its depth
  // of 1.4 covers 8.1 to 9.5.
  zone->transform().set_local_position({0, 1, -1.2f});
  auto* box = zone->add_component<BoxCollider>();
  box->set_size({1.6f, 2, 1.4f});
  box->set_trigger(true);
  zone->add_component<TriggerCheck>();
  place_player({0, 0, 8.8f});
  ASSERT_TRUE(gui->NeckBreakTimeline->active_self()) << "offered behind a living guard";
  g.ai->InstantKill();
  frames(3);
  ASSERT_TRUE(g.kill->Death);
  EXPECT_FALSE(gui->NeckBreakTimeline->active_self()) << "the offer goes with him";
  // Stepping out and in again makes a new trigger entry, which is what raised the offer the first
  // time.
  place_player({0, 0, 0});
  place_player({0, 0, 8.8f});
  EXPECT_FALSE(gui->NeckBreakTimeline->active_self()) << "walking back in offers nothing";
}

TEST_F(NeckBreakTest, TheSwitchForTheVictimAndBackBringsTheLiveGuardBack) {
  Guard g = guard("Guard", {0, 0, 10});
  frames(1);
  auto* wrapper = g.live->get_component<Enemy_controller>();
  // The fixture does not connect the wrapper to the double, so the exchange needs this link set
  // first.
  wrapper->NeckBreakVictm = g.victim;
  wrapper->neckbreak_allowed();
  ASSERT_FALSE(g.live->active_self());
  ASSERT_TRUE(g.victim->active_self());
  wrapper->ResetTheTarget();
  EXPECT_TRUE(g.live->active_self());
  EXPECT_FALSE(g.victim->active_self());
  wrapper->neckbreak_allowed();
  EXPECT_TRUE(g.live->active_self()) << "the exchange works once per guard";
}

TEST_F(NeckBreakTest, APlayerInFrontOfTheDoubleSendsTheLiveGuardBackOnlyBelow95Degrees) {
  struct Case {
    float degrees;
    bool sent_back;
  };
  for (const Case c : {Case{94, true}, Case{96, false}}) {
    SCOPED_TRACE(c.degrees);
    Guard g = guard("Guard" + std::to_string(static_cast<int>(c.degrees)), {0, 0, 10});
    frames(1);
    // Brings the double directly, without crouch, lock or approach, so that the player's angle is
    // the only thing tested.
    g.kill->SwitchEnemys(1);
    const float a = glm::radians(c.degrees);
    // The angle is measured from +Z, the way the guard faces, on a circle of 3 m. At 94 degrees
    // the player is about 0.21 m behind the guard's side line and at 96 degrees about 0.31 m, so a
    // hair's breadth apart on either side of the limit.
    place_player(Vec3(0, 0, 10) + Vec3(std::sin(a), 0, std::cos(a)) * 3.0f, 1);
    frames(1);
    EXPECT_EQ(g.live->active_self(), c.sent_back);
    destroy(g.root);
    frames(1);
  }
}

}  // namespace
}  // namespace gallows::testing
