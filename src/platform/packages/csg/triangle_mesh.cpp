/*
 * Builds the cube and sphere meshes, takes meshes through a matrix and measures their volume. One
 * rule ties these together: triangles wind counter-clockwise seen from outside. The two builders
 * produce that winding, the transform restores it after a mirroring, and the sign of the volume
 * depends on it.
 */
#include "platform/packages/csg/triangle_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gallows::csg {

// Each triangle spans a tetrahedron with the origin, of signed volume a · (b × c) / 6. Over a
// closed mesh the excess cancels wherever the origin lies, so unit_cube gives 1; inward winding
// makes the result negative.
double enclosed_volume(const TriangleMesh& mesh) {
  double six_times = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a = mesh.positions[mesh.indices[i]];
    const glm::dvec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::dvec3 c = mesh.positions[mesh.indices[i + 2]];
    six_times += glm::dot(a, glm::cross(b, c));
  }
  return six_times / 6.0;
}

TriangleMesh transformed(const TriangleMesh& mesh, const Mat4& matrix) {
  TriangleMesh out = mesh;
  for (Vec3& p : out.positions) p = Vec3(matrix * Vec4(p, 1));
  // A mirroring transform turns the triangles inside out; wind them back.
  if (glm::determinant(glm::mat3(matrix)) < 0) {
    // Swapping two corners within a triple leaves each triangle at its place in `indices`, so the
    // copied submesh runs still hold.
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3)
      std::swap(out.indices[i + 1], out.indices[i + 2]);
  }
  return out;
}

TriangleMesh unit_cube() {
  TriangleMesh cube;
  // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5). The index
  // table below relies on this numbering.
  for (int i = 0; i < 8; ++i) {
    cube.positions.push_back(
        {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  }
  // Two triangles a face, outward and counter-clockwise.
  cube.indices = {0, 2, 3, 0, 3, 1,   // -z
                  4, 5, 7, 4, 7, 6,   // +z
                  0, 4, 6, 0, 6, 2,   // -x
                  1, 3, 7, 1, 7, 5,   // +x
                  0, 1, 5, 0, 5, 4,   // -y
                  2, 6, 7, 2, 7, 3};  // +y
  cube.submeshes.push_back({0, static_cast<uint32_t>(cube.indices.size()), ""});
  return cube;
}

TriangleMesh unit_sphere(int segments) {
  segments = std::max(segments, 8);
  const int rings = segments / 2;
  TriangleMesh sphere;
  constexpr float pi = std::numbers::pi_v<float>;
  sphere.positions.push_back({0, -0.5f, 0});  // south pole
  for (int ring = 1; ring < rings; ++ring) {
    const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
    const float y = -0.5f * std::cos(polar);
    const float r = 0.5f * std::sin(polar);
    for (int s = 0; s < segments; ++s) {
      const float azimuth = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
      sphere.positions.push_back({r * std::cos(azimuth), y, r * std::sin(azimuth)});
    }
  }
  const uint32_t north = static_cast<uint32_t>(sphere.positions.size());
  sphere.positions.push_back({0, 0.5f, 0});
  // Vertex 0 is the south pole, so ring 1 starts at 1. The modulo closes the seam: with 8
  // segments, at(2, 8) is 9, the same vertex as at(2, 0).
  auto at = [&](int ring, int s) {
    return static_cast<uint32_t>(1 + (ring - 1) * segments + (s % segments));
  };
  for (int s = 0; s < segments; ++s) {
    sphere.indices.insert(sphere.indices.end(), {0u, at(1, s), at(1, s + 1)});
    sphere.indices.insert(sphere.indices.end(), {north, at(rings - 1, s + 1), at(rings - 1, s)});
  }
  for (int ring = 1; ring + 1 < rings; ++ring) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s + 1),
                     d = at(ring + 1, s);
      sphere.indices.insert(sphere.indices.end(), {a, d, c, a, c, b});
    }
  }
  sphere.submeshes.push_back({0, static_cast<uint32_t>(sphere.indices.size()), ""});
  return sphere;
}

}  // namespace gallows::csg
