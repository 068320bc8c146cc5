#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace gallows {
class Engine;
}

namespace gallows::front {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

// "1280x720": two whole numbers from 16 to 8192 joined by an 'x'; nullopt otherwise.
std::optional<ScreenSize> parse_screen_size(std::string_view text);

// What the window front end and the screenshot command are run with.
struct FrontOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;
  std::optional<uint64_t> seed;
  std::filesystem::path screenshot;  // --screenshot FILE.png: one offscreen frame, no window
  std::filesystem::path scenario;    // run before the screenshot
  std::optional<ScreenSize> size;    // --size WxH: the window's or the screenshot's size
  bool show_frame_time = false;      // --frame-time: the readout from the first frame on
  std::filesystem::path audio_out;   // --audio-out FILE.wav: what the mixer plays
  // Called once the engine exists, before the first scene opens (device settings such as
  // --offline).
  std::function<void(Engine&)> prepare;
};

// Adds --screenshot, --size and --frame-time to the command line. The assets, data
// directory, seed and scenario come from the runner's own options.
void add_front_options(CLI::App& app, FrontOptions& options);

}  // namespace gallows::front
