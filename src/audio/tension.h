#pragma once

// Whether the level is tense for the music: a guard is chasing the player (or hitting
// him). Guards report the moment they start the chase through GuardAI's hook; the list
// lets go of each one as soon as it stops chasing, dies, is switched off or is gone with
// its scene, so nothing has to walk the scene to find them.
namespace game::tension {

bool guards_chasing();

}  // namespace game::tension
