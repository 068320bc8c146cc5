/*
 * Runs a boolean cut between two scene objects and builds a new object from the outcome. Both
 * solids are taken to world space, cut there, and the result is brought back into the target's
 * local frame, so the new object can share the target's pose. Nothing is created or hidden until
 * the cut has succeeded, so an early return leaves the scene unchanged.
 */
#include "platform/packages/csg/csg_operation.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/renderer.h"

namespace gallows::csg {
namespace {

// Shared by every operation; perform() reads it at the time of the cut.
double tolerance_ = 1e-5;

// Must match the order in which mesh_boolean() writes its sub-meshes: target faces first, brush
// faces second.
constexpr int kTargetPart = 0, kBrushPart = 1;

BooleanKind kind_of(Operation operation) {
  switch (operation) {
    case Operation::kUnion:
      return BooleanKind::kUnion;
    case Operation::kIntersect:
      return BooleanKind::kIntersect;
    case Operation::kSubtract:
      break;
  }
  return BooleanKind::kSubtract;
}

// The corners of the triangles of one sub-mesh (or all), taken into `frame`.
std::vector<Vec3> corners(const TriangleMesh& mesh, const Mat4& frame, int part) {
  std::vector<Vec3> out;
  for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
    // A negative part takes all sub-meshes.
    if (part >= 0 && static_cast<int>(s) != part) continue;
    const SubMesh& sub = mesh.submeshes[s];
    // Shared vertices are written out once per use, three corners for each triangle, so a
    // 12-triangle cube gives 36 points.
    for (uint32_t i = sub.first_index; i < sub.first_index + sub.index_count; ++i)
      out.push_back(Vec3(frame * Vec4(mesh.positions[mesh.indices[i]], 1)));
  }
  return out;
}

MeshRenderer& add_renderer(GameObject& holder, std::vector<Vec3> triangles,
                           const MeshRenderer* look) {
  auto* renderer = holder.add_component<MeshRenderer>();
  if (look) renderer->set_shared_material(look->shared_material());
  renderer->runtime_mesh = make_runtime_mesh(std::move(triangles));
  return *renderer;
}

}  // namespace

void set_global_tolerance(double tolerance) {
  // Zero, negative and NaN values fail this test and leave the old tolerance in place.
  if (tolerance > 0) tolerance_ = tolerance;
}

double global_tolerance() {
  return tolerance_;
}

// A run-time mesh takes precedence over the primitive kind. `error` is written only on failure, so
// callers must pass it in empty.
TriangleMesh world_solid(const GameObject& object, std::string& error) {
  const auto* renderer = object.get_component<MeshRenderer>();
  if (!renderer) {
    error = "'" + object.path() + "' draws no mesh";
    return {};
  }
  const Mat4 to_world = object.transform().local_to_world();
  if (const RuntimeMesh* made = renderer->runtime_mesh.get()) {
    TriangleMesh mesh;
    mesh.positions = made->positions;
    // Run-time positions are already loose triangles, so the indices just count up; mesh_boolean()
    // welds the shared corners again.
    for (uint32_t i = 0; i < made->positions.size(); ++i) mesh.indices.push_back(i);
    mesh.submeshes.push_back({0, static_cast<uint32_t>(mesh.indices.size()), ""});
    return transformed(mesh, to_world);
  }
  switch (renderer->mesh) {
    case PrimitiveMesh::kBox:
      return transformed(unit_cube(), to_world);
    case PrimitiveMesh::kSphere:
      return transformed(unit_sphere(), to_world);
    default:
      error = "'" + object.path() + "' is not a box or a sphere";
      return {};
  }
}

GameObject* CsgOperation::perform() {
  GameObject* into = target.get();
  GameObject* cutter = brush.get();
  if (!into || !cutter) {
    log::error("CSG: the operation needs a {}", into ? "brush" : "target");
    return nullptr;
  }
  std::string error;
  const TriangleMesh solid = world_solid(*into, error);
  // Skipped once the target has failed, so that its message is the one logged.
  const TriangleMesh tool = error.empty() ? world_solid(*cutter, error) : TriangleMesh{};
  if (!error.empty()) {
    log::error("CSG: {}", error);
    return nullptr;
  }
  const BooleanResult result = mesh_boolean(solid, tool, kind_of(operation), tolerance_);
  if (!result.ok) {
    log::error("CSG: '{}' less '{}': {}", into->path(), cutter->path(), result.error);
    return nullptr;
  }

  // The result stands where the target stood, under the same parent.
  Engine& engine = into->engine();
  Transform& pose = into->transform();
  // Created under the target's parent, not the target itself, so hiding the target later does not
  // hide the result.
  GameObject* made = engine.create_object(into->name() + " - " + cutter->name(), pose.parent());
  made->set_layer(into->layer());
  made->transform().set_local_position(pose.local_position());
  made->transform().set_local_rotation(pose.local_rotation());
  made->transform().set_local_scale(pose.local_scale());
  // The new object copies the target's local pose under the same parent, so the inverse of the
  // target's matrix fits it as well.
  const Mat4 to_local = glm::inverse(pose.local_to_world());

  const auto* target_look = into->get_component<MeshRenderer>();
  const auto* brush_look = cutter->get_component<MeshRenderer>();
  if (keep_submeshes) {
    add_renderer(*made, corners(result.mesh, to_local, kTargetPart), target_look);
    GameObject* cut = engine.create_object("Cut", &made->transform());
    cut->set_layer(into->layer());
    MeshRenderer& faces =
        add_renderer(*cut, corners(result.mesh, to_local, kBrushPart), brush_look);
    if (use_custom_material && custom_material) faces.instance_material() = *custom_material;
  } else {
    add_renderer(*made, corners(result.mesh, to_local, -1), target_look);
  }
  // The collider takes both parts even when they are drawn by separate renderers, since the
  // target's faces alone would leave the cut open.
  made->add_component<MeshCollider>()->set_triangles(
      std::make_shared<const std::vector<Vec3>>(corners(result.mesh, to_local, -1)));

  if (hide_sources) {
    into->set_active(false);
    cutter->set_active(false);
  }
  return made;
}

}  // namespace gallows::csg
