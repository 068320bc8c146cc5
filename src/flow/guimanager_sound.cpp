/*
 * Maps Guimanager's sound requests onto the shared effect helpers, naming each sound by a pointer
 * to SoundManager's member.
 */
#include "audio/effect_sounds.h"
#include "flow/guimanager.h"

void Guimanager::play_level_complete_sound() const {
  game::play_effect(&SoundManager::LevelComplete);
}

void Guimanager::play_level_failed_sound() const {
  game::play_effect(&SoundManager::LevelFailed);
}

void Guimanager::stop_alarm_if_playing() const {
  game::stop_if_playing(&SoundManager::AlaramSound);
}
