#pragma once

// The level's navigation: where a walker can go, and how. When a scene has loaded (after
// its start pass, so the day that the level manager switched on is in), the solid box
// colliders of every active object are turned into one navigation mesh for the player's
// capsule. Meshes are kept per geometry in memory: loading the same day again reuses its
// mesh without a rebuild; a mesh baked into the assets for that geometry (nav_bake.h) is
// read instead of built. Queries build the mesh first if it is missing (a component that
// asks in its start, before the load is over, still gets one).
//
// What shapes the mesh: enabled, non-trigger BoxColliders on objects active in the
// hierarchy, except on objects that a non-kinematic Rigidbody moves. Round colliders
// (characters' capsules, props) and the player's own mover leave it alone. Tops of boxes
// are floors when they slope by 45 degrees or less; steps up to 0.35 m are walked over.
//
// Usage (no allocation once `corners` has its capacity):
//   auto* nav = gallows::nav::Navigation::of(engine);
//   std::vector<Vec3> corners; corners.reserve(nav::NavMesh::kMaxCorners);
//   if (nav->find_path(from, to, corners) == nav::PathStatus::kFound) { ...walk corners... }
//   Vec3 on_mesh; if (nav->nearest_point(p, 2.0f, on_mesh)) { ... }
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/packages/navigation/nav_mesh.h"

namespace gallows {
class Engine;
}

namespace gallows::nav {

class Navigation : public Subsystem {
 public:
  explicit Navigation(Engine& engine) : engine_(engine) {}

  // The navigation of an engine (every engine has one).
  static Navigation* of(Engine& engine);

  void scene_loaded(Scene& scene) override;

  // The path from `from` to `to` as straight-line corners (start first); see PathStatus.
  PathStatus find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);
  // The walkable point nearest to `point` within `search` metres; false when there is none.
  bool nearest_point(const Vec3& point, float search, Vec3& out);

  // Builds the mesh again from the colliders as they stand now (geometry switched on or
  // moved after the load). Returns whether there is a mesh afterwards.
  bool rebuild();
  // The current mesh, or nullptr when the scene has nothing to walk on. Valid until the
  // next scene load or rebuild: ask again each frame rather than keep it.
  NavMesh* mesh();

  // Figures of the last build, for the log and the benchmarks.
  float last_build_ms() const { return last_build_ms_; }
  bool last_build_cached() const { return last_cached_; }
  // Whether the last mesh was read from a baked file rather than built.
  bool last_build_baked() const { return last_baked_; }

  // Baking: from now on every mesh is built (no baked file read) and written as a baked
  // file under `assets_dir`; the files written so far, in order.
  void bake_into(const std::filesystem::path& assets_dir) { bake_into_ = assets_dir; }
  const std::vector<std::filesystem::path>& baked_files() const { return baked_files_; }
  // Why the last build made no mesh ("" when it made one).
  const std::string& last_failure() const { return last_failure_; }

  const AgentShape& agent() const { return agent_; }

 private:
  bool build_now();

  Engine& engine_;
  AgentShape agent_;
  bool stale_ = true;  // the scene changed since the mesh was taken
  const Scene* built_for_ = nullptr;
  NavMesh* current_ = nullptr;
  std::map<uint64_t, std::unique_ptr<NavMesh>> cache_;  // by a fingerprint of the geometry
  float last_build_ms_ = 0;
  bool last_cached_ = false;
  bool last_baked_ = false;
  std::filesystem::path bake_into_;
  std::vector<std::filesystem::path> baked_files_;
  std::string last_failure_;
  bool warned_failure_ = true;  // the missing mesh has been reported to a query
};

}  // namespace gallows::nav
