// One mesh cut as the tunnel wall of day 9 makes it at level start: a wall slab less a
// sphere that breaks through it, on CGAL's corefinement, from the primitives' meshes to
// the result's triangles. Run from the release preset:
//   build/release/bench/bench_csg_cut
#include <benchmark/benchmark.h>

#include "platform/packages/csg/mesh_boolean.h"
#include "platform/packages/csg/triangle_mesh.h"

namespace {

using namespace gallows;

csg::TriangleMesh placed(const csg::TriangleMesh& mesh, const Vec3& at, const Vec3& size) {
  return csg::transformed(mesh, glm::scale(glm::translate(Mat4(1), at), size));
}

void CutThroughTheTunnelWall(benchmark::State& state) {
  const int segments = static_cast<int>(state.range(0));
  const auto wall = placed(csg::unit_cube(), {0, 1.5f, 0}, {4, 3, 0.4f});
  const auto breach = placed(csg::unit_sphere(segments), {0, 1.5f, 0}, {1.6f, 1.6f, 1.6f});
  size_t triangles = 0;
  for (auto _ : state) {
    const csg::BooleanResult cut =
        csg::mesh_boolean(wall, breach, csg::BooleanKind::kSubtract, 1e-5);
    if (!cut.ok) state.SkipWithError(cut.error.c_str());
    triangles = cut.mesh.triangle_count();
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(CutThroughTheTunnelWall)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
