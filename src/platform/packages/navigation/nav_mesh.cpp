/*
 * Builds a walkable mesh from triangles with Recast and answers path and nearest-point queries
 * with Detour. `build` voxelises the soup, filters and shrinks the floor, outlines it as polygons
 * and packs these; `from_packed` starts from bytes packed earlier. Both end in `adopt`, which
 * hands the bytes to Detour and sizes the query buffers. Queries write to those buffers and to one
 * shared node pool, so two must not run at once on the same `NavMesh`.
 */
#include "platform/packages/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

// `path_` and `corner_refs_` are vectors of `unsigned int` handed to Detour as `dtPolyRef` arrays.
// A Detour built with 64-bit refs would not fit them.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "polygon refs are stored as 32 bits");

namespace gallows::nav {
namespace {

// Voxel grids above this many columns take a coarser cell, so a build stays well inside
// a level load even for the largest day.
constexpr double kMaxColumns = 1.0e6;
// Metres along x and z. The finest cell holds up to 62,500 square metres of bounds (250 x 250);
// beyond that the cell grows.
constexpr float kFinestCell = 0.25f;
constexpr float kCellHeight = 0.1f;
// The size of the search's node pool. A search that uses it up ends at the best polygon so far,
// which `find_path` reports as `kPartial`.
constexpr int kMaxNodes = 4096;

// Recast's own objects, freed however the build ends.
struct BuildParts {
  // Each pointer stays null until `build` reaches its stage, and Recast's free functions accept
  // null, so a return from any stage releases just what was made.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* poly = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~BuildParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

}  // namespace

const char* to_string(PathStatus status) {
  switch (status) {
    case PathStatus::kFound:
      return "found";
    case PathStatus::kPartial:
      return "the goal cannot be reached";
    // `NavMesh` does not return this one itself; it is for a caller that holds no mesh.
    case PathStatus::kNoMesh:
      return "there is no navigation mesh";
    case PathStatus::kStartOffMesh:
      return "the start is off the navigation mesh";
    case PathStatus::kGoalOffMesh:
      return "the goal is off the navigation mesh";
  }
  return "?";
}

void TriangleSoup::add_quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                            const Vec3& outward) {
  // The quad's vertices are appended, never shared with earlier quads, so its indices start at the
  // count before the push.
  const int base = static_cast<int>(vertices.size() / 3);
  for (const Vec3& v : {a, b, c, d}) {
    vertices.push_back(v.x);
    vertices.push_back(v.y);
    vertices.push_back(v.z);
  }
  // Recast reads a triangle's slope from cross(v1 - v0, v2 - v0): face it outwards.
  const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
  const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
  for (int i : order[flip ? 1 : 0]) triangles.push_back(base + i);
}

NavMesh::~NavMesh() {
  // The query holds a pointer to the mesh, so it goes first. Freeing the mesh also frees the tile
  // data it took over in `adopt`.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::build(const TriangleSoup& soup, const AgentShape& agent,
                                        std::string& why, PackedNavMesh* packed) {
  // Must come first: `rcCalcBounds` reads the first vertex without asking whether there is one.
  if (soup.empty()) {
    why = "no solid collider to walk on";
    return nullptr;
  }
  const int vertex_count = static_cast<int>(soup.vertices.size() / 3);
  const int triangle_count = static_cast<int>(soup.triangles.size() / 3);

  rcConfig config{};
  rcCalcBounds(soup.vertices.data(), vertex_count, config.bmin, config.bmax);
  const double area = static_cast<double>(config.bmax[0] - config.bmin[0]) *
                      static_cast<double>(config.bmax[2] - config.bmin[2]);
  // Bounds of 500 x 500 m give sqrt(250000 / 1e6) = 0.5 m, a grid of 1000 x 1000 columns. At 200 x
  // 200 m the formula gives 0.2, and the finest cell of 0.25 wins.
  config.cs = std::max(kFinestCell, static_cast<float>(std::sqrt(area / kMaxColumns)));
  config.ch = kCellHeight;
  config.walkableSlopeAngle = agent.max_slope;
  // From here lengths are in voxels, rounded against the walker: height and radius up, climb down.
  // With the default shape and the finest cell, 1.8 m is 18 layers, a climb of 0.35 m is 3 layers
  // (0.3 m) and a radius of 0.4 m is 2 cells (0.5 m).
  config.walkableHeight = static_cast<int>(std::ceil(agent.height / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(agent.max_climb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(agent.radius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Areas are in cells: at 0.25 m, 64 cells are 4 square metres and 400 are 25. An isolated region
  // below the first is dropped; one below the second is merged into a neighbour where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  // Room above the highest floor for the walker to stand.
  config.bmax[1] += agent.height;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  BuildParts parts;
  parts.solid = rcAllocHeightfield();
  if (!parts.solid || !rcCreateHeightfield(&context, *parts.solid, config.width, config.height,
                                           config.bmin, config.bmax, config.cs, config.ch)) {
    why = "the voxel grid could not be made";
    return nullptr;
  }
  // Zero means not walkable. `rcMarkWalkableTriangles` sets only the triangles flat enough and
  // leaves the rest, so the zeros are needed.
  std::vector<unsigned char> areas(static_cast<size_t>(triangle_count), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.vertices.data(), vertex_count,
                          soup.triangles.data(), triangle_count, areas.data());
  if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != 0; })) {
    why = "no walkable floor (nothing flat enough to stand on)";
    return nullptr;
  }
  // Steep triangles are rasterised too: they carry area 0 but still fill voxels, and so block the
  // walker.
  if (!rcRasterizeTriangles(&context, soup.vertices.data(), vertex_count, soup.triangles.data(),
                            areas.data(), triangle_count, *parts.solid, config.walkableClimb)) {
    why = "the colliders could not be rasterised";
    return nullptr;
  }
  // This filter can make spans walkable again, low steps for example, so it has to run before the
  // ledge filter, whose removals it would otherwise undo.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);

  parts.compact = rcAllocCompactHeightfield();
  if (!parts.compact ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                 *parts.solid, *parts.compact)) {
    why = "the walkable spans could not be gathered";
    return nullptr;
  }
  // Shrinking the floor by the radius lets paths treat the walker as a point. It must come before
  // the regions are cut, and the regions need the distance field. The border is 0 because a single
  // tile has no neighbours to join.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) ||
      !rcBuildDistanceField(&context, *parts.compact) ||
      !rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    why = "the walkable regions could not be found";
    return nullptr;
  }
  parts.contours = rcAllocContourSet();
  if (!parts.contours || !rcBuildContours(&context, *parts.compact, config.maxSimplificationError,
                                          config.maxEdgeLen, *parts.contours)) {
    why = "the region outlines could not be traced";
    return nullptr;
  }
  parts.poly = rcAllocPolyMesh();
  if (!parts.poly ||
      !rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.poly)) {
    why = "the polygons could not be made";
    return nullptr;
  }
  // An empty polygon mesh is no error to Recast. It arises when there was floor but shrinking and
  // the region limits left none of it; caught here, it gets its own reason, not the packing one
  // below.
  if (parts.poly->npolys == 0) {
    why = "no walkable floor wide enough for the walker";
    return nullptr;
  }
  parts.detail = rcAllocPolyMeshDetail();
  if (!parts.detail ||
      !rcBuildPolyMeshDetail(&context, *parts.poly, *parts.compact, config.detailSampleDist,
                             config.detailSampleMaxError, *parts.detail)) {
    why = "the surface heights could not be sampled";
    return nullptr;
  }
  // Every walkable polygon can be walked on.
  for (int i = 0; i < parts.poly->npolys; ++i) parts.poly->flags[i] = 1;

  dtNavMeshCreateParams params{};
  params.verts = parts.poly->verts;
  params.vertCount = parts.poly->nverts;
  params.polys = parts.poly->polys;
  params.polyAreas = parts.poly->areas;
  params.polyFlags = parts.poly->flags;
  params.polyCount = parts.poly->npolys;
  params.nvp = parts.poly->nvp;
  params.detailMeshes = parts.detail->meshes;
  params.detailVerts = parts.detail->verts;
  params.detailVertsCount = parts.detail->nverts;
  params.detailTris = parts.detail->tris;
  params.detailTriCount = parts.detail->ntris;
  // Detour wants the walker in metres, so these come from `agent` and not from the voxel counts in
  // `config`.
  params.walkableHeight = agent.height;
  params.walkableRadius = agent.radius;
  params.walkableClimb = agent.max_climb;
  rcVcopy(params.bmin, parts.poly->bmin);
  rcVcopy(params.bmax, parts.poly->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int data_size = 0;
  // On success `data` is memory from Detour's allocator that belongs to this function until
  // `adopt` takes it.
  if (!dtCreateNavMeshData(&params, &data, &data_size)) {
    why = "the mesh data could not be packed (too many vertices for one tile)";
    return nullptr;
  }
  // Copied before `adopt`, which gives the bytes away: Detour writes its links into them, and they
  // are freed if it refuses them.
  if (packed) {
    packed->data.assign(data, data + data_size);
    packed->polygons = parts.poly->npolys;
    packed->cell_size = config.cs;
  }
  return adopt(data, data_size, parts.poly->npolys, config.cs, why);
}

std::unique_ptr<NavMesh> NavMesh::from_packed(const PackedNavMesh& packed, std::string& why) {
  if (packed.data.empty()) {
    why = "the packed mesh is empty";
    return nullptr;
  }
  // Detour will own and free this buffer, so it needs a copy from `dtAlloc`; the caller's `packed`
  // stays as it was and can be used again.
  auto* data =
      static_cast<unsigned char*>(dtAlloc(static_cast<int>(packed.data.size()), DT_ALLOC_PERM));
  if (!data) {
    why = "no memory for the mesh";
    return nullptr;
  }
  std::memcpy(data, packed.data.data(), packed.data.size());
  return adopt(data, static_cast<int>(packed.data.size()), packed.polygons, packed.cell_size, why);
}

std::unique_ptr<NavMesh> NavMesh::adopt(unsigned char* data, int size, int polygons,
                                        float cell_size, std::string& why) {
  std::unique_ptr<NavMesh> result(new NavMesh());
  result->mesh_ = dtAllocNavMesh();
  // With `DT_TILE_FREE_DATA` the mesh owns `data` once `init` succeeds. After a failure it does
  // not, so the bytes are freed by hand, also when the mesh itself could not be allocated.
  if (!result->mesh_ || dtStatusFailed(result->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    why = "Detour refused the mesh";
    return nullptr;
  }
  result->query_ = dtAllocNavMeshQuery();
  // No `dtFree` on this failure: the mesh already owns the bytes, and dropping `result` frees
  // both.
  if (!result->query_ || dtStatusFailed(result->query_->init(result->mesh_, kMaxNodes))) {
    why = "the path finder could not be set up";
    return nullptr;
  }
  result->polygons_ = polygons;
  result->cell_size_ = cell_size;
  result->path_.resize(kMaxPathPolygons);
  // Three floats per corner, 384 in all. The sizes must match the limits passed to Detour in
  // `find_path`, which writes straight into these buffers.
  result->straight_.resize(kMaxCorners * 3);
  result->corner_refs_.resize(kMaxCorners);
  result->corner_flags_.resize(kMaxCorners);
  return result;
}

PathStatus NavMesh::find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  corners.clear();
  // The default filter passes only polygons with some flag set, which is why `build` gives each
  // one flag 1.
  dtQueryFilter filter;
  // Half sizes: each end looks for floor up to 2 m sideways and 4 m up or down, so a point at a
  // capsule's middle still finds the ground.
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  dtPolyRef start = 0, goal = 0;
  float start_point[3], goal_point[3];
  query_->findNearestPoly(&from.x, extents, &filter, &start, start_point);
  // A ref of 0 means no polygon was found; this is tested in place of the returned status.
  if (!start) return PathStatus::kStartOffMesh;
  query_->findNearestPoly(&to.x, extents, &filter, &goal, goal_point);
  if (!goal) return PathStatus::kGoalOffMesh;

  int polygons = 0;
  const dtStatus status = query_->findPath(start, goal, start_point, goal_point, &filter,
                                           path_.data(), &polygons, kMaxPathPolygons);
  if (dtStatusFailed(status) || polygons == 0) return PathStatus::kStartOffMesh;
  // Detour also succeeds with a path that stops short, so the last polygon decides. A route of
  // more than `kMaxPathPolygons` polygons is cut off and counts as not reached too.
  const bool reached = path_[static_cast<size_t>(polygons - 1)] == goal;
  float end_point[3];
  std::memcpy(end_point, goal_point, sizeof end_point);
  if (!reached) {
    // Head for the point of the last polygon nearest to the goal.
    query_->closestPointOnPoly(path_[static_cast<size_t>(polygons - 1)], goal_point, end_point,
                               nullptr);
  }
  int count = 0;
  // Pulls the polygon corridor tight into its turning points. `end_point` has to lie on the last
  // polygon, hence the replacement above for a partial path.
  query_->findStraightPath(start_point, end_point, path_.data(), polygons, straight_.data(),
                           corner_flags_.data(), corner_refs_.data(), &count, kMaxCorners);
  for (int i = 0; i < count; ++i) {
    const float* p = &straight_[static_cast<size_t>(i) * 3];
    corners.emplace_back(p[0], p[1], p[2]);
  }
  return reached ? PathStatus::kFound : PathStatus::kPartial;
}

bool NavMesh::nearest_point(const Vec3& point, float search, Vec3& out) {
  dtQueryFilter filter;
  // Half sizes of a box, not a radius: a `search` of 3 looks 3 m to each side and 6 m up and down.
  const float extents[3] = {search, search * 2, search};
  dtPolyRef ref = 0;
  float nearest[3];
  query_->findNearestPoly(&point.x, extents, &filter, &ref, nearest);
  // `out` is not written on failure, so the caller's value survives.
  if (!ref) return false;
  out = Vec3(nearest[0], nearest[1], nearest[2]);
  return true;
}

}  // namespace gallows::nav
