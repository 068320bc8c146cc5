#pragma once

// Baked navigation meshes: a mesh built once and written into the assets, named by the
// fingerprint of the geometry it was built from (assets/navigation/<16 hex digits>.nav). A
// load of the same geometry reads it instead of running Recast, which is most of a level's
// load. A file is taken only when it names the same fingerprint and the same walker; any
// other file (another geometry, another walker, a short or damaged one) is passed over and
// the mesh is built as before, so a stale bake costs time, never a wrong mesh.
//
// Layout, little-endian: "GNAVMESH", version (u32), fingerprint (u64), the walker's radius,
// height, climb and slope (4 x f32), polygons (i32), cell size (f32), data size (u32), then
// Detour's packed data.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/packages/navigation/nav_mesh.h"

namespace gallows::nav {

std::filesystem::path baked_mesh_path(const std::filesystem::path& assets_dir,
                                      uint64_t fingerprint);

// Writes the file (its folder made if need be); false when it cannot be written.
bool write_baked_mesh(const std::filesystem::path& file, uint64_t fingerprint,
                      const AgentShape& agent, const PackedNavMesh& packed);

// The packed mesh of the file, or nothing when there is no such file or it is not this
// geometry's and this walker's.
std::optional<PackedNavMesh> read_baked_mesh(const std::filesystem::path& file,
                                             uint64_t fingerprint, const AgentShape& agent);

}  // namespace gallows::nav
