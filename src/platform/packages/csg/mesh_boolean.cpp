// The mesh cut on CGAL's polygon-mesh corefinement: both meshes become surface meshes
// (welded within the tolerance, so that shared corners are one vertex and the surfaces
// are closed), CGAL refines them along their intersection and keeps the parts the
// operation asks for. Each output face remembers whether it came from the target or the
// brush, so the result keeps one sub-mesh (one material) for each. Kept in this one
// translation unit because CGAL's headers are heavy and its warnings are not ours.
#include "platform/packages/csg/mesh_boolean.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Surface_mesh.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace gallows::csg {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Surface = CGAL::Surface_mesh<Point>;
using VertexIndex = Surface::Vertex_index;
using FaceIndex = Surface::Face_index;
namespace pmp = CGAL::Polygon_mesh_processing;

// Which input a face of the result came from.
constexpr int kFromTarget = 0, kFromBrush = 1;

std::tuple<long long, long long, long long> weld_key(const Vec3& p, double tolerance) {
  return {std::llround(p.x / tolerance), std::llround(p.y / tolerance),
          std::llround(p.z / tolerance)};
}

// Welds points within the tolerance and drops triangles that collapse.
bool to_surface(const TriangleMesh& mesh, double tolerance, Surface& out, std::string& error) {
  std::map<std::tuple<long long, long long, long long>, VertexIndex> welded;
  std::vector<VertexIndex> vertex_of(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3& p = mesh.positions[i];
    const auto [it, added] = welded.try_emplace(weld_key(p, tolerance));
    if (added) it->second = out.add_vertex(Point(p.x, p.y, p.z));
    vertex_of[i] = it->second;
  }
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= vertex_of.size() || b >= vertex_of.size() || c >= vertex_of.size()) {
      error = "a triangle names a vertex the mesh does not have";
      return false;
    }
    const VertexIndex va = vertex_of[a], vb = vertex_of[b], vc = vertex_of[c];
    if (va == vb || vb == vc || va == vc) continue;
    if (out.add_face(va, vb, vc) == Surface::null_face()) {
      error = "the mesh is not a manifold surface";
      return false;
    }
  }
  if (out.number_of_faces() == 0) {
    error = "the mesh has no triangles";
    return false;
  }
  if (!CGAL::is_closed(out)) {
    error = "the mesh is not closed";
    return false;
  }
  if (pmp::does_self_intersect(out)) {
    error = "the mesh intersects itself";
    return false;
  }
  return true;
}

// Records which input each face of the result was copied from.
struct OriginVisitor : public pmp::Corefinement::Default_visitor<Surface> {
  const Surface* brush = nullptr;
  std::map<FaceIndex, int>* origin = nullptr;

  void after_face_copy(FaceIndex, const Surface& from, FaceIndex copy, Surface&) {
    (*origin)[copy] = &from == brush ? kFromBrush : kFromTarget;
  }
};

void from_surface(const Surface& surface, const std::map<FaceIndex, int>& origin,
                  TriangleMesh& out) {
  std::map<VertexIndex, uint32_t> index_of;
  for (VertexIndex v : surface.vertices()) {
    const Point& p = surface.point(v);
    index_of[v] = static_cast<uint32_t>(out.positions.size());
    out.positions.push_back({static_cast<float>(CGAL::to_double(p.x())),
                             static_cast<float>(CGAL::to_double(p.y())),
                             static_cast<float>(CGAL::to_double(p.z()))});
  }
  for (int part : {kFromTarget, kFromBrush}) {
    SubMesh sub{static_cast<uint32_t>(out.indices.size()), 0, ""};
    for (FaceIndex f : surface.faces()) {
      const auto found = origin.find(f);
      if ((found == origin.end() ? kFromTarget : found->second) != part) continue;
      for (VertexIndex v : CGAL::vertices_around_face(surface.halfedge(f), surface)) {
        out.indices.push_back(index_of[v]);
      }
    }
    sub.index_count = static_cast<uint32_t>(out.indices.size()) - sub.first_index;
    out.submeshes.push_back(sub);
  }
}

}  // namespace

BooleanResult mesh_boolean(const TriangleMesh& target, const TriangleMesh& brush, BooleanKind kind,
                           double tolerance) {
  BooleanResult result;
  if (!(tolerance > 0) || !std::isfinite(tolerance)) tolerance = 1e-5;
  Surface a, b;
  if (!to_surface(target, tolerance, a, result.error)) {
    result.error = "target: " + result.error;
    return result;
  }
  if (!to_surface(brush, tolerance, b, result.error)) {
    result.error = "brush: " + result.error;
    return result;
  }
  Surface out;
  std::map<FaceIndex, int> origin;
  OriginVisitor visitor;
  visitor.brush = &b;
  visitor.origin = &origin;
  const auto with_visitor = pmp::parameters::visitor(visitor);
  try {
    bool done = false;
    switch (kind) {
      case BooleanKind::kSubtract:
        done = pmp::corefine_and_compute_difference(a, b, out, with_visitor);
        break;
      case BooleanKind::kUnion:
        done = pmp::corefine_and_compute_union(a, b, out, with_visitor);
        break;
      case BooleanKind::kIntersect:
        done = pmp::corefine_and_compute_intersection(a, b, out, with_visitor);
        break;
    }
    if (!done) {
      result.error = "the meshes do not bound a volume the operation can be made on";
      return result;
    }
  } catch (const std::exception& e) {
    result.error = std::string("the cut failed: ") + e.what();
    return result;
  }
  from_surface(out, origin, result.mesh);
  result.ok = true;
  return result;
}

}  // namespace gallows::csg
