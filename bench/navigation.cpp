// The navigation mesh of each day of the gameplay scene, built from the day's solid boxes
// as a level load builds it (no cache), and a path query across day 1: mission 1's spawn
// to the gate house. The budgets are 300 ms for the largest day and 50 us for a path.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/nav_geometry.h"
#include "platform/packages/navigation/navigation.h"

namespace {

using gallows::Engine;
using gallows::EngineOptions;
using gallows::Vec3;

// The gameplay scene with `day` switched on by its level manager, past its start.
bool open_day(Engine& engine, int day) {
  engine.prefs().set_int("CurrentLevel", day);
  engine.prefs().set_int("CurrentSubLevel", day == 0 ? 0 : 3 * day - 2);
  if (!engine.scenes().load("GamePlay1")) return false;
  for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);
  return true;
}

void BM_NavMeshBuild(benchmark::State& state) {
  gallows::log::set_console(false);
  Engine engine{EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  if (!open_day(engine, static_cast<int>(state.range(0)))) {
    state.SkipWithError("no GamePlay1");
    return;
  }
  gallows::nav::TriangleSoup soup;
  gallows::nav::gather_static_boxes(engine, soup);
  const gallows::nav::AgentShape agent;
  int polygons = 0;
  for (auto _ : state) {
    std::string why;
    auto mesh = gallows::nav::NavMesh::build(soup, agent, why);
    polygons = mesh ? mesh->polygon_count() : 0;
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["triangles"] = static_cast<double>(soup.triangles.size() / 3);
  state.counters["polygons"] = polygons;
}

void BM_PathQuery(benchmark::State& state) {
  gallows::log::set_console(false);
  Engine engine{EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  if (!open_day(engine, 1)) {
    state.SkipWithError("no GamePlay1");
    return;
  }
  auto* nav = gallows::nav::Navigation::of(engine);
  std::vector<Vec3> corners;
  corners.reserve(gallows::nav::NavMesh::kMaxCorners);
  const Vec3 spawn(0, 0, 0), gate_house(0, 0, 56);
  if (nav->find_path(spawn, gate_house, corners) != gallows::nav::PathStatus::kFound) {
    state.SkipWithError("no path across day 1");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(nav->find_path(spawn, gate_house, corners));
  }
  state.counters["corners"] = static_cast<double>(corners.size());
}

BENCHMARK(BM_NavMeshBuild)->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
