/*
 * Registers an empty component type, so the registration body lists nothing.
 */
#include "player/player_weapon_manager.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER(PlayerWeaponManager) {}
