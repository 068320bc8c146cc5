// Ray casts and sphere overlaps against the 3D world.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_state.h"

namespace gallows {

using namespace physics_detail;

namespace {

// Filters at two depths: accepts_object() turns whole collision objects away before their shapes
// are measured, and accepts() then judges the single collider that was hit, which for a body's
// compound is known only at that point.
struct QueryFilter {
  uint32_t layer_mask;
  QueryTriggers triggers;

  bool accepts_object(const btCollisionObject* object) const {
    const Participant who = participant_of(object);
    if (!who.object) return false;
    if (who.trigger && triggers == QueryTriggers::kIgnore) return false;
    return (layer_bit(who.object->layer()) & layer_mask) != 0;
  }
  bool accepts(const ColliderBinding* b) const {
    if (!b || !b->collider->taking_part()) return false;
    if (b->trigger && triggers == QueryTriggers::kIgnore) return false;
    return (layer_bit(b->object->layer()) & layer_mask) != 0;
  }
};

struct RayFound {
  ColliderBinding* binding;
  btScalar fraction;
  btVector3 normal;
};

// Gathers ray hits. Bullet skips what lies beyond m_closestHitFraction, so leaving it at 1 yields
// all hits, while lowering it to each nearer hit lets Bullet drop the rest early.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(QueryFilter filter, bool closest_only)
      : filter_(filter), closest_only_(closest_only) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts_object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool world_normal) override {
    // For a compound, Bullet puts the child's index into m_triangleIndex; without local shape info
    // there is no child to name and -1 is passed.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderBinding* binding = collider_at(result.m_collisionObject, child);
    // Returning the fraction unchanged makes a refused collider transparent: it neither shortens
    // the ray nor hides what is behind it.
    if (!filter_.accepts(binding)) return m_closestHitFraction;
    const btVector3 normal =
        world_normal
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    m_collisionObject = result.m_collisionObject;
    if (!closest_only_) {
      found.push_back({binding, result.m_hitFraction, normal});
      return m_closestHitFraction;
    }
    // found holds at most one entry in this mode. On a tie the earlier reported hit stays, because
    // the comparison is strict.
    if (found.empty() || result.m_hitFraction < found.front().fraction) {
      found.assign(1, {binding, result.m_hitFraction, normal});
      m_closestHitFraction = result.m_hitFraction;
    }
    return m_closestHitFraction;
  }

  std::vector<RayFound> found;

 private:
  QueryFilter filter_;
  bool closest_only_;
};

// Gathers the colliders that touch the probe. Bullet calls back per contact point, so one collider
// can be listed several times; overlap_sphere() removes the repeats.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(QueryFilter filter, const btCollisionObject* probe)
      : filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.accepts_object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int index_a, const btCollisionObjectWrapper* b, int,
                           int index_b) override {
    // A positive distance is a gap still open between the shapes, not an overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the probe as either side, so the collider and its child index must both
    // come from the side that is not the probe.
    const bool probe_first = a->getCollisionObject() == probe_;
    ColliderBinding* binding = probe_first ? collider_at(b->getCollisionObject(), index_b)
                                           : collider_at(a->getCollisionObject(), index_a);
    if (filter_.accepts(binding)) found.push_back(binding);
    return 0;
  }

  std::vector<ColliderBinding*> found;

 private:
  QueryFilter filter_;
  const btCollisionObject* probe_;
};

std::vector<RaycastHit> cast(btDiscreteDynamicsWorld& world, const Vec3& origin,
                             const Vec3& direction, float max_distance, QueryFilter filter,
                             bool closest_only) {
  std::vector<RaycastHit> hits;
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which a plain "length <= 1e-6f" would let through.
  if (!(length > 1e-6f) || !(max_distance > 0)) return hits;
  // Fractions refer to the segment really cast, so the capped distance is also the one that scales
  // them back: a hit at fraction 0.25 of a 40 unit ray is 10 units away.
  const float distance = std::min(max_distance, PhysicsWorld::kUnlimited);
  const Vec3 unit = direction / length;
  const btVector3 from = to_bt(origin);
  const btVector3 to = to_bt(origin + unit * distance);
  RayCollector collector(filter, closest_only);
  world.rayTest(from, to, collector);
  for (const RayFound& f : collector.found) {
    RaycastHit hit;
    hit.collider = f.binding->collider;
    hit.distance = static_cast<float>(f.fraction) * distance;
    hit.point = origin + unit * hit.distance;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = to_glm(f.normal.length2() > 0 ? f.normal.normalized() : f.normal);
    hits.push_back(hit);
  }
  return hits;
}

}  // namespace

// The hits come in the order Bullet reports them, not sorted by distance.
std::vector<RaycastHit> PhysicsWorld::raycast_all(const Vec3& origin, const Vec3& direction,
                                                  float max_distance, uint32_t layer_mask,
                                                  QueryTriggers triggers) {
  return cast(state_->world, origin, direction, max_distance, {layer_mask, triggers}, false);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float max_distance, uint32_t layer_mask,
                                                QueryTriggers triggers) {
  // With closest_only set the result has one hit or none, so front() is the nearest.
  auto hits = cast(state_->world, origin, direction, max_distance, {layer_mask, triggers}, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const Vec3& center, float radius,
                                                    uint32_t layer_mask, QueryTriggers triggers) {
  // A zero or negative radius becomes a tiny sphere, so the query then acts as a test of the point
  // itself.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe lives on the stack and is never added to the world; contactTest only compares it
  // with what is there.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  OverlapCollector collector({layer_mask, triggers}, &probe);
  state_->world.contactTest(&probe, collector);
  std::vector<ColliderBinding*>& found = collector.found;
  auto by_serial = [](const ColliderBinding* a, const ColliderBinding* b) {
    return a->serial < b->serial;
  };
  // Sorting by serial puts the repeats of a collider side by side for unique(), and gives callers
  // the join order rather than one that depends on Bullet's internal pair order.
  std::sort(found.begin(), found.end(), by_serial);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (ColliderBinding* b : found) colliders.push_back(b->collider);
  return colliders;
}

}  // namespace gallows
