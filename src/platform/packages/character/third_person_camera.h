#pragma once

// The third-person camera, on the object tagged "MainCamera". In its late step it orbits
// the player by the controller's look pair (yaw freely, pitch between `minPitch` and
// `maxPitch`), follows him smoothly, and pulls in along a sphere cast from his head so that
// no wall ever stands between the camera and the player. While locked on a target it turns
// to face it from behind the player.
//
// Lock(target, height) makes the target both the lock target and the neck-break target
// (the stealth kill reads the latter); ReleaseLock() clears both. Each change is told to
// the game through `hooks.lock_changed` (the HUD's lock-on indicator and button sprite).
// The lock and release events belong to the LockOn component: whoever locks on purpose
// (its own button, the automatic lock-on) raises them.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace gallows {

class PhysicsWorld;
class ThirdPersonController;

class ThirdPersonCamera : public Component {
 public:
  // The camera of the loaded scene (the last one that woke).
  static inline Ref<ThirdPersonCamera> instance;

  struct Hooks {
    // After a lock (target set) or a release (target null).
    void (*lock_changed)(ThirdPersonCamera&, Transform* target);
  };
  static inline Hooks hooks{};

  // --- configuration ------------------------------------------------------------------
  Ref<Transform> target;      // the player; found by its tag at start when not set
  float distance = 3.6f;      // metres behind the pivot
  float pivotHeight = 1.55f;  // the pivot above the player's feet
  float sideOffset = 0.35f;   // over the right shoulder
  float minPitch = -25;       // degrees; negative looks up from below
  float maxPitch = 65;
  float lookSensitivity = 4;   // degrees per unit of look input
  float followSharpness = 12;  // how fast the pivot catches up (per second)
  float collisionRadius = 0.25f;
  int collisionMask = -1;  // layers that pull the camera in (bit n: layer n)
  float lockTurnSharpness = 6;

  // --- state ------------------------------------------------------------------------
  float yaw = 0;                 // degrees about Y; the stick walks along it
  float pitch = 15;              // degrees down from level
  float currentDistance = 3.6f;  // after the pull-in
  Ref<Transform> lockTarget;
  Ref<Transform> neckBreakTarget;
  float lockHeightOffset = 0;

  void awake() override;
  void start() override;
  void late_update() override;

  void Lock(Transform* new_target, float height_offset);
  // Scene and scenario form of Lock, with no height offset.
  void LockOn(Ref<GameObject> new_target) {
    Lock(new_target ? &new_target->transform() : nullptr, 0);
  }
  void ReleaseLock();
  bool locked() const { return static_cast<bool>(lockTarget); }

  // Places the camera at once where it belongs (after a teleport, at start).
  void snap();

 private:
  bool find_target();
  void place(float blend);

  // A turn given to the camera by other code (a mission that starts it turned round)
  // becomes its orbit; this is the rotation it last gave itself.
  void adopt_outside_turn();

  ThirdPersonController* player_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Quat written_{1, 0, 0, 0};
  bool placed_ = false;
  Vec3 pivot_{0, 0, 0};
  bool warned_no_target_ = false;
  float next_search_ = 0;
};

}  // namespace gallows
