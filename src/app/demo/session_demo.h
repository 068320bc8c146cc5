#pragma once

#include "app/demo/narrated_demo.h"

namespace gallows {

// Plays a short real session of the game without a window and narrates it: the menu,
// the level selection, a level, completing it, next, and back to the selection, with the
// coins and unlock keys as they change. It keeps its progress in memory, so the player's
// own settings store is never touched. Returns 0, or 1 when the session cannot go on.
int run_session_demo(const DemoOptions& options);

}  // namespace gallows
