#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/packages/character/lock_on.h"
#include "platform/packages/character/third_person_camera.h"

namespace gallows {
class Collider;
}

// On the player, beside the lock-on component: every physics step it looks for enemies in
// a sphere around the player and locks the camera on the nearest, changing target at
// most once per `TimeBetweenTargetChange` seconds. A target whose guard is dead is let go
// at once. Locking a guard this way makes it the camera's neck-break target too.
class AutoLockOnClosestEnemy : public gallows::Component {
 public:
  int EnemyLayers = -1;
  float AutoLockRadius = 5;
  float TimeBetweenTargetChange = 1;
  float _currentChangeTime = 0;
  bool DebugShowRadius = false;  // the editor's wire sphere; nothing in the game
  gallows::Ref<gallows::ThirdPersonCamera> vCamera;
  gallows::Ref<gallows::LockOn> vLock;

  void awake() override;
  void update() override;
  void fixed_update() override;

  gallows::Transform* currentEnemy() const { return _currentEnemy.get(); }
  gallows::Ref<gallows::Transform> current_enemy_ref() const { return _currentEnemy; }
  void set_currentEnemy(gallows::Transform* enemy);

 private:
  gallows::Ref<gallows::Transform> _currentEnemy;
  std::vector<gallows::Collider*> found_;  // keeps its capacity between steps
};
