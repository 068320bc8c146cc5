// Drawing time of whole frames at 1280x720 with Mesa's software GL (offscreen, the same
// drawing code as the window): the main menu and the first level. The budget is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/front/offscreen/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The library may call this several times while it settles on an iteration count, and each call
// builds its own engine and renderer before the timed loop.
void draw_scene(benchmark::State& state, const std::string& scene) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  auto renderer =
      gallows::front::OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
  // SkipWithError only marks the run as failed, so the return is what keeps the null renderer from
  // being used below.
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  gallows::front::set_screen_size(engine, kWidth, kHeight);
  if (!engine.scenes().load(scene)) {
    state.SkipWithError(("no scene " + scene).c_str());
    return;
  }
  // Starts, opening animations, glyphs baked.
  for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
  // One untimed draw keeps first-draw costs out of the loop.
  renderer->draw(engine, kWidth, kHeight);
  // Each iteration times the engine's step as well as the draw.
  for (auto _ : state) {
    engine.frame(1.0f / 60.0f);
    renderer->draw(engine, kWidth, kHeight);
  }
  // These counts describe the last draw only, not an average over the run.
  const auto& stats = renderer->last_stats();
  state.counters["cameras"] = stats.world.cameras;
  state.counters["meshes"] = stats.world.meshes;
  state.counters["flat_items"] = stats.world.flat_items;
}

void BM_MainMenuFrame(benchmark::State& state) {
  draw_scene(state, "MainMenu");
}
void BM_Day1Frame(benchmark::State& state) {
  draw_scene(state, "GamePlay1");
}

// Wall time is used because software GL can rasterise on worker threads, which the main thread's
// CPU time would miss.
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Day1Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
// With no scene loaded and no engine step in the loop, this gives the base cost of a draw.
void BM_EmptyFrame(benchmark::State& state) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  auto renderer =
      gallows::front::OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
  for (auto _ : state) renderer->draw(engine, kWidth, kHeight);
}
// Registration happens during static initialisation, so it takes effect even below BENCHMARK_MAIN.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
