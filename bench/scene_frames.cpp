// Steady frames of the game's own scenes, headless: the main menu, "GamePlay1" on the intro
// and on each mission of day 1, and the tutorial. For each, the cost of one frame (game
// logic, physics and UI, everything the engine runs) and the heap allocations it makes,
// which should be none once the scene has settled.
//
// Every allocation of the program goes through the counting operator new below. Run with
// GALLOWS_TRACE_ALLOCATIONS=1 to print a backtrace of each allocation a measured frame
// makes (addresses; pipe through addr2line -Cfpe bench_scene_frames to read them).
#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>
#include "counted_allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;
bool g_trace = false;      // print a backtrace for each counted allocation
bool g_measuring = false;  // inside a measured frame
thread_local bool g_in_trace = false;

struct SceneCase {
  const char* scene;
  std::vector<std::pair<const char*, int>> prefs;
  // Called before every measured frame, with its number (a player's hand on the stick).
  void (*play)(gallows::Engine& engine, long frame) = nullptr;
};

// What a player who has finished the tutorial sees: the menu, the intro, day 1's missions.
const std::vector<std::pair<const char*, int>> kPlayed = {
    {"TutorialDone", 1}, {"unlockLevel", 1}, {"unlockSubLevel", 2}, {"TotalCoin", 0}};

std::vector<std::pair<const char*, int>> with_level(int level, int sub_level) {
  auto prefs = kPlayed;
  prefs.emplace_back("CurrentLevel", level);
  prefs.emplace_back("CurrentSubLevel", sub_level);
  return prefs;
}

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the opening sequences, fades and first objective lines to be over.
constexpr int kSettleFrames = 240;

void run_scene(benchmark::State& state, const SceneCase& scene_case) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  for (const auto& [key, value] : scene_case.prefs) engine.prefs().set_int(key, value);
  if (!engine.scenes().load(scene_case.scene)) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);

  long allocations = 0;
  long frames = 0;
  long frames_allocating = 0;
  for (auto _ : state) {
    if (scene_case.play) {
      state.PauseTiming();
      scene_case.play(engine, frames);
      state.ResumeTiming();
    }
    const long before = g_allocations.load(std::memory_order_relaxed);
    g_measuring = true;
    engine.frame(kFrame);
    g_measuring = false;
    const long made = g_allocations.load(std::memory_order_relaxed) - before;
    allocations += made;
    if (made) ++frames_allocating;
    ++frames;
  }
  const double n = static_cast<double>(frames ? frames : 1);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
  state.counters["frames_allocating"] = static_cast<double>(frames_allocating);
  state.counters["objects"] = static_cast<double>(engine.object_count());
}

void BM_MainMenu(benchmark::State& state) {
  run_scene(state, {"MainMenu", kPlayed});
}
void BM_GamePlay1_Intro(benchmark::State& state) {
  run_scene(state, {"GamePlay1", with_level(0, 1)});
}
void BM_GamePlay1_Day1(benchmark::State& state) {
  run_scene(state, {"GamePlay1", with_level(1, static_cast<int>(state.range(0)))});
}
// Day 1's first mission with the player walking: forward for two seconds, back for two,
// so that the mover, the camera and the figure's clips all work every frame.
void BM_GamePlay1_Day1_Walking(benchmark::State& state) {
  SceneCase walking{"GamePlay1", with_level(1, 1)};
  walking.play = [](gallows::Engine& engine, long frame) {
    const float stick = (frame / 120) % 2 == 0 ? 1.0f : -1.0f;
    gallows::input_of(engine).set_virtual_axis("Vertical", stick);
  };
  run_scene(state, walking);
}
void BM_Tutorial(benchmark::State& state) {
  run_scene(state, {"Tutorial", {}});
}

// One 3D physics step of the level alone, as it stands after settling (the player still,
// the guards walking their rounds only between frames: here no frame runs in between).
void BM_GamePlay1_Day1_PhysicsStep(benchmark::State& state) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  for (const auto& [key, value] : with_level(1, 1)) engine.prefs().set_int(key, value);
  if (!engine.scenes().load("GamePlay1")) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);
  gallows::PhysicsWorld& world = *gallows::PhysicsWorld::of(engine);
  for (auto _ : state) world.fixed_step(0.02f);
}

// A few seconds of game time each: the scenes change as they play (guards walk, the level
// clock runs), and each measured frame is one more frame of play.
constexpr int kFrames = 1200;
BENCHMARK(BM_MainMenu)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlay1_Intro)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlay1_Day1)
    ->ArgName("mission")
    ->DenseRange(1, 3)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlay1_Day1_Walking)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tutorial)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlay1_Day1_PhysicsStep)->Unit(benchmark::kMicrosecond);

void trace_allocation() {
  if (!g_trace || !g_measuring || g_in_trace) return;
  g_in_trace = true;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  static const char kHeader[] = "allocation in a measured frame:\n";
  [[maybe_unused]] auto written = write(2, kHeader, sizeof kHeader - 1);
  backtrace_symbols_fd(frames, depth, 2);
  g_in_trace = false;
}

}  // namespace

int main(int argc, char** argv) {
  g_trace = std::getenv("GALLOWS_TRACE_ALLOCATIONS") != nullptr;
  gallows::bench::on_allocation = trace_allocation;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
