// libFuzzer harness of the scene loader: each input is a scene file, checked as
// `gallows validate FILE` checks it (read, parsed, every object, component, field,
// reference and prefab instance built where no game code runs). Problems are the expected
// outcome; a crash, a sanitizer report or an exception escaping the loader is a fault. The
// test components give every kind of field (numbers, vectors, colours, enums, references,
// lists, action bindings) and the test prefabs something to instantiate.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/data/scene_loader.h"

namespace {

std::filesystem::path input_file() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("gallows-fuzz-scene-" + std::to_string(getpid()) + ".json");
  return file;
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
  // Each problem is described as validate prints it.
  for (const gallows::LoadProblem& problem :
       gallows::validate_scene_file(input_file(), GALLOWS_TEST_FIXTURES))
    (void)problem.describe();
  return 0;
}
