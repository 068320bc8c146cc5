#pragma once

#include <SDL.h>

namespace gallows::front {

// The events a phone game answers beyond input: losing and regaining focus, going to the
// background and back, and the back key (Escape on a desk, SDLK_AC_BACK on a phone).
// Hands them to the game (see flow/interruptions.h); returns whether the event was one.
// The scenario runner sends the same events through its "focus" and "back" steps.
bool handle_phone_event(const SDL_Event& event);

}  // namespace gallows::front
