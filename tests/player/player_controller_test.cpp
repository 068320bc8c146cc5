/*
 * Checks the player's attacks, hold state, protection panel and neck-break sound on a level built
 * by the flow fixture. SetUp registers a small animator controller by name and gives it to the
 * player's Animator, so a test can trigger an attack and read back the state it led to. The
 * attacks also halve the engine's time scale, which stays halved until something else sets it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/sound_manager.h"
#include "flow/flow_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/data/assets.h"
#include "player/player_controller.h"
#include "progress/keys.h"

namespace gallows::testing {
namespace {

class PlayerControllerTest : public FlowTest {
 protected:
  void SetUp() override {
    auto states = std::make_shared<AnimatorController>();
    states->name = "KnifeStates";
    // The names have to equal those the attacks ask for, because the tests compare them with
    // animator->state().
    for (const char* s : {"Idle", "Ex_P_B_1", "Back_stab_neck_01", "Back_neck_Break_01_001"})
      states->states.push_back({s, {}, 1, WrapMode::kClampForever});
    states->default_state = "Idle";
    AssetLibrary::instance().add(AnimatorController::kAssetKind, states);
    engine.prefs().set_int(game::keys::kCurrentLevel, 1);  // day 1: the player is on
    build_level(1);
    animator = player->add_component<Animator>();
    animator->controller = AssetRef<AnimatorController>("KnifeStates");
    // Added after the Animator and followed by a frame: Anim is not assigned here, but the first
    // test expects it to be that Animator.
    controller = player->add_component<player_controller>();
    frames(1);
  }

  Animator* animator = nullptr;
  player_controller* controller = nullptr;
};

TEST_F(PlayerControllerTest, EachPressOfTheNeckBreakButtonPlaysTheKnifeAttackOnce) {
  EXPECT_TRUE(controller->Player_hit);
  EXPECT_EQ(controller->Anim.get(), animator);
  gui->BreakTheNeck();
  frames(1);
  EXPECT_EQ(animator->state(), "Ex_P_B_1");
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0.5f);
  EXPECT_FALSE(controller->Player_hit);
  // Back to Idle by hand. Were the press still pending, one of the next three frames would start
  // the attack again.
  animator->Play("Idle");
  frames(3);
  EXPECT_EQ(animator->state(), "Idle") << "no second attack without a second press";
  gui->BreakTheNeck();
  frames(1);
  EXPECT_EQ(animator->state(), "Ex_P_B_1");
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0.5f) << "the kill restores the speed, not this";
}

TEST_F(PlayerControllerTest, TheOtherAttacksFadeToTheirStatesAtHalfSpeed) {
  // Plain functions rather than member pointers: GCC 12's undefined-behaviour checker
  // misreads calls through member pointers in a loop over a table.
  const struct {
    void (*attack)(player_controller&);
    const char* state;
  } cases[] = {{[](player_controller& p) { p.Knife_Attack_1(); }, "Back_stab_neck_01"},
               {[](player_controller& p) { p.Hands_neck_Attack(); }, "Back_neck_Break_01_001"}};
  for (const auto& c : cases) {
    // Without this reset the second row would find the speed already halved by the first and prove
    // nothing.
    engine.set_time_scale(1);
    c.attack(*controller);
    EXPECT_EQ(animator->state(), c.state);
    EXPECT_FLOAT_EQ(engine.time().time_scale, 0.5f);
  }
}

TEST_F(PlayerControllerTest, HoldStateAndTheProtectionPanel) {
  // The argument reads the opposite way to a bool: 0 begins the hold and 1 ends it.
  controller->HoldState(0);
  EXPECT_TRUE(controller->isHolding);
  controller->HoldState(1);
  EXPECT_FALSE(controller->isHolding);
  GameObject* panel = engine.create_object("Protection");
  controller->ProtectionPanel = panel;
  // A new object starts active, so hiding comes first and the later call has something to show.
  controller->Fnc_ProtectionPanel(2);
  EXPECT_FALSE(panel->active_self());
  controller->Fnc_ProtectionPanel(1);
  EXPECT_TRUE(panel->active_self());
}

TEST_F(PlayerControllerTest, TheNeckBreakSoundKeepsQuietWhileSoundsAreOff) {
  ASSERT_NE(sound, nullptr);
  auto* crack = engine.create_object("NeckBreak")->add_component<AudioSource>();
  // With this off, only NeckBreakSound can set the source playing.
  crack->play_on_awake = false;
  crack->clip = AssetRef<AudioClip>("FlowTestTone");  // the flow fixture's tone
  sound->neckBreak = crack;
  engine.prefs().set_int(game::keys::kSoundOff, 1);
  controller->NeckBreakSound();
  EXPECT_FALSE(crack->is_playing());
  engine.prefs().set_int(game::keys::kSoundOff, 0);
  controller->NeckBreakSound();
  EXPECT_TRUE(crack->is_playing());
}

}  // namespace
}  // namespace gallows::testing
