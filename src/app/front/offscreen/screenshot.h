#pragma once

#include <filesystem>

#include "app/front/front_options.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

// Draws the engine's current frame offscreen at its screen size and writes it as a PNG.
// False, with an error line, when it cannot be drawn or written.
bool take_screenshot(Engine& engine, const std::filesystem::path& file);

// `gallows --screenshot FILE.png [--scenario FILE] [--size WxH]`: runs the scenario (or
// the first scene of the build list for half a second) headless at the fixed frame time,
// then draws one frame. Returns the process status: 0, 1 when the frame cannot be made,
// 2 for a faulty scenario.
int run_screenshot(const FrontOptions& options);

}  // namespace gallows::front
