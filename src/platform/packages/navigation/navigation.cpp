/*
 * Turns the solid boxes of the active scene into a navigation mesh and answers path and
 * nearest-point queries against it. Queries go through mesh(), which calls build_now() when the
 * active scene has changed or the mesh is marked stale. build_now() gathers the geometry, hashes
 * it, and looks for a mesh first in memory, then in a baked file, and builds one only when neither
 * gives it. The cache owns the meshes, and current_ merely points into it.
 */
#include "platform/packages/navigation/navigation.h"

#include <chrono>
#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/nav_bake.h"
#include "platform/packages/navigation/nav_geometry.h"

namespace gallows::nav {
namespace {

[[maybe_unused]] const bool installed = register_engine_installer(
    [](Engine& engine) { engine.add_subsystem(std::make_unique<Navigation>(engine)); });

// FNV-1a over the soup's numbers: equal geometry, equal mesh.
uint64_t fingerprint(const TriangleSoup& soup) {
  // The hash depends on order as well as values: the same boxes gathered in another sequence give
  // another key, and so another mesh.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  mix(soup.vertices.data(), soup.vertices.size() * sizeof(float));
  mix(soup.triangles.data(), soup.triangles.size() * sizeof(int));
  return hash;
}

// A handful of days and the tutorial; more than this and the oldest goes.
constexpr size_t kCachedMeshes = 16;

}  // namespace

Navigation* Navigation::of(Engine& engine) {
  return engine.subsystem<Navigation>();
}

void Navigation::scene_loaded(Scene& scene) {
  if (scene.persistent) return;
  stale_ = true;
  build_now();
}

// Unchanged geometry hashes to the same key, so this hands back the same mesh while it is still
// cached.
bool Navigation::rebuild() {
  stale_ = true;
  return mesh() != nullptr;
}

// A failed build also clears stale_, so a scene without a mesh returns null at once here rather
// than gathering its colliders on every query.
NavMesh* Navigation::mesh() {
  // A query from a start hook of a scene still loading meets the old scene's mesh.
  if (&engine_.active_scene() != built_for_) stale_ = true;
  if (stale_) build_now();
  return current_;
}

bool Navigation::build_now() {
  stale_ = false;
  built_for_ = &engine_.active_scene();
  current_ = nullptr;
  last_failure_.clear();
  const auto began = std::chrono::steady_clock::now();
  TriangleSoup soup;
  gather_static_boxes(engine_, soup);
  const Scene& scene = engine_.active_scene();
  if (soup.empty()) {
    // Menus and empty scenes have nothing to walk; that is no fault of theirs.
    last_failure_ = "no solid collider to walk on";
    last_build_ms_ = 0;
    warned_failure_ = false;
    return false;
  }
  const uint64_t key = fingerprint(soup);
  auto cached = cache_.find(key);
  last_cached_ = cached != cache_.end();
  last_baked_ = false;
  const std::filesystem::path& assets = engine_.options().assets_dir;
  if (last_cached_) {
    current_ = cached->second.get();
  } else {
    std::unique_ptr<NavMesh> built;
    // While baking, baked files are not read, so that the mesh is built afresh and packed has data
    // to write.
    if (!assets.empty() && bake_into_.empty()) {
      if (const auto packed = read_baked_mesh(baked_mesh_path(assets, key), key, agent_)) {
        std::string refused;
        built = NavMesh::from_packed(*packed, refused);
        last_baked_ = built != nullptr;
        if (!built) log::warn("navigation: the baked mesh {:016x} is refused: {}", key, refused);
      }
    }
    PackedNavMesh packed;
    if (!built)
      built = NavMesh::build(soup, agent_, last_failure_, bake_into_.empty() ? nullptr : &packed);
    if (built && !bake_into_.empty()) {
      const std::filesystem::path file = baked_mesh_path(bake_into_, key);
      if (write_baked_mesh(file, key, agent_, packed)) {
        baked_files_.push_back(file);
      } else {
        log::warn("navigation: the baked mesh could not be written to {}", file.string());
      }
    }
    // No cache entry is made for a failure, so the next build for this geometry tries again.
    if (!built) {
      // Said as a warning by the first query that needs the mesh; a scene nobody walks
      // (a menu, a test bench) is no fault.
      log::info("navigation: scene '{}' gets no navigation mesh: {}", scene.name, last_failure_);
      warned_failure_ = false;
      last_build_ms_ = 0;
      return false;
    }
    if (cache_.size() >= kCachedMeshes) cache_.erase(cache_.begin());
    // Take the raw pointer before the move empties built; the mesh itself stays where it is on the
    // heap.
    current_ = built.get();
    cache_[key] = std::move(built);
  }
  last_build_ms_ =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
  log::info(
      "navigation: scene '{}': {} polygons (cell {:.2f} m) {} in {:.1f} ms", scene.name,
      current_->polygon_count(), current_->cell_size(),
      last_cached_ ? "taken from memory" : (last_baked_ ? "read from its baked file" : "built"),
      last_build_ms_);
  return true;
}

// Without a mesh the corners are emptied, so a caller reusing its vector cannot follow an earlier
// route. The warning comes once per failed build: build_now() resets warned_failure_, and the
// first call here sets it.
PathStatus Navigation::find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  NavMesh* walkable = mesh();
  if (!walkable) {
    corners.clear();
    if (!warned_failure_) {
      log::warn("navigation: no path in scene '{}': it has no navigation mesh ({})",
                engine_.active_scene().name, last_failure_);
      warned_failure_ = true;
    }
    return PathStatus::kNoMesh;
  }
  return walkable->find_path(from, to, corners);
}

bool Navigation::nearest_point(const Vec3& point, float search, Vec3& out) {
  NavMesh* walkable = mesh();
  return walkable && walkable->nearest_point(point, search, out);
}

}  // namespace gallows::nav
