#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/assets.h"
#include "platform/render/material.h"
#include "platform/render/runtime_mesh.h"

namespace gallows {

// What every drawn thing has: an enabled switch and a material. The renderer points at the
// shared catalog material; it gets a copy of its own only when game code asks for one.
class Renderer : public Component {
 public:
  ~Renderer() override = 0;

  // Put in and taken out of the renderer's lists (platform/render/drawables.h).
  void on_enable() override;
  void on_disable() override;

  const AssetRef<Material>& shared_material() const { return shared_material_; }
  // Replaces the material and drops this renderer's own copy, if it had one.
  void set_shared_material(const AssetRef<Material>& material);
  // The material drawn: the renderer's own copy if it has one, else the shared one
  // (nullptr when neither exists).
  Material* material() const;
  // This renderer's own copy of its material, made on the first call; changes to it show
  // on this renderer only. Without a shared material the copy starts from defaults.
  Material& instance_material();
  bool has_instance_material() const { return instance_ != nullptr; }
  // Name of the material drawn ("" for none).
  std::string material_name() const;

 private:
  AssetRef<Material> shared_material_;
  std::shared_ptr<Material> instance_;
};

enum class PrimitiveMesh { kBox, kSphere, kCapsule, kCylinder, kPlane, kQuad };

template <class E>
struct EnumNames;
template <>
struct EnumNames<PrimitiveMesh> {
  static inline const std::vector<std::string> names{"Box",      "Sphere", "Capsule",
                                                     "Cylinder", "Plane",  "Quad"};
};

// A primitive mesh drawn with a material, or a mesh made at run time in its place.
class MeshRenderer : public Renderer {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::kBox;
  std::shared_ptr<const RuntimeMesh> runtime_mesh;  // drawn instead of `mesh` when set
  // Set by the front end while a static batch draws this mesh for it.
  bool in_static_batch = false;
};

// A character's deforming mesh; drawn as its primitive stand-in by the front end.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  SkinnedMeshRenderer() { mesh = PrimitiveMesh::kCapsule; }
};

}  // namespace gallows
