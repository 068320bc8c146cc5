#pragma once

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/packages/csg/mesh_boolean.h"
#include "platform/packages/csg/triangle_mesh.h"
#include "platform/render/material.h"

// The constructive-solid-geometry package: one solid cut from (or joined to) another while
// the game runs. An operation takes a target and a brush, two objects drawn as boxes,
// spheres or earlier results, and makes a new object beside the target that draws the
// result and collides with it: a MeshRenderer with the result's mesh (and, keeping
// sub-meshes, a child "Cut" drawing the faces the brush made) and a MeshCollider.
namespace gallows::csg {

// The package-wide tolerance: points closer than this are one point.
void set_global_tolerance(double tolerance);
double global_tolerance();

enum class Operation { kSubtract, kUnion, kIntersect };

struct CsgOperation {
  Ref<GameObject> brush;
  Ref<GameObject> target;
  Operation operation = Operation::kSubtract;
  // Drawn on the faces the brush made when `use_custom_material` is on; else they keep
  // the brush's own material.
  std::shared_ptr<Material> custom_material;
  bool use_custom_material = false;
  bool hide_sources = false;   // switch the target and the brush off once the result exists
  bool keep_submeshes = true;  // the brush's faces drawn on their own (their own material)

  // Makes the result object, named "<target> - <brush>". Returns nullptr, logging why,
  // when either object is missing or not a closed solid, or the cut fails; the sources
  // are then left as they were.
  GameObject* perform();
};

// The solid an object draws, in world space: its box or sphere, or its run-time mesh.
// Empty (with `error` set) for anything else.
TriangleMesh world_solid(const GameObject& object, std::string& error);

}  // namespace gallows::csg
