// Queries that game code makes every frame (the camera's pull-in, the occluder test):
// they write into the caller's buffers and build nothing on the heap.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_state.h"

namespace gallows {

using namespace physics_detail;

namespace {

// A null object, as for a collision object that stands for no collider, is on no layer.
bool on_layers(const GameObject* object, uint32_t layer_mask) {
  return object && (layer_bit(object->layer()) & layer_mask) != 0;
}

// True for the root itself and for anything below it, found by walking up the parents. A null root
// means nothing is ignored.
bool under(const GameObject* object, const GameObject* root) {
  if (!root) return false;
  for (const GameObject* o = object; o;
       o = o->transform().parent() ? &o->transform().parent()->game_object() : nullptr) {
    if (o == root) return true;
  }
  return false;
}

// Keeps the nearest solid collider a swept shape meets, outside the ignored hierarchy. The base
// class stores the fraction, point and normal; found remembers whose they are.
class SweepCollector : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCollector(const btVector3& from, const btVector3& to, uint32_t mask,
                 const GameObject* ignore_root)
      : ClosestConvexResultCallback(from, to), mask_(mask), ignore_root_(ignore_root) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Participant who =
        participant_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Refusing here saves the sweep against the shape. The hit is checked again in
    // addSingleResult, where the exact collider is known.
    return !who.trigger && on_layers(who.object, mask_) && !under(who.object, ignore_root_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool world_normal) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderBinding* binding = collider_at(result.m_hitCollisionObject, child);
    // The refused hit never reaches the base class, so m_closestHitFraction stays as it was and a
    // collider farther along can still become the result.
    if (!binding || !binding->collider->taking_part() || binding->trigger) return 1;
    if (under(binding->object, ignore_root_)) return 1;
    // Bullet reports a convex hit only when it is nearer than the closest so far, so the latest
    // collider stored here matches the fraction the base class keeps.
    found = binding;
    return ClosestConvexResultCallback::addSingleResult(result, world_normal);
  }

  ColliderBinding* found = nullptr;

 private:
  uint32_t mask_;
  const GameObject* ignore_root_;
};

// Writes each accepted ray hit straight into the caller's vector, with no list of its own in
// between. It holds a reference, so the vector must outlive the cast. Since m_closestHitFraction
// is never lowered, hits along the whole ray are reported.
class BufferedRay : public btCollisionWorld::RayResultCallback {
 public:
  BufferedRay(uint32_t mask, QueryTriggers triggers, const Vec3& origin, const Vec3& unit,
              float distance, std::vector<RaycastHit>& hits)
      : mask_(mask),
        triggers_(triggers),
        origin_(origin),
        unit_(unit),
        distance_(distance),
        hits_(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Participant who =
        participant_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (who.trigger && triggers_ == QueryTriggers::kIgnore) return false;
    return on_layers(who.object, mask_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool world_normal) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderBinding* binding = collider_at(result.m_collisionObject, child);
    if (!binding || !binding->collider->taking_part()) return m_closestHitFraction;
    if (binding->trigger && triggers_ == QueryTriggers::kIgnore) return m_closestHitFraction;
    if (!on_layers(binding->object, mask_)) return m_closestHitFraction;
    btVector3 normal = world_normal ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
    // The rotated normal is brought to unit length; a zero one is left alone to avoid a division
    // by zero.
    if (normal.length2() > 0) normal.normalize();
    m_collisionObject = result.m_collisionObject;
    RaycastHit hit;
    hit.collider = binding->collider;
    // The fraction is of the capped distance: 0.5 on an 8 unit ray gives 4, and the point follows
    // from origin and unit direction.
    hit.distance = static_cast<float>(result.m_hitFraction) * distance_;
    hit.point = origin_ + unit_ * hit.distance;
    hit.normal = to_glm(normal);
    hits_.push_back(hit);
    return m_closestHitFraction;
  }

 private:
  uint32_t mask_;
  QueryTriggers triggers_;
  Vec3 origin_;
  Vec3 unit_;
  float distance_;
  std::vector<RaycastHit>& hits_;
};

}  // namespace

// Returns false and leaves hit untouched when nothing is met or the input is unusable. The
// reported distance is how far the sphere's centre travels, not how far away the contact point is:
// a sphere of radius 0.5 heading straight at a wall 5 units away stops at about 4.5.
bool PhysicsWorld::sphere_cast(const Vec3& origin, float radius, const Vec3& direction,
                               float max_distance, uint32_t layer_mask, RaycastHit& hit,
                               const GameObject* ignore_root) {
  const float length = glm::length(direction);
  // A direction too short to normalize, a distance of zero or less, and NaN in either all end
  // here.
  if (!(length > 1e-6f) || !(max_distance > 0)) return false;
  const Vec3 unit = direction / length;
  const float distance = std::min(max_distance, kUnlimited);
  const btVector3 from = to_bt(origin);
  const btVector3 to = to_bt(origin + unit * distance);
  // The floor keeps a real sphere for a zero or negative radius, so the sweep then works much like
  // a thin ray.
  btSphereShape sphere(std::max(radius, 1e-3f));
  SweepCollector collector(from, to, layer_mask, ignore_root);
  // Start and end have the same identity rotation, so the sweep is a pure translation.
  state_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), collector);
  if (!collector.hasHit() || !collector.found) return false;
  hit.collider = collector.found->collider;
  hit.distance = static_cast<float>(collector.m_closestHitFraction) * distance;
  // Bullet supplies the contact point on the surface that was met, so unlike in the ray casts it
  // is not derived from origin and distance.
  hit.point = to_glm(collector.m_hitPointWorld);
  hit.normal = to_glm(collector.m_hitNormalWorld);
  return true;
}

// Fills hits in the order Bullet reports them, unsorted; a caller that needs the nearest has to
// look for it.
void PhysicsWorld::raycast_all(const Vec3& origin, const Vec3& direction, float max_distance,
                               uint32_t layer_mask, QueryTriggers triggers,
                               std::vector<RaycastHit>& hits) {
  // Cleared before the input checks, so a refused query leaves an empty list rather than the last
  // one's hits. clear() keeps the capacity, which is what lets repeated calls reuse the buffer.
  hits.clear();
  const float length = glm::length(direction);
  if (!(length > 1e-6f) || !(max_distance > 0)) return;
  const float distance = std::min(max_distance, kUnlimited);
  const Vec3 unit = direction / length;
  BufferedRay collector(layer_mask, triggers, origin, unit, distance, hits);
  state_->world.rayTest(to_bt(origin), to_bt(origin + unit * distance), collector);
}

}  // namespace gallows
