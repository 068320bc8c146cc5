#pragma once

#include <functional>

#include "app/front/front_options.h"

namespace gallows::front {

// Process statuses of the front end.
inline constexpr int kFrontFailed = 1;

// The play command: opens the game's window and runs the game from the first scene of the
// build list until the window closes or the game quits. Without a display it says so on
// standard error and runs `headless` instead (the narrated demo), returning its status.
int run_play(const FrontOptions& options, const std::function<int()>& headless);

// The window alone: 0 when the window closes or the game quits, kFrontFailed when it
// cannot open or draw (the reason is logged).
int run_window(const FrontOptions& options);

}  // namespace gallows::front
