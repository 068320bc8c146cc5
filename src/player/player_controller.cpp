/*
 * Starts the stealth attack animations and offers them, with a few small switches, as named
 * actions. update polls the HUD's neck-break trigger and uses Player_hit as a latch: start arms
 * it, the attack disarms it, and it then stays off until the field is set from outside. The
 * attacks share attack(), which prefers the character controller and otherwise drives the engine's
 * time scale and Anim directly.
 */
#include "player/player_controller.h"

#include "audio/sound_manager.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/third_person_controller.h"
#include "progress/keys.h"

namespace {
// The stealth attacks blend over one whole length of the state they leave, at half speed.
constexpr float kAttackBlend = 1.0f;
constexpr float kAttackTimeScale = 0.5f;
}  // namespace

GALLOWS_REGISTER(player_controller) {
  type.field("Anim", &player_controller::Anim)
      .field("Player_hit", &player_controller::Player_hit)
      .field("ProtectionPanel", &player_controller::ProtectionPanel)
      .field("isHolding", &player_controller::isHolding)
      .action("Knife_Attack_0", &player_controller::Knife_Attack_0)
      .action("Knife_Attack_1", &player_controller::Knife_Attack_1)
      .action("Hands_neck_Attack", &player_controller::Hands_neck_Attack)
      .action("HoldState", &player_controller::HoldState)
      .action("Fnc_ProtectionPanel", &player_controller::Fnc_ProtectionPanel)
      .action("NeckBreakSound", &player_controller::NeckBreakSound);
}

// Replaces whatever the scene data put in Anim with the Animator found on this object.
void player_controller::start() {
  Player_hit = true;
  Anim = get_component<gallows::Animator>();
}

void player_controller::update() {
  Guimanager* gui = Guimanager::instance.get();
  if (gui && gui->NeckBreakClickTrigger && Player_hit) {
    Knife_Attack_0();
    // Without this, a trigger that stays set for several frames would restart the attack on each
    // of them.
    Player_hit = false;
  }
}

void player_controller::attack(const char* state) {
  // Through the character when there is one, so it stands still while the attack plays.
  if (auto* character = get_component<gallows::ThirdPersonController>()) {
    character->play_attack(state, kAttackBlend, kAttackTimeScale);
    return;
  }
  // There is no character to hand the time scale to on this route, so it is set on the engine;
  // Anim must be present.
  gallows::engine().set_time_scale(kAttackTimeScale);
  Anim->CrossFade(state, kAttackBlend);
}

void player_controller::Knife_Attack_0() {
  attack("Ex_P_B_1");
}

void player_controller::Knife_Attack_1() {
  attack("Back_stab_neck_01");
}

void player_controller::Hands_neck_Attack() {
  attack("Back_neck_Break_01_001");
}

// Zero means holding: HoldState(0) sets the flag, any other number clears it.
void player_controller::HoldState(int i) {
  isHolding = i == 0;
}

// Here 1 switches the panel on and any other number switches it off, unlike HoldState, where 0 is
// the setting value.
void player_controller::Fnc_ProtectionPanel(int a) {
  ProtectionPanel->set_active(a == 1);
}

void player_controller::NeckBreakSound() {
  // Checked before the manager is looked up, so with sounds off a scene without one logs no
  // warning.
  if (gallows::prefs().get_int(game::keys::kSoundOff) != 0) return;
  SoundManager* sounds = SoundManager::instance.get();
  if (!sounds) {
    gallows::log::warn("NeckBreakSound on '{}': there is no SoundManager in this scene",
                       game_object().path());
    return;
  }
  sounds->neckBreakSoundPlay();
}
