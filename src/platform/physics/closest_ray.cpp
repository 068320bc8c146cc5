// The closest hit of a ray, found without a heap allocation: Bullet's own closest-hit
// callback, filtered by layer, trigger and taking part as the other queries are.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_state.h"

namespace gallows {

using namespace physics_detail;

namespace {

// Filters in two passes: needsCollision() drops whole objects before the shape test, and
// addSingleResult() checks the collider actually hit, as one Bullet object may hold several. A
// refused hit returns m_closestHitFraction unchanged, so the ray goes on to what lies behind it.
class ClosestAccepted : public btCollisionWorld::RayResultCallback {
 public:
  ClosestAccepted(uint32_t layer_mask, QueryTriggers triggers)
      : layer_mask_(layer_mask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Participant who =
        participant_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!who.object) return false;
    if (who.trigger && triggers_ == QueryTriggers::kIgnore) return false;
    return (layer_bit(who.object->layer()) & layer_mask_) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool world_normal) override {
    // Without shape info there is no child index, and -1 is passed in its place.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderBinding* b = collider_at(result.m_collisionObject, child);
    if (!b || !b->collider->taking_part()) return m_closestHitFraction;
    if (b->trigger && triggers_ == QueryTriggers::kIgnore) return m_closestHitFraction;
    if ((layer_bit(b->object->layer()) & layer_mask_) == 0) return m_closestHitFraction;
    // An equal fraction does not replace the earlier hit, so of two surfaces at the same distance
    // the first reported stays.
    if (found && result.m_hitFraction >= fraction) return m_closestHitFraction;
    found = b;
    fraction = result.m_hitFraction;
    // A normal given in the object's own frame is turned by its rotation into world space.
    normal = world_normal ? result.m_hitNormalLocal
                          : result.m_collisionObject->getWorldTransform().getBasis() *
                                result.m_hitNormalLocal;
    m_collisionObject = result.m_collisionObject;
    // Shrinking the fraction lets Bullet pass over whatever lies farther away.
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  ColliderBinding* found = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};

 private:
  uint32_t layer_mask_;
  QueryTriggers triggers_;
};

}  // namespace

bool PhysicsWorld::raycast_closest(const Vec3& origin, const Vec3& direction, float max_distance,
                                   uint32_t layer_mask, QueryTriggers triggers, RaycastHit& hit) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is refused too, along with a zero direction or
  // distance.
  if (!(length > 1e-6f) || !(max_distance > 0)) return false;
  const float distance = std::min(max_distance, kUnlimited);
  const Vec3 unit = direction / length;
  ClosestAccepted callback(layer_mask, triggers);
  state_->world.rayTest(to_bt(origin), to_bt(origin + unit * distance), callback);
  if (!callback.found) return false;
  hit.collider = callback.found->collider;
  // The fraction runs along the capped ray, not along direction: for direction (0, 0, 2) and
  // distance 10, a fraction of 0.25 gives 2.5 units.
  hit.distance = static_cast<float>(callback.fraction) * distance;
  hit.point = origin + unit * hit.distance;
  const btVector3 n = callback.normal;
  hit.normal = to_glm(n.length2() > 0 ? n.normalized() : n);
  return true;
}

}  // namespace gallows
