/*
 * Exposes PlaySound as a scene action and hands the component itself to play_own_sound.
 */
#include "audio/own_sound.h"

#include "audio/effect_sounds.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(OwnSound) {
  type.action("PlaySound", &OwnSound::PlaySound);
}

void OwnSound::PlaySound() {
  game::play_own_sound(*this);
}
