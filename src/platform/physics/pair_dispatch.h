#pragma once

// The narrow phase of the 3D world, pair by pair, in front of Bullet's own:
//   - a pair of two colliders that neither moved nor changed since the last step keeps the
//     contact it had (the same shapes at the same poses would give the same answer), so a
//     trigger resting on a floor costs nothing per step;
//   - a pair with a trigger in it, when either side moved or changed, is measured afresh.
//     Bullet keeps a contact point while the shapes move along its normal (it only drops
//     points that slide sideways or open up past the contact distance), so a point found
//     deep inside a volume survived a jump or a walk straight out through the nearest face,
//     and the leave never came. Triggers have no contact response, so nothing else reads
//     the points it forgets.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace gallows::physics_detail {

class PairDispatcher : public btCollisionDispatcher {
 public:
  explicit PairDispatcher(btCollisionConfiguration* configuration);

  // The step whose narrow phase runs next: a collider placed, added or changed since the
  // last narrow phase carries this number (ColliderBinding::changed_step).
  uint64_t step() const { return step_; }
  void step_done() { ++step_; }

  // Pairs the last narrow phase measured and left alone, for the benchmarks.
  int measured_pairs() const { return measured_; }
  int still_pairs() const { return still_; }
  void reset_counts() { measured_ = still_ = 0; }

 private:
  static void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                            const btDispatcherInfo& info);

  uint64_t step_ = 1;
  int measured_ = 0;
  int still_ = 0;
  btManifoldArray manifolds_;  // kept, so forgetting points allocates nothing
};

}  // namespace gallows::physics_detail
