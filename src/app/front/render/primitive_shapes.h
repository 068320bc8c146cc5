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

Shape make_shape(PrimitiveMesh mesh);

}  // namespace gallows::front
