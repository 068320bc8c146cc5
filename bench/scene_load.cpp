// Loading "GamePlay1" (the intro and all ten days, with their places) headless: reading
// and checking the file, creating every object and running the first awake, enable and
// start passes. The budget is 200 ms in the release build.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

void BM_LoadGamePlay1(benchmark::State& state) {
  gallows::log::set_console(false);
  for (auto _ : state) {
    gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
    if (!engine.scenes().load("GamePlay1")) {
      state.SkipWithError("no scene GamePlay1");
      return;
    }
    engine.frame(1.0f / 60.0f);
  }
}

BENCHMARK(BM_LoadGamePlay1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
