#pragma once

#include "audio/sound_manager.h"

// How gameplay code plays the scene's sound effects: through the current scene's
// SoundManager, and only while effects are on ("SoundOff" is 0, read at the moment of the
// play). A scene without a sound manager, or a source left unset, skips the sound with a
// warning; the caller's operation goes on.
//
//   game::play_effect(&SoundManager::puzzelcomplete);
//   game::play_effect_once(&SoundManager::puzzelfailed);
//   game::stop_if_playing(&SoundManager::AlaramSound);
namespace game {

// Whether effects may be heard now: "SoundOff" is 0.
bool effects_on();

// Plays the source (from its start) unless effects are muted. Returns whether it played.
bool play_effect(SoundManager::SourceField source);
// The same, and also skipped while that source is already playing.
bool play_effect_once(SoundManager::SourceField source);
// Stops the source if it is playing, whatever "SoundOff" holds. Returns whether it stopped.
bool stop_if_playing(SoundManager::SourceField source);

// play_effect on a given manager rather than the scene's current one.
bool play_effect_of(SoundManager& manager, SoundManager::SourceField source, bool once = false);

// Plays the sound an object carries itself (its AudioSource: a door's, a guard's), unless
// effects are muted. An object without one is simply silent. Returns whether it played.
bool play_own_sound(const gallows::Component& on);

}  // namespace game
