#pragma once

// Which pairs of colliders count as touching, in both worlds. Internal to the physics module.
namespace gallows {
class GameObject;
}

namespace gallows::physics_detail {

// Who a collider stands for when the world decides whether a pair counts.
struct Participant {
  const GameObject* object = nullptr;
  // The nearest object, this one or above, with a body or a mover: colliders under one
  // such object never pair with each other.
  const GameObject* root = nullptr;
  bool trigger = false;
  bool moving = false;  // a dynamic or kinematic body, a moved collider, or the mover
};

// A trigger pairs with whatever overlaps it; two solid colliders only when one moves.
inline bool pair_counts(const Participant& a, const Participant& b) {
  if (a.object == b.object) return false;
  if (a.root && a.root == b.root) return false;
  if (a.trigger || b.trigger) return true;
  return a.moving || b.moving;
}

}  // namespace gallows::physics_detail
