#pragma once

// A walkable surface built with Recast and queried with Detour, from a triangle soup in
// world space. One solo tile covers the whole level: days are a few hundred metres across
// at most, and the cell size grows with the area so the voxel grid stays bounded. Queries
// reuse a node pool and member buffers, so a path or a nearest point allocates nothing
// once the mesh is built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace gallows::nav {

// The walker the mesh is carved for: the player's and the guards' capsule.
struct AgentShape {
  float radius = 0.4f;
  float height = 1.8f;
  float max_climb = 0.35f;  // steps up to this height are walked over
  float max_slope = 45.0f;  // degrees
};

// What a path query found.
enum class PathStatus {
  kFound,         // the path reaches the goal
  kPartial,       // the goal cannot be reached; the path ends as near to it as the mesh allows
  kNoMesh,        // there is no mesh to walk on
  kStartOffMesh,  // nothing walkable near the start
  kGoalOffMesh,   // nothing walkable near the goal
};

const char* to_string(PathStatus status);

// World-space triangles, three vertices each (counter-clockwise seen from the solid side
// does not matter: floors are told by their slope only).
struct TriangleSoup {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  void add_quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward);
  bool empty() const { return triangles.empty(); }
};

// A built mesh as Detour packs it, with what the mesh reports of itself: what a baked file
// keeps, so that a load of the same geometry need not run Recast again.
struct PackedNavMesh {
  std::vector<unsigned char> data;
  int polygons = 0;
  float cell_size = 0;
};

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds the mesh; on failure returns nullptr and says why in `why`. With `packed`, also
  // hands back the packed data the mesh was made from.
  static std::unique_ptr<NavMesh> build(const TriangleSoup& soup, const AgentShape& agent,
                                        std::string& why, PackedNavMesh* packed = nullptr);
  // The mesh from packed data (a baked file's); nullptr and why when Detour refuses it.
  static std::unique_ptr<NavMesh> from_packed(const PackedNavMesh& packed, std::string& why);

  // Corners of the straight path from `from` to `to` (the start first, the goal or the
  // nearest reachable point last) into `corners`, whose capacity is reused.
  PathStatus find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);
  // The point of the mesh nearest to `point` within `search` metres sideways (and twice
  // that up and down); false when none is that near.
  bool nearest_point(const Vec3& point, float search, Vec3& out);

  int polygon_count() const { return polygons_; }
  float cell_size() const { return cell_size_; }

  static constexpr int kMaxPathPolygons = 512;
  static constexpr int kMaxCorners = 128;

 private:
  NavMesh() = default;
  // Takes over `data` (from dtAlloc) and sets up the queries.
  static std::unique_ptr<NavMesh> adopt(unsigned char* data, int size, int polygons,
                                        float cell_size, std::string& why);

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
  float cell_size_ = 0;
  std::vector<unsigned int> path_;  // polygon refs (dtPolyRef) of the last path
  std::vector<float> straight_;     // corner coordinates of the last path
  std::vector<unsigned int> corner_refs_;
  std::vector<unsigned char> corner_flags_;
};

}  // namespace gallows::nav
