#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace gallows::csg {

// A run of triangles drawn with one material.
struct SubMesh {
  uint32_t first_index = 0;  // into `indices`
  uint32_t index_count = 0;
  std::string material;  // the catalog material, "" for the renderer's own
};

// An indexed triangle mesh: the input and the output of the mesh cut. Triangles wind
// counter-clockwise seen from outside.
struct TriangleMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<SubMesh> submeshes;

  size_t triangle_count() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
};

// Volume enclosed by a closed mesh (the divergence theorem over its triangles).
double enclosed_volume(const TriangleMesh& mesh);

// The same mesh with every position taken through `matrix`.
TriangleMesh transformed(const TriangleMesh& mesh, const Mat4& matrix);

// Unit primitives in their own frame, as the renderer draws them: a cube of side 1 and a
// sphere of diameter 1 about the origin. `segments` sets the sphere's smoothness (around;
// half as many from pole to pole).
TriangleMesh unit_cube();
TriangleMesh unit_sphere(int segments = 48);

}  // namespace gallows::csg
