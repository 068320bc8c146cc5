#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace gallows {

struct DemoOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;
  std::optional<uint64_t> seed;
};

// Runs a short session of the demo scene without a window and narrates it through the
// log. Returns the process status: 0, or 1 when the demo scene cannot be opened.
int run_narrated_demo(const DemoOptions& options);

}  // namespace gallows
