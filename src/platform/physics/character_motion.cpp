// The character mover's displacement: sweeps of its capsule through the world.
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_state.h"

namespace gallows {

using namespace physics_detail;

namespace {

constexpr btScalar kTiny = 1e-5f;
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;

// What blocks the mover: solid colliders other than itself and what it carries.
bool blocks(const ColliderBinding& self, const btCollisionObject* other) {
  if (other == self.object_in_world.get()) return false;
  const Participant them = participant_of(other);
  if (!them.object || them.trigger) return false;
  if (them.object == self.object) return false;
  return !(self.root && self.root == them.root);
}

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCallback(const ColliderBinding& self, const btVector3& direction)
      : self_(self), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(self_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool world_normal) override {
    const btVector3 normal =
        world_normal
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Surfaces we move away from or along do not stop us.
    if (normal.dot(direction_) > -kTiny) return m_closestHitFraction;
    if (result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = result.m_hitFraction;
      normal_ = normal;
      point_ = result.m_hitPointLocal;  // in world space for sweeps
    }
    return m_closestHitFraction;
  }

  const btVector3& normal() const { return normal_; }
  const btVector3& point() const { return point_; }

 private:
  const ColliderBinding& self_;
  btVector3 direction_;
  btVector3 normal_{0, 1, 0};
  btVector3 point_{0, 0, 0};
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
 public:
  explicit PenetrationCallback(const ColliderBinding& self) : self_(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(self_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const btScalar depth = -point.getDistance();
    if (depth <= kTiny) return 0;
    // The normal points from the second object to the first.
    const bool mover_first = a->getCollisionObject() == self_.object_in_world.get();
    const btVector3 out = mover_first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    push_ += out * depth;
    deepest_ = std::max(deepest_, depth);
    return 0;
  }

  btVector3 push() const { return push_; }
  btScalar deepest() const { return deepest_; }

 private:
  const ColliderBinding& self_;
  btVector3 push_{0, 0, 0};
  btScalar deepest_ = 0;
};

struct Sweep {
  bool hit = false;
  btScalar travel = 0;  // how far the capsule may go, keeping its skin
  btVector3 normal{0, 1, 0};
  btVector3 point{0, 0, 0};
};

class Mover {
 public:
  Mover(btDiscreteDynamicsWorld& world, ColliderBinding& self, float skin)
      : world_(world),
        self_(self),
        skin_(skin),
        shape_(static_cast<btConvexShape*>(self.shape.get())) {}

  Sweep sweep(const btVector3& from, const btVector3& motion) const {
    Sweep out;
    const btScalar length = motion.length();
    if (length < kTiny) return out;
    const btVector3 direction = motion / length;
    SweepCallback callback(self_, direction);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + direction * (length + skin_));
    world_.convexSweepTest(shape_, start, end, callback);
    out.travel = length;
    if (!callback.hasHit()) return out;
    out.hit = true;
    out.travel =
        std::clamp(callback.m_closestHitFraction * (length + skin_) - skin_, btScalar(0), length);
    out.normal = callback.normal();
    out.point = callback.point();
    return out;
  }

  // Pushes the capsule out of whatever it overlaps (after something moved into it).
  btVector3 recover(btVector3 position) {
    for (int i = 0; i < kRecoverIterations; ++i) {
      place(position);
      PenetrationCallback callback(self_);
      world_.contactTest(self_.object_in_world.get(), callback);
      if (callback.deepest() <= kTiny) break;
      position += callback.push();
    }
    return position;
  }

  void place(const btVector3& position) {
    self_.object_in_world->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
  }

 private:
  btDiscreteDynamicsWorld& world_;
  ColliderBinding& self_;
  btScalar skin_;
  const btConvexShape* shape_;
};

// What a sideways move ran into: walls, or the ground and ceiling when they slope.
int flag_for(const btVector3& normal) {
  if (normal.y() > 0.7f) return kCollidedBelow;
  if (normal.y() < -0.7f) return kCollidedAbove;
  return kCollidedSides;
}

// One try at a move. With `may_step` the capsule is first lifted by the step height so that
// low ledges pass under it; the try is refused when it would come down on an edge too
// high to step onto.
struct MoveRequest {
  btVector3 motion;
  btScalar step;
  btScalar walkable;     // smallest up component of a walkable surface's normal
  btScalar foot;         // height of the capsule's bottom before the move
  btScalar foot_offset;  // from the capsule's centre down to its bottom
  bool grounded;         // at the end of the previous move
};

struct MoveResult {
  btVector3 position;
  int flags = kCollidedNone;
  bool refused = false;
};

MoveResult try_move(const Mover& m, btVector3 position, const MoveRequest& r, bool may_step) {
  const btVector3 up(0, 1, 0);
  MoveResult out;
  const btScalar vertical = r.motion.y();
  btVector3 across(r.motion.x(), 0, r.motion.z());

  btScalar lift = 0;
  if (may_step && across.length() > kTiny && r.step > 0) {
    lift = m.sweep(position, up * r.step).travel;
    position += up * lift;
  }

  // Slide along what is in the way. Slopes too steep to walk count as upright walls.
  for (int i = 0; i < kSlideIterations && across.length() > kTiny; ++i) {
    const Sweep hit = m.sweep(position, across);
    const btVector3 direction = across.normalized();
    position += direction * hit.travel;
    if (!hit.hit) break;
    out.flags |= flag_for(hit.normal);
    btVector3 normal = hit.normal;
    if (normal.y() < r.walkable) {
      normal.setY(0);
      if (normal.length() < kTiny) break;
      normal.normalize();
    }
    btVector3 rest = across - direction * hit.travel;
    rest -= normal * rest.dot(normal);
    across = rest;
  }

  if (vertical > 0) {
    const Sweep hit = m.sweep(position, up * vertical);
    position += up * hit.travel;
    if (hit.hit) out.flags |= kCollidedAbove;
  }

  // Come down again: the lift, the fall, and on the ground a step's worth more, so that
  // walking down slopes, steps and over edges keeps the feet on the ground.
  const btScalar fall = lift + std::max(btScalar(0), -vertical);
  const btScalar snap = (r.grounded && vertical <= 0) ? r.step : 0;
  if (fall + snap > kTiny) {
    const Sweep hit = m.sweep(position, -up * (fall + snap));
    if (hit.hit) {
      position -= up * hit.travel;
      out.flags |= kCollidedBelow;
      if (lift > 0 && hit.normal.y() < r.walkable && hit.point.y() > r.foot + r.step + kTiny)
        out.refused = true;
    } else {
      position -= up * fall;
    }
  }
  out.position = position;
  return out;
}

}  // namespace

int PhysicsWorld::move_character(CharacterController& mover, const Vec3& motion) {
  ColliderBinding* self = mover.binding_;
  if (!self || !self->object_in_world) return kCollidedNone;
  WorldState& s = *state_;
  Transform& transform = mover.transform();
  // Start from where the transform is now, in case it was moved since the last step.
  const btVector3 start = collider_pose(*self).getOrigin();
  const btScalar skin = std::max(mover.skin_width, 0.001f);
  const auto* capsule = static_cast<const btCapsuleShape*>(self->shape.get());
  Mover m(s.world, *self, skin);
  const btTransform placed_at = self->object_in_world->getWorldTransform();

  const btVector3 position = m.recover(start);
  MoveRequest request;
  request.motion = to_bt(motion);
  request.step = std::max(mover.step_offset, 0.0f);
  request.walkable = std::cos(glm::radians(std::clamp(mover.slope_limit, 0.0f, 90.0f)));
  request.foot_offset = capsule->getHalfHeight() + capsule->getRadius();
  request.foot = position.y() - request.foot_offset;
  request.grounded = mover.is_grounded();
  MoveResult result = try_move(m, position, request, true);
  if (result.refused) result = try_move(m, position, request, false);

  const btVector3 moved = result.position - start;
  // A character standing still is not moved at all, so that its pairs with the ground stay
  // still (the capsule against a floor box is the costliest pair a level has).
  if (!moved.isZero()) transform.set_position(transform.position() + to_glm(moved));
  const bool placed = !(result.position - placed_at.getOrigin()).isZero();
  m.place(result.position);
  if (placed) {
    s.world.updateSingleAabb(self->object_in_world.get());
    mark_placed(s, *self);
  }
  self->seen_pose = transform.pose_version();
  mover.flags_ = result.flags;
  const float dt = mover.game_object().engine().time().delta_time;
  mover.velocity_ = dt > 0 ? to_glm(moved) / dt : Vec3(0);
  return result.flags;
}

}  // namespace gallows
