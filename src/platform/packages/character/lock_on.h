#pragma once

// The lock-on component, on the player. Its button (`ToggleLock`, the lock-on key)
// locks the third-person camera on the nearest object tagged "Enemy" within `range` on
// `enemyLayers`, or releases the lock held. Locks and releases, its own and those of
// other lock-on components (the automatic one), are raised as two events carrying the
// target: `raise_locked` and `raise_released`. Listeners are plain callbacks with an
// owner; a listener whose owner is gone is skipped and dropped.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace gallows {

class LockOn : public Component {
 public:
  using Listener = std::function<void(Transform& target)>;

  float range = 6;
  int enemyLayers = -1;         // bit n: layer n
  Ref<Transform> lockedTarget;  // state: the target of the last lock event, until released

  // UI action of the lock-on button.
  void ToggleLock();

  void raise_locked(Transform& target);
  void raise_released(Transform& target);
  void on_locked(Component& owner, Listener listener);
  void on_released(Component& owner, Listener listener);

  // The nearest "Enemy"-tagged object in range, or nullptr.
  Transform* nearest_enemy() const;

 private:
  struct Entry {
    Ref<Component> owner;
    Listener call;
  };
  static void raise(std::vector<Entry>& listeners, Transform& target);

  std::vector<Entry> locked_listeners_;
  std::vector<Entry> released_listeners_;
};

}  // namespace gallows
