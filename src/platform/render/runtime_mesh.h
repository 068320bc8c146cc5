#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace gallows {

// A mesh made while the game runs (the mesh cut's result), drawn by a MeshRenderer in
// place of its primitive. Corners are unshared, three per triangle, with the triangle's
// own normal, so the cut's edges stay crisp. Immutable once made: a changed mesh is a
// new one, with a new `id` the front end keys its upload by.
struct RuntimeMesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  uint64_t id = 0;

  size_t triangle_count() const { return positions.size() / 3; }
};

// Corners three per triangle (counter-clockwise seen from outside), in the object's frame.
std::shared_ptr<const RuntimeMesh> make_runtime_mesh(std::vector<Vec3> corners);

}  // namespace gallows
