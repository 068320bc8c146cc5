/*
 * Builds the level that the stealth tests share: the ground, a player with a controller, the
 * third-person camera and two hidden buttons. guard() then assembles guards on demand, and
 * place_player() moves the player and runs frames so that physics and scripts react. The static
 * flags in Pattren_match outlive a test, so they are reset here and the busted flag again on the
 * way out.
 */
#pragma once

#include <string>

#include "flow/flow_fixture.h"
#include "flow/outcome_triggers.h"
#include "platform/packages/character/guard_ai.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/primitive_colliders.h"
#include "progress/pattren_match.h"
#include "stealth/enemy_controller.h"
#include "stealth/neckbreak_vivtm.h"
#include "stealth/new_neck_break_script.h"

namespace gallows::testing {

// A level with the HUD's stealth buttons, a player who can crouch and a third-person
// camera, and guards built as the Guard prefab lays them out.
class StealthTest : public FlowTest {
 protected:
  // Handles to one guard's parts, which the engine owns; once the root is removed they must not be
  // used. live and victim are siblings under root, so one can replace the other, while body hangs
  // under live and disappears with it. ai is null for a guard built without one.
  struct Guard {
    GameObject* root;
    GameObject* live;
    GameObject* body;
    GameObject* victim;
    GuardAI* ai;
    NewNeckBreakScript* kill;
    Neckbreak_vivtm* vivtm;
  };

  StealthTest() {
    // The progress values go in before build_level(), so the level is built for them.
    prefs().set_int("CurrentLevel", 2);  // a day, not the intro (which puts the player away)
    prefs().set_int("CurrentSubLevel", 4);
    build_level();
    gui->Lookonbutton = engine.create_object("LockOnButton", &gui->transform());
    gui->Lookonbutton->set_active(false);
    gui->NeckBreak_button = engine.create_object("NeckBreakButton", &gui->transform());
    gui->NeckBreak_button->set_active(false);
    GameObject* ground = engine.create_object("Ground");
    // One metre thick and centred at -0.5, its top lies at y = 0. It reaches 200 m each way, so a
    // player parked at 100 still has ground under him.
    ground->transform().set_position({0, -0.5f, 0});
    ground->add_component<BoxCollider>()->set_size({400, 1, 400});
    player->add_component<CharacterController>();
    controller = player->add_component<ThirdPersonController>();
    camera = engine.find_with_tag("MainCamera")->add_component<ThirdPersonCamera>();
    Pattren_match::B_Busted = false;
    Pattren_match::GuradHintTriggers = 0;
  }
  ~StealthTest() override { Pattren_match::B_Busted = false; }

  Guard guard(const std::string& name, const Vec3& position, bool with_ai = true) {
    Guard g{};
    g.root = engine.create_object(name);
    // Kept inactive until the whole tree and its links are in place, so no component becomes
    // active on a half-built guard.
    g.root->set_active(false);
    g.root->set_tag("Enemy");
    g.root->transform().set_position(position);
    g.kill = g.root->add_component<NewNeckBreakScript>();
    g.root->add_component<CapsuleCollider>();
    g.live = engine.create_object("LiveGuard", &g.root->transform());
    if (with_ai) {
      g.ai = g.live->add_component<GuardAI>();
      // The AI sits on the live child but moves the root, so the double travels along and stands
      // in the right place when it takes over.
      g.ai->walker = g.root;
      g.live->add_component<Enemy_controller>();
    }
    g.body = engine.create_object("Body", &g.live->transform());
    g.victim = engine.create_object("VictimDouble", &g.root->transform());
    g.victim->add_component<Animator>();
    g.vivtm = g.victim->add_component<Neckbreak_vivtm>();
    // The double needs to know the live guard it stands in for.
    g.vivtm->orignal = g.live;
    g.root->set_active(true);
    return g;
  }

  // Puts the player at `position`, facing +Z, and lets the physics see it.
  void place_player(const Vec3& position, int settle_frames = 2) {
    player->transform().set_position(position);
    frames(settle_frames);
  }

  ThirdPersonController* controller = nullptr;
  ThirdPersonCamera* camera = nullptr;
};

}  // namespace gallows::testing
