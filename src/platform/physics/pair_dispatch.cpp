/*
 * Bullet calls near_callback for each overlapping pair in its broadphase, and here that pair's
 * contacts are kept, cleared and found again, or updated as usual. The choice rests on each
 * collider's changed_step against step_, which step_done() raises once a step is over.
 */
#include "platform/physics/pair_dispatch.h"

#include "platform/physics/world_state.h"

namespace gallows::physics_detail {
namespace {

// The collider behind a standalone collision object, or null (a body, or not ours).
const ColliderBinding* standalone(const btCollisionObject* object) {
  // Under another tag the user pointer is something else (a rigid body stores its BodyBinding
  // there), so the tag is checked before the cast.
  if (object->getUserIndex() != kColliderTag) return nullptr;
  return static_cast<const ColliderBinding*>(object->getUserPointer());
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  setNearCallback(&PairDispatcher::near_callback);
}

void PairDispatcher::near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                   const btDispatcherInfo& info) {
  auto& self = static_cast<PairDispatcher&>(dispatcher);
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const ColliderBinding* a = standalone(o0);
  const ColliderBinding* b = standalone(o1);
  // Bodies are moved by the simulation itself: they are measured every step.
  const bool a_still = a && a->changed_step < self.step_;
  const bool b_still = b && b->changed_step < self.step_;
  // With step_ at 5, colliders last changed in step 4 or before are still. A new pair has no
  // algorithm, hence no contact to keep, and is measured anyway.
  if (a_still && b_still && pair.m_algorithm) {
    ++self.still_;
    return;
  }
  ++self.measured_;
  const bool trigger = (a && a->trigger) || (b && b->trigger);
  if (trigger && pair.m_algorithm) {
    // Resizing to 0 keeps the storage; getAllContactManifolds appends to what is there.
    self.manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(self.manifolds_);
    for (int i = 0; i < self.manifolds_.size(); ++i) self.manifolds_[i]->clearManifold();
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace gallows::physics_detail
