/*
 * Generates the vertices and triangle indices of the built-in primitives, and reports how far each
 * reaches from its origin. Flat shapes are assembled from rectangles, while round ones list rings
 * from bottom to top and have them joined into a surface. The helpers append to a shape and offset
 * their indices by the vertices already there, so parts can be combined. Dimensions are fixed
 * here, so the bounding radii must change together with the generators.
 */
#include "app/front/render/primitive_shapes.h"

#include <cmath>
#include <numbers>

#include "platform/core/math.h"

namespace gallows::front {
namespace {

// Slices round the axis and stacks from pole to pole of the round shapes.
struct Tessellation {
  int slices, stacks;
};
constexpr Tessellation kFine{24, 12};
constexpr Tessellation kCoarse{12, 6};

void add_vertex(Shape& shape, Vec3 p, Vec3 n) {
  shape.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
}

// A flat rectangle: centre, the two half-extent axes and its normal.
void add_face(Shape& shape, Vec3 centre, Vec3 u, Vec3 v) {
  // The order of the axes decides which way the face looks: for the box's +X side, (0, 0, -h)
  // cross (0, h, 0) points along +X. Swapping u and v would turn both the normal and the winding
  // around.
  const Vec3 n = glm::normalize(glm::cross(u, v));
  const auto base = static_cast<uint32_t>(shape.vertices.size());
  add_vertex(shape, centre - u - v, n);
  add_vertex(shape, centre + u - v, n);
  add_vertex(shape, centre + u + v, n);
  add_vertex(shape, centre - u + v, n);
  shape.indices.insert(shape.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Faces share no vertices, as each corner needs a different normal per side: 6 * 4 = 24 vertices
// and 36 indices.
Shape box() {
  Shape s;
  const float h = 0.5f;
  add_face(s, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
  add_face(s, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
  add_face(s, {0, h, 0}, {h, 0, 0}, {0, 0, -h});
  add_face(s, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
  add_face(s, {0, 0, h}, {h, 0, 0}, {0, h, 0});
  add_face(s, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
  return s;
}

// Rings of a surface of revolution around Y: each ring is a height, a radius and the
// normal's (radial, vertical) parts; consecutive rings are joined by quads.
struct Ring {
  float y, radius, normal_radial, normal_y;
};

void add_revolution(Shape& s, const std::vector<Ring>& rings, int slices) {
  const auto base = static_cast<uint32_t>(s.vertices.size());
  for (const Ring& ring : rings) {
    // The first vertex is repeated at the end of the ring, so 24 slices make 25 vertices and the
    // joining loop needs no wrap-around.
    for (int i = 0; i <= slices; ++i) {
      const float a =
          2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(slices);
      const float c = std::cos(a), sn = std::sin(a);
      // The tiny upward vector keeps normalize from dividing by zero if a ring's normal is zero.
      add_vertex(
          s, {ring.radius * c, ring.y, ring.radius * sn},
          glm::normalize(Vec3{ring.normal_radial * c, ring.normal_y, ring.normal_radial * sn} +
                         Vec3{0, 1e-6f, 0}));
    }
  }
  const auto row = static_cast<uint32_t>(slices + 1);
  // Vertex b lies directly above a on the next ring. Rings must run from bottom to top, or the
  // triangles would face inwards. Writing r + 1 on the left avoids unsigned underflow when there
  // are no rings.
  for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
    for (uint32_t i = 0; i + 1 < row; ++i) {
      const uint32_t a = base + r * row + i, b = a + row;
      s.indices.insert(s.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
}

// A quarter circle of rings from the equator (angle 0) to a pole, for spheres and caps.
void add_cap_rings(std::vector<Ring>& rings, float centre_y, float radius, bool top, int stacks) {
  // Twelve stacks give 7 rings, from k = 0 at the equator to k = 6 at the pole, where the radius
  // shrinks to practically zero. Fewer than 2 stacks would divide by zero.
  for (int k = 0; k <= stacks / 2; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(stacks / 2);
    const float a = t * std::numbers::pi_v<float> / 2;
    const float ny = (top ? 1.0f : -1.0f) * std::sin(a);
    rings.push_back({centre_y + radius * ny, radius * std::cos(a), std::cos(a), ny});
  }
}

Shape sphere(Tessellation t) {
  std::vector<Ring> rings;
  std::vector<Ring> lower;
  add_cap_rings(lower, 0, 0.5f, false, t.stacks);
  // The lower half was listed from the equator down, so it is reversed to start at the bottom
  // pole.
  rings.assign(lower.rbegin(), lower.rend());
  std::vector<Ring> upper;
  add_cap_rings(upper, 0, 0.5f, true, t.stacks);
  // Both halves contain the equator, so the upper one's first ring is skipped: 7 + 6 = 13 rings,
  // which bound 12 stacks.
  rings.insert(rings.end(), upper.begin() + 1, upper.end());
  Shape s;
  add_revolution(s, rings, t.slices);
  return s;
}

Shape capsule(Tessellation t) {
  std::vector<Ring> lower;
  add_cap_rings(lower, -0.5f, 0.5f, false, t.stacks);
  std::vector<Ring> rings(lower.rbegin(), lower.rend());
  std::vector<Ring> upper;
  add_cap_rings(upper, 0.5f, 0.5f, true, t.stacks);
  // Here both equators are kept, as they sit at -0.5 and 0.5; the quads joining them form the
  // straight side. The whole capsule is 2 high.
  rings.insert(rings.end(), upper.begin(), upper.end());
  Shape s;
  add_revolution(s, rings, t.slices);
  return s;
}

void add_disc(Shape& s, float y, float radius, bool up, int slices) {
  const Vec3 n{0, up ? 1.0f : -1.0f, 0};
  const auto centre = static_cast<uint32_t>(s.vertices.size());
  // The disc gets its own rim vertices because the side's normals point outwards. With 24 slices
  // that is one centre plus 25 rim vertices, and the last triangle ends on the repeated rim
  // vertex.
  add_vertex(s, {0, y, 0}, n);
  for (int i = 0; i <= slices; ++i) {
    const float a =
        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(slices);
    add_vertex(s, {radius * std::cos(a), y, radius * std::sin(a)}, n);
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(slices); ++i)
    s.indices.insert(s.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
}

Shape cylinder(Tessellation t) {
  Shape s;
  // Two rings are enough for a straight side, with purely radial normals.
  add_revolution(s, {{-1, 0.5f, 1, 0}, {1, 0.5f, 1, 0}}, t.slices);
  add_disc(s, 1, 0.5f, true, t.slices);
  add_disc(s, -1, 0.5f, false, t.slices);
  return s;
}

}  // namespace

Shape make_shape(PrimitiveMesh mesh, ShapeDetail detail) {
  const Tessellation t = detail == ShapeDetail::kCoarse ? kCoarse : kFine;
  switch (mesh) {
    case PrimitiveMesh::kBox:
      return box();
    case PrimitiveMesh::kSphere:
      return sphere(t);
    case PrimitiveMesh::kCapsule:
      return capsule(t);
    case PrimitiveMesh::kCylinder:
      return cylinder(t);
    case PrimitiveMesh::kPlane: {
      Shape s;
      // Half-extents of 5 make a ten-unit square facing up: +X cross -Z is +Y.
      add_face(s, {0, 0, 0}, {5, 0, 0}, {0, 0, -5});
      return s;
    }
    case PrimitiveMesh::kQuad: {
      Shape s;
      // The negative first axis makes the quad face -Z.
      add_face(s, {0, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0});
      return s;
    }
  }
  return box();
}

// Radii are measured from the origin of the unscaled shape, so a scaled object needs its scale
// applied as well. Inexact values are rounded up to keep every vertex inside.
float shape_bounding_radius(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::kBox:
      return 0.8661f;  // half the diagonal of the unit cube, rounded up
    case PrimitiveMesh::kSphere:
      return 0.5f;
    case PrimitiveMesh::kCapsule:
      return 1.0f;
    case PrimitiveMesh::kCylinder:
      return 1.1181f;  // to a rim: half-height 1, radius 0.5
    case PrimitiveMesh::kPlane:
      return 7.0711f;  // to a corner of the ten-unit square
    case PrimitiveMesh::kQuad:
      return 0.7072f;
  }
  // A value outside the enum gets the largest radius in the table.
  return 7.0711f;
}

}  // namespace gallows::front
