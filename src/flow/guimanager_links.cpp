/*
 * Passes the HUD's requests on to the level manager, the mission manager and the player's
 * components. Each call looks its target up again, so no pointer is kept here from one scene to
 * the next.
 */
#include "flow/guimanager_links.h"

#include "audio/effect_sounds.h"
#include "flow/level_manger.h"
#include "flow/sub_level_mission_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/character/player_input.h"
#include "progress/keys.h"

// The player's controller arrives with the player's own components.
#if __has_include("player/player_controller.h")
#include "player/player_controller.h"
// Defined only when the header is found at build time, so this code also builds without the
// player's components.
#define GALLOWS_HAS_PLAYER_CONTROLLER 1
#endif

namespace game::hud {
namespace {

// The caller's name only serves the warning, so the log shows which HUD action found no manager.
Level_Manger* level_manager(const char* caller) {
  Level_Manger* manager = Level_Manger::instance.get();
  if (!manager) gallows::log::warn("{}: there is no Level_Manger in this scene", caller);
  return manager;
}

}  // namespace

void restore_time_after_time_out() {
  Level_Manger* manager = level_manager("BribeGuard");
  if (!manager || manager->current_level_time > 0) return;
  // Level 3 reads entry 2; level 0 gives -1, which the range check below turns away with clock and
  // alarm unchanged.
  const int entry = gallows::prefs().get_int(keys::kCurrentLevel) - 1;
  if (entry < 0 || entry >= manager->Level_Time.size()) {
    gallows::log::error("BribeGuard: Level_Time of '{}' has no entry {} to restart the clock from",
                        manager->game_object().path(), entry);
    return;
  }
  // The halving comes before the cast, so an entry of 75 gives 37, not 37.5.
  manager->Total_level_time = static_cast<float>(manager->Level_Time[entry] / 2);
  manager->current_level_time = manager->Total_level_time;
  stop_if_playing(&SoundManager::AlaramSound);
}

gallows::Transform* mission_spawn_point(int slot) {
  SubLevelMissionManager* missions = SubLevelMissionManager::instance.get();
  // Unlike the level manager calls, this one logs nothing; the caller has to check for nullptr.
  if (!missions || slot < 0 || slot >= missions->PlayerSpawnPoint.size()) return nullptr;
  return missions->PlayerSpawnPoint[slot].get();
}

void open_puzzle() {
  if (Level_Manger* manager = level_manager("Puzzel_Start")) {
    manager->start_puzzle = true;
    // A failure left from an earlier try must not count against the puzzle now opening.
    manager->PuzzelFailed = false;
  }
}

void try_puzzle_again() {
  if (Level_Manger* manager = level_manager("TryAgainPuzzle")) manager->TryAgain();
}

void leave_puzzle() {
  if (Level_Manger* manager = level_manager("QuitPuzzle")) manager->ExitPuzzle();
}

void arm_knife_attack(gallows::GameObject& player) {
#ifdef GALLOWS_HAS_PLAYER_CONTROLLER
  if (auto* controller = player.get_component<player_controller>()) {
    controller->Player_hit = true;
    return;
  }
  gallows::log::warn("BreakTheNeck: the player '{}' has no player_controller", player.path());
#else
  gallows::log::warn(
      "BreakTheNeck: this build has no player_controller; the knife attack "
      "of '{}' is not armed",
      player.path());
#endif
}

void set_player_move(gallows::GameObject& player, float value) {
  if (auto* input = player.get_component<gallows::PlayerInput>()) {
    // Stored as given, without clamping. Guimanager::hold_the_player resets the same field to 0
    // when a busted agent is held and again when he is released.
    input->PlayerMOve = value;
    return;
  }
  gallows::log::warn("Playermove: the player '{}' has no input component to take {}", player.path(),
                     value);
}

}  // namespace game::hud
