/*
 * Sorts renderers into the drawable lists by kind and manages which material each one draws with.
 * A renderer starts on the shared catalog material; instance_material() gives it a private clone,
 * which material() prefers from then on. Assigning a new shared material discards that clone.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"
#include "platform/render/drawables.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace gallows {

// The destructor is pure virtual to keep the class abstract, yet derived destructors still call
// it, so it needs this body.
Renderer::~Renderer() = default;

void Renderer::on_enable() {
  Drawables* lists = drawables();
  if (!lists) return;
  // Told apart once here, so a frame never asks a renderer what it is.
  DrawableKind kind = DrawableKind::kMesh;
  // A skinned mesh passes the MeshRenderer test through its base class and is listed as a mesh. A
  // renderer of no listed kind is not added.
  if (dynamic_cast<SpriteRenderer*>(this))
    kind = DrawableKind::kSprite;
  else if (dynamic_cast<LineRenderer*>(this))
    kind = DrawableKind::kLine;
  else if (!dynamic_cast<MeshRenderer*>(this))
    return;
  lists->add(this, kind);
}

void Renderer::on_disable() {
  if (Drawables* lists = drawables()) lists->remove(this);
}

void Renderer::set_shared_material(const AssetRef<Material>& material) {
  shared_material_ = material;
  // The old copy would otherwise keep hiding the new material. References returned earlier by
  // instance_material() end here.
  instance_.reset();
}

Material* Renderer::material() const {
  if (instance_) return instance_.get();
  return shared_material_.get();
}

Material& Renderer::instance_material() {
  if (!instance_) {
    if (Material* shared = shared_material_.get()) {
      instance_ = shared->clone(shared->name + " (Instance)");
    } else {
      instance_ = std::make_shared<Material>();
      instance_->name = "Default (Instance)";
    }
  }
  return *instance_;
}

std::string Renderer::material_name() const {
  const Material* m = material();
  return m ? m->name : std::string();
}

GALLOWS_REGISTER(Renderer) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .property("sharedMaterial", &Renderer::shared_material, &Renderer::set_shared_material)
      .read_only("material", &Renderer::material_name);
}

GALLOWS_REGISTER(MeshRenderer) {
  type.base("Renderer").field("mesh", &MeshRenderer::mesh);
}

GALLOWS_REGISTER(SkinnedMeshRenderer) {
  type.base("MeshRenderer");
}

}  // namespace gallows
