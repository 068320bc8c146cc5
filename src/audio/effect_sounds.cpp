/*
 * Resolves a SoundManager member pointer to an AudioSource in two steps, current_manager then
 * source_of, each returning null with a warning on failure. The play functions test the mute
 * setting before either step, so a muted game logs no warnings about missing sounds.
 */
#include "audio/effect_sounds.h"

#include "platform/core/engine.h"

namespace game {
namespace {

SoundManager* current_manager(SoundManager::SourceField source) {
  SoundManager* manager = SoundManager::instance.get();
  if (!manager)
    gallows::log::warn("no SoundManager in scene '{}'; {} is not played",
                       gallows::engine().scenes().active_scene_name(),
                       SoundManager::name_of(source));
  return manager;
}

gallows::AudioSource* source_of(SoundManager& manager, SoundManager::SourceField source) {
  gallows::AudioSource* audio = (manager.*source).get();
  if (!audio)
    gallows::log::warn("SoundManager on '{}': {} is not set", manager.game_object().path(),
                       SoundManager::name_of(source));
  return audio;
}

}  // namespace

bool effects_on() {
  return gallows::prefs().get_int("SoundOff") == 0;
}

// Tests muting itself because callers can come here directly with their own manager.
bool play_effect_of(SoundManager& manager, SoundManager::SourceField source, bool once) {
  if (!effects_on()) return false;
  gallows::AudioSource* audio = source_of(manager, source);
  // With `once`, a source still sounding is left to finish rather than restarted.
  if (!audio || (once && audio->is_playing())) return false;
  audio->Play();
  return true;
}

bool play_effect(SoundManager::SourceField source) {
  if (!effects_on()) return false;
  SoundManager* manager = current_manager(source);
  return manager && play_effect_of(*manager, source);
}

bool play_effect_once(SoundManager::SourceField source) {
  if (!effects_on()) return false;
  SoundManager* manager = current_manager(source);
  return manager && play_effect_of(*manager, source, true);
}

bool play_own_sound(const gallows::Component& on) {
  if (!effects_on()) return false;
  gallows::AudioSource* audio = on.game_object().get_component<gallows::AudioSource>();
  // An inactive or disabled source is skipped without a warning, unlike the manager's sources.
  if (!audio || !audio->is_active_and_enabled()) return false;
  audio->Play();
  return true;
}

bool stop_if_playing(SoundManager::SourceField source) {
  SoundManager* manager = current_manager(source);
  if (!manager) return false;
  // Source lookup here ignores muting, so its warnings can appear while muted.
  gallows::AudioSource* audio = source_of(*manager, source);
  if (!audio || !audio->is_playing()) return false;
  audio->Stop();
  return true;
}

}  // namespace game
