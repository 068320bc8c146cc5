/*
 * Turns collider descriptions into Bullet shapes, volumes and poses, and leads from Bullet's
 * objects back to the engine's. Scale is built into the shapes, since a Bullet transform holds
 * just a position and a rotation; a changed scale therefore needs a new shape. The way back relies
 * on the user index and user pointer of a collision object, which the pair filter and the collider
 * lookup both read. The index says what type the pointer has, so the two must be set together. The
 * world's constructor installs that filter.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_state.h"

namespace gallows::physics_detail {
namespace {

// Bullet keeps a collision margin inside boxes; it must stay well below the box's size.
constexpr float kBoxMargin = 0.04f;
// A floor for sizes, so that a zero dimension or a zero scale still gives Bullet a shape with some
// extent.
constexpr float kSmallest = 1e-3f;

// Mirrored objects have negative scales, so sizes are compared without their sign.
float largest(float a, float b) {
  return std::max(std::abs(a), std::abs(b));
}

// A capsule's radius and total height after the object's scale, for the axis it lies on.
struct CapsuleSize {
  float radius;
  float height;
  int axis;
};

// The radius grows with the larger of the two scales across the axis, the height with the scale
// along it. Radius 0.5, height 2, axis Y and scale (2, 3, 1) give radius 1 and height 6. The
// height is never less than the two caps: with scale (3, 1, 1) the radius is 1.5, so a height of 2
// is raised to 3 and the capsule becomes a ball.
CapsuleSize capsule_size(const ShapeSpec& spec, const Vec3& scale) {
  // The axis travels as a float in the third dimension, so it is rounded and then held to 0..2,
  // which keeps scale[axis] in range.
  const int axis = std::clamp(static_cast<int>(std::lround(spec.dimensions.z)), 0, 2);
  const float across = axis == 0
                           ? largest(scale.y, scale.z)
                           : (axis == 1 ? largest(scale.x, scale.z) : largest(scale.x, scale.y));
  const float radius = std::max(kSmallest, std::abs(spec.dimensions.x) * across);
  const float height = std::abs(spec.dimensions.y) * std::abs(scale[axis]);
  return {radius, std::max(height, 2 * radius), axis};
}

// A triangle surface that owns its triangles (Bullet's mesh shape only points at them).
class OwnedTriangleShape : public btBvhTriangleMeshShape {
 public:
  // The base is built before mesh_, so mesh.get() is read before the move empties the parameter.
  // The move hands over ownership without changing the address the base holds.
  explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

std::unique_ptr<btCollisionShape> triangle_shape(const ShapeSpec& spec, const Vec3& scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  if (spec.triangles) {
    const std::vector<Vec3>& corners = *spec.triangles;
    // Every three corners make a triangle, and leftovers are ignored: 7 corners give 2 triangles.
    // Writing i + 2 on the left avoids size() - 2, which would wrap round to a huge number for an
    // empty list.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      mesh->addTriangle(to_bt(corners[i] * scale), to_bt(corners[i + 1] * scale),
                        to_bt(corners[i + 2] * scale));
    }
  }
  // Bullet cannot build a tree of nothing: an empty surface is a speck.
  if (mesh->getNumTriangles() == 0) return std::make_unique<btSphereShape>(kSmallest);
  return std::make_unique<OwnedTriangleShape>(std::move(mesh));
}

}  // namespace

std::unique_ptr<btCollisionShape> build_shape(const ShapeSpec& spec, const Vec3& scale) {
  switch (spec.kind) {
    case ShapeSpec::Kind::kBox: {
      // Bullet takes half extents: a size of 1 at scale 4 gives 2. The absolute value handles
      // mirrored scales, and a flat side becomes 0.001.
      const Vec3 half = glm::max(glm::abs(spec.dimensions * scale) * 0.5f, Vec3(kSmallest));
      auto box = std::make_unique<btBoxShape>(to_bt(half));
      // At most half of the thinnest half extent: a box with a half extent of 0.05 gets a margin
      // of 0.025, while one with 0.5 keeps the full 0.04.
      box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
      return box;
    }
    case ShapeSpec::Kind::kSphere: {
      // A Bullet sphere cannot be stretched, so the largest axis scale sets its radius.
      const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      return std::make_unique<btSphereShape>(std::max(kSmallest, std::abs(spec.dimensions.x) * s));
    }
    case ShapeSpec::Kind::kCapsule: {
      const CapsuleSize size = capsule_size(spec, scale);
      // Bullet measures a capsule's height between the centres of its caps: total height 6 with
      // radius 1 leaves 4. It cannot be negative, because capsule_size keeps the height at two
      // radii or more.
      const float cylinder = size.height - 2 * size.radius;
      if (size.axis == 0) return std::make_unique<btCapsuleShapeX>(size.radius, cylinder);
      if (size.axis == 2) return std::make_unique<btCapsuleShapeZ>(size.radius, cylinder);
      return std::make_unique<btCapsuleShape>(size.radius, cylinder);
    }
    case ShapeSpec::Kind::kTriangles:
      return triangle_shape(spec, scale);
  }
  return std::make_unique<btSphereShape>(kSmallest);
}

// Box and sphere volumes skip the size floor of build_shape, so a box with a zero side has volume
// 0, and callers must allow for that.
float shape_volume(const ShapeSpec& spec, const Vec3& scale) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (spec.kind) {
    case ShapeSpec::Kind::kBox: {
      const Vec3 size = glm::abs(spec.dimensions * scale);
      return size.x * size.y * size.z;
    }
    case ShapeSpec::Kind::kSphere: {
      const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      const float r = std::abs(spec.dimensions.x) * s;
      return 4.0f / 3.0f * pi * r * r * r;
    }
    case ShapeSpec::Kind::kCapsule: {
      const CapsuleSize size = capsule_size(spec, scale);
      const float r = size.radius;
      // A cylinder plus two half spheres: radius 1 and height 6 give 4π + 4/3π, about 16.76.
      return pi * r * r * (size.height - 2 * r) + 4.0f / 3.0f * pi * r * r * r;
    }
    case ShapeSpec::Kind::kTriangles:
      return 0;  // a surface, not a solid: it carries no share of a body's mass
  }
  return 0;
}

btTransform object_pose(const GameObject& object) {
  const Transform& t = object.transform();
  return to_bt(t.position(), t.rotation());
}

btTransform collider_pose(const ColliderBinding& binding) {
  const Transform& t = binding.object->transform();
  const Quat rotation = t.rotation();
  // The centre is scaled in the object's own frame before it is rotated. Centre (0, 1, 0) with
  // scale (1, 2, 1) is (0, 2, 0); a quarter turn about Z makes it (-2, 0, 0), which is added to
  // the position.
  const Vec3 origin = t.position() + rotation * (binding.center * binding.scale);
  // The mover's capsule stays upright whatever way the character faces.
  if (binding.motion == Motion::kMover)
    return btTransform(btQuaternion::getIdentity(), to_bt(origin));
  return to_bt(origin, rotation);
}

// Climbs from the object itself through its parents and returns the nearest one with a body or
// mover that is taking part. One that is not taking part is passed over and the climb goes on;
// null means there is none up to the top.
GameObject* root_of(GameObject& object) {
  for (GameObject* o = &object; o;) {
    if (auto* body = o->get_component<Rigidbody>(); body && body->taking_part()) return o;
    // One mover per character; asking for the first keeps this step free of allocations.
    if (auto* mover = o->get_component<CharacterController>(); mover && mover->taking_part())
      return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->game_object() : nullptr;
  }
  return nullptr;
}

// The tag must be checked before the cast, as the user pointer is untyped. An object with neither
// tag gives an empty participant.
Participant participant_of(const btCollisionObject* object) {
  if (object->getUserIndex() == kColliderTag)
    return static_cast<const ColliderBinding*>(object->getUserPointer())->participant();
  if (object->getUserIndex() == kBodyTag)
    return static_cast<const BodyBinding*>(object->getUserPointer())->participant();
  return {};
}

ColliderBinding* collider_at(const btCollisionObject* object, int child_index) {
  if (object->getUserIndex() == kColliderTag)
    return static_cast<ColliderBinding*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyTag) {
    const auto* body = static_cast<const BodyBinding*>(object->getUserPointer());
    // Without a compound shape the child index selects nothing, so the first collider stands for
    // the body. With one, children must stay in the same order as the compound's child shapes, and
    // an index out of range, such as -1, gives null.
    if (!body->compound) return body->children.empty() ? nullptr : body->children.front();
    if (child_index >= 0 && static_cast<size_t>(child_index) < body->children.size())
      return body->children[static_cast<size_t>(child_index)];
  }
  return nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  // -1 is Bullet's default user index, so objects that were never tagged keep their pairs.
  // Returning false keeps a pair out of the cache, and no contacts are computed for it.
  if (!a || !b || a->getUserIndex() == -1 || b->getUserIndex() == -1) return true;
  return pair_counts(participant_of(a), participant_of(b));
}

WorldState::WorldState() {
  // One contact distance for every shape, whatever its size, so "touching" means the same
  // everywhere (relative thresholds shrink to nothing on small shapes).
  dispatcher.setDispatcherFlags(0);
  // Bullet keeps the pointer, so the filter has to live as long as the world uses it. It replaces
  // Bullet's built-in group and mask test.
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(btVector3(0, -9.81f, 0));
}

}  // namespace gallows::physics_detail
