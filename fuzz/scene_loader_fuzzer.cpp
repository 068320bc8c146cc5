// libFuzzer harness of the scene loader: each input is a scene file, checked as
// `gallows validate FILE` checks it (read, parsed, every object, component, field,
// reference and prefab instance built where no game code runs). Problems are the expected
// outcome; a crash, a sanitizer report or an exception escaping the loader is a fault. The
// test components give every kind of field (numbers, vectors, colours, enums, references,
// lists, action bindings) and the test prefabs something to instantiate.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "platform/data/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each problem is described as validate prints it.
  for (const gallows::LoadProblem& problem : gallows::validate_scene_file(
           gallows::fuzz::write_input("scene", data, size), GALLOWS_TEST_FIXTURES))
    (void)problem.describe();
  return 0;
}
