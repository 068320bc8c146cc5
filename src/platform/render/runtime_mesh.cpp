/*
 * Builds an immutable flat-shaded mesh from loose triangle corners, giving each an id from an
 * atomic counter.
 */
#include "platform/render/runtime_mesh.h"

#include <atomic>

namespace gallows {

std::shared_ptr<const RuntimeMesh> make_runtime_mesh(std::vector<Vec3> corners) {
  static std::atomic<uint64_t> next_id{1};
  auto mesh = std::make_shared<RuntimeMesh>();
  // Drops an incomplete last triangle: 7 corners become 6.
  corners.resize(corners.size() - corners.size() % 3);
  mesh->normals.reserve(corners.size());
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 n = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    const float length = glm::length(n);
    // A triangle without area has no direction, so it gets an upward normal instead of a division
    // by zero.
    const Vec3 normal = length > 0 ? n / length : Vec3(0, 1, 0);
    mesh->normals.insert(mesh->normals.end(), {normal, normal, normal});
  }
  mesh->positions = std::move(corners);
  mesh->id = next_id++;
  return mesh;
}

}  // namespace gallows
