#pragma once

#include "platform/core/component.h"

// Present on the player in the scenes; it has no fields and does nothing.
class PlayerWeaponManager : public gallows::Component {};
