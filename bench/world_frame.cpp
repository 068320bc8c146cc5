// Drawing time of the intro's (day 0) and the days' places at 1280x720 with Mesa's software
// GL (offscreen, the same drawing code as the window), with the sun's shadows (high) and
// without (low), seen from the game's camera behind the agent at the day's first spawn point
// (view 0) or from where each day's screenshot stands (view 1, the game's camera switched
// off), which sees more of the place. The densest place is cell block A (day 3).
// Budgets: 16.7 ms high, 8 ms low. Counters: draw calls and triangles of the cameras'
// passes, and the shadow pass's draw calls. The CPU column is the whole process's (Mesa's
// rasteriser threads too): on a machine shared with other work it is the steadier figure,
// and the frame takes no longer than it on a quiet one, however many threads Mesa uses
// (LP_NUM_THREADS; without it, one per core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/front/offscreen/offscreen_renderer.h"
#include "app/front/render/render_quality.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/packages/character/third_person_camera.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct View {
  gallows::Vec3 position, angles;
};

// As in scripts/make_screenshots.py.
const std::map<int, View> kViews = {
    {0, {{9, 3.2f, -16}, {6, -28, 0}}},  {1, {{-2, 4.5f, 6}, {16, 12, 0}}},
    {2, {{-3, 4.0f, 8}, {14, 12, 0}}},   {3, {{0, 2.2f, 0}, {8, 0, 0}}},
    {4, {{-4, 4.0f, 2}, {18, 15, 0}}},   {5, {{-7, 4.0f, 1}, {20, 20, 0}}},
    {6, {{60, 2.4f, 54}, {10, 180, 0}}}, {7, {{-8, 9, -2}, {20, 28, 0}}},
    {8, {{27, 3.2f, 6}, {12, 10, 0}}},   {9, {{28, 3.2f, 4}, {8, 8, 0}}},
    {10, {{25, 4.5f, 14}, {10, 22, 0}}},
};

void draw_day(benchmark::State& state) {
  const int day = static_cast<int>(state.range(0));
  const bool high = state.range(1) != 0;
  const bool overview = state.range(2) != 0;
  gallows::log::set_console(false);
  gallows::front::set_render_quality(high ? gallows::front::RenderQuality::kHigh
                                          : gallows::front::RenderQuality::kLow);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  engine.prefs().set_int("CurrentLevel", day);
  engine.prefs().set_int("CurrentSubLevel", std::max(0, 3 * day - 2));
  auto renderer =
      gallows::front::OffscreenRenderer::create(GALLOWS_SOURCE_DIR "/assets", kWidth, kHeight);
  gallows::front::set_render_quality(gallows::front::RenderQuality::kHigh);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  gallows::front::set_screen_size(engine, kWidth, kHeight);
  if (!engine.scenes().load("GamePlay1")) {
    state.SkipWithError("no scene GamePlay1");
    return;
  }
  for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60.0f);
  gallows::GameObject* camera = engine.find("Main Camera");
  if (camera && overview) {
    if (auto* follow = camera->get_component<gallows::ThirdPersonCamera>())
      follow->set_enabled(false);
    const View& view = kViews.at(day);
    camera->transform().set_position(view.position);
    camera->transform().set_euler_angles(view.angles);
  }
  // Starts, glyphs baked, the static batches merged.
  for (int i = 0; i < 3; ++i) {
    engine.frame(1.0f / 60.0f);
    renderer->draw(engine, kWidth, kHeight);
  }
  for (auto _ : state) {
    engine.frame(1.0f / 60.0f);
    renderer->draw(engine, kWidth, kHeight);
  }
  const auto& stats = renderer->last_stats().world;
  state.counters["draw_calls"] = stats.draw_calls;
  state.counters["shadow_draws"] = stats.shadow_draw_calls;
  state.counters["triangles"] = stats.triangles;
  state.counters["lamps"] = stats.lamps;
  state.counters["own_meshes"] = stats.meshes;
  state.counters["cameras"] = stats.cameras;
}

BENCHMARK(draw_day)
    ->ArgNames({"day", "shadows", "view"})
    ->ArgsProduct({{3, 6, 1, 0, 2, 4, 5, 7, 8, 9, 10}, {1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
