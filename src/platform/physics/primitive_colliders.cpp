#include "platform/physics/primitive_colliders.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(BoxCollider) {
  type.base("Collider").property("size", &BoxCollider::size, &BoxCollider::set_size);
}

GALLOWS_REGISTER(SphereCollider) {
  type.base("Collider").property("radius", &SphereCollider::radius, &SphereCollider::set_radius);
}

GALLOWS_REGISTER(CapsuleCollider) {
  type.base("Collider")
      .property("radius", &CapsuleCollider::radius, &CapsuleCollider::set_radius)
      .property("height", &CapsuleCollider::height, &CapsuleCollider::set_height)
      .property("direction", &CapsuleCollider::direction, &CapsuleCollider::set_direction);
}

// Its triangles come from code (the mesh cut); scenes place it with no fields of its own.
GALLOWS_REGISTER(MeshCollider) {
  type.base("Collider");
}

}  // namespace gallows
