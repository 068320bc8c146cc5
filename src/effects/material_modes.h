#pragma once

#include "platform/render/material.h"

// The two rendering modes of the standard lit material that the character effects switch
// between, and the per-frame fade of its main colour.
namespace game::effects {

void set_opaque_mode(gallows::Material& material);
void set_fade_mode(gallows::Material& material);
// Lowers the main colour's alpha by `step` while it is 0 or more (so it settles one step
// below 0).
void fade_step(gallows::Material& material, float step);

}  // namespace game::effects
