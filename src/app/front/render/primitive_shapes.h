#pragma once

#include <cstdint>
#include <vector>

#include "app/front/gl/vertex_buffers.h"
#include "platform/render/renderer.h"

namespace gallows::front {

// Vertices and triangles of a primitive mesh, in the sizes level designers expect: a unit
// box and a sphere one unit across; capsule and cylinder two units tall and one across,
// along Y; a ten-unit plane in XZ facing +Y; a unit quad in XY facing -Z.
struct Shape {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// Round shapes come fine, or coarse (half the slices and stacks) for where they cover few
// pixels: far away, or in the shadow map. Flat shapes are the same in both.
enum class ShapeDetail { kFine, kCoarse };

Shape make_shape(PrimitiveMesh mesh, ShapeDetail detail = ShapeDetail::kFine);

// How far a primitive reaches from its centre, at a scale of one: the radius of the sphere
// round it.
float shape_bounding_radius(PrimitiveMesh mesh);

}  // namespace gallows::front
