// libFuzzer harness of the scenario reader: each input is a scenario file, read and run as
// `gallows --scenario FILE` reads and runs it, with the runner's own steps (the demo
// components give the scenes something to select). A bad scenario is an expected outcome;
// a crash, a sanitizer report or any other exception escaping the runner is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/automation/scenario_runner.h"
#include "app/automation/scenario_steps.h"
#include "fuzz_input.h"

namespace {

// What the command line prints of a run: the document, with any bytes a name may hold.
size_t printed_size(const gallows::Value& document) {
  return document.dump(2, ' ', false, gallows::Value::error_handler_t::replace).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path input = gallows::fuzz::write_input("scenario", data, size);
  gallows::ScenarioOptions options;
  options.assets_dir = std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
  // Long enough for every step to do its work, short enough for thousands of runs.
  options.max_frames = 240;
  try {
    const gallows::Value scenario = gallows::read_scenario_file(input);
    printed_size(gallows::run_scenario(scenario, options));
  } catch (const gallows::ScenarioStop& stop) {
    if (const gallows::Value* output = stop.output_so_far()) printed_size(*output);
  }
  return 0;
}
