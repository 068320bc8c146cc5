#pragma once

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

// What the HUD asks of the scene's other managers and of the player's components. Each
// call finds its counterpart through that component's `instance` or on the player; a
// scene (or a build) without it logs a warning naming the caller and the call does nothing.
namespace game::hud {

// The level clock after a bribe: when the time had run out, the level manager's clock
// restarts at half of the time-table entry of the level before the current one (rounded
// toward zero) and the alarm stops.
void restore_time_after_time_out();

// Where the current mission puts the player at its start; nullptr when the scene has no
// mission manager or no spawn point for that slot.
gallows::Transform* mission_spawn_point(int slot);

// The door puzzles, on the level manager.
void open_puzzle();
void try_puzzle_again();
void leave_puzzle();

// The player's knife attack is armed for the next press of the neck-break button.
void arm_knife_attack(gallows::GameObject& player);
// The forward movement the HUD's movement buttons give the player's input.
void set_player_move(gallows::GameObject& player, float value);

}  // namespace game::hud
