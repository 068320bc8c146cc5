// libFuzzer harness of the scenario reader: each input is a scenario file, read and run as
// `gallows --scenario FILE` reads and runs it, with the runner's own steps (the demo
// components give the scenes something to select). A bad scenario is an expected outcome;
// a crash, a sanitizer report or any other exception escaping the runner is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/automation/scenario_runner.h"
#include "app/automation/scenario_steps.h"
#include "platform/core/log.h"

namespace {

std::filesystem::path input_file() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("gallows-fuzz-scenario-" + std::to_string(getpid()) + ".json");
  return file;
}

// What the command line prints of a run: the document, with any bytes a name may hold.
size_t printed_size(const gallows::Value& document) {
  return document.dump(2, ' ', false, gallows::Value::error_handler_t::replace).size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gallows::log::set_console(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(input_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  gallows::ScenarioOptions options;
  options.assets_dir = std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
  // Long enough for every step to do its work, short enough for thousands of runs.
  options.max_frames = 240;
  try {
    const gallows::Value scenario = gallows::read_scenario_file(input_file());
    printed_size(gallows::run_scenario(scenario, options));
  } catch (const gallows::ScenarioStop& stop) {
    if (const gallows::Value* output = stop.output_so_far()) printed_size(*output);
  }
  return 0;
}
