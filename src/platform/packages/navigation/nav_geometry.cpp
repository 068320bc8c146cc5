/*
 * Collects the level's standing geometry for the mesh build. `gather_static_boxes` walks the
 * active scene from its roots, `shapes_navigation` picks the boxes that count, and `add_box` puts
 * each into the soup as six quads, twelve triangles, in world space. Boxes that touch or overlap
 * are added whole, with no merging.
 */
#include "platform/packages/navigation/nav_geometry.h"

#include "platform/core/engine.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace gallows::nav {

bool shapes_navigation(const BoxCollider& box) {
  if (!box.is_active_and_enabled() || box.is_trigger()) return false;
  // A box with no body, a disabled one or a kinematic one counts. A kinematic box enters the soup
  // where it stands at this moment; moving it later does not change the triangles.
  const Rigidbody* body = box.game_object().get_component<Rigidbody>();
  return !body || !body->enabled() || body->is_kinematic;
}

void add_box(const BoxCollider& box, TriangleSoup& soup) {
  const Mat4 pose = box.transform().local_to_world();
  const Vec3 half = box.size() * 0.5f;
  // Signs pick the corner: with size (2, 1, 4) and centre 0, `corner(-1, 1, -1)` is (-1, 0.5, -2)
  // before the pose is applied.
  auto corner = [&](float sx, float sy, float sz) {
    const Vec3 local = box.center() + Vec3(sx * half.x, sy * half.y, sz * half.z);
    return Vec3(pose * Vec4(local, 1.0f));
  };
  // The zero w leaves out the translation. The length follows the object's scale, which is
  // harmless as `add_quad` uses only the sign of a dot product.
  auto outward = [&](float x, float y, float z) { return Vec3(pose * Vec4(x, y, z, 0.0f)); };
  // Each face: its four corners in order round the face, and its outward normal.
  soup.add_quad(corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1),
                outward(0, 1, 0));
  soup.add_quad(corner(-1, -1, -1), corner(-1, -1, 1), corner(1, -1, 1), corner(1, -1, -1),
                outward(0, -1, 0));
  soup.add_quad(corner(1, -1, -1), corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1),
                outward(1, 0, 0));
  soup.add_quad(corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1),
                outward(-1, 0, 0));
  soup.add_quad(corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1),
                outward(0, 0, 1));
  soup.add_quad(corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1),
                outward(0, 0, -1));
}

void gather_static_boxes(Engine& engine, TriangleSoup& soup) {
  for (GameObject* root : engine.active_scene().roots) {
    if (!root->active_in_hierarchy()) continue;
    for (BoxCollider* box : root->get_components_in_children<BoxCollider>()) {
      // The root test above covers only the root; a switched-off child or collider is turned away
      // here.
      if (shapes_navigation(*box)) add_box(*box, soup);
    }
  }
}

}  // namespace gallows::nav
