/*
 * Exposes CameraSoundPlay to scene data as an action and routes it through play_effect.
 */
#include "audio/camera_sound.h"

#include "audio/effect_sounds.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(CameraSound) {
  type.action("CameraSoundPlay", &CameraSound::CameraSoundPlay);
}

void CameraSound::CameraSoundPlay() {
  game::play_effect(&SoundManager::CameraSound);
}
