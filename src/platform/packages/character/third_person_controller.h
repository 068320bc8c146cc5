#pragma once

// The player character: walks, sprints and crouches on the kinematic capsule mover
// (slopes, steps, sliding along walls and gravity come from the mover), turns to face the
// way it walks, and drives its Animator's "Speed" and "Crouch" parameters.
//
// Each frame the input stage (PlayerInput, or a scenario, or a test) writes `input` (the
// stick, -1..1 per axis, relative to the camera's heading) and `sprintInput`; anything may
// write `lookInput`, the look pair that the third-person camera reads and turns by in its
// late step (the touch pad does, every frame). `isCrouching` is the crouching flag: game
// code reads and writes it, and the capsule follows at the next frame step (it stays low
// while something overhead leaves no room to stand).
//
// Attacks are Animator cross-fades: `play_attack` fades to a named state over a share of
// the current state's length and sets the game's speed; `Attack()` is the plain strike of
// the attack button, which hurts the nearest Health in front of the player.
//
// The game hooks into the player's HUD through `hooks` (the crouch button's image, the
// sprint button): the package itself knows nothing of the game's screens.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace gallows {

class Animator;
class CharacterController;
class ItemPickup;

class ThirdPersonController : public Component {
 public:
  // The player of the loaded scene (the last one that started).
  static inline Ref<ThirdPersonController> instance;

  // What the game wants to hear about; null hooks are skipped. Plain function pointers,
  // so the game may set them from its own static initialisers in any order.
  struct Hooks {
    // The crouching flag changed (the capsule followed it).
    void (*crouch_changed)(ThirdPersonController&, bool crouching);
    // The stick went past half way (sprinting makes sense) or came back below it.
    void (*sprint_offered)(ThirdPersonController&, bool offered);
    // The player stepped into an item pick-up zone (zone set) or out of the last one.
    void (*pickup_zone_changed)(ThirdPersonController&, ItemPickup* zone);
  };
  static inline Hooks hooks{};

  // --- configuration ------------------------------------------------------------------
  float walkSpeed = 2.5f;    // m/s at full stick
  float sprintSpeed = 5.0f;  // m/s at full stick while sprinting
  float crouchSpeed = 1.3f;  // m/s at full stick while crouched
  float standHeight = 1.8f;  // the capsule standing, feet at the object's origin
  float crouchHeight = 1.1f;
  float turnSpeed = 720;        // degrees per second towards the way it walks
  float attackDamage = 25;      // what a plain strike takes from a Health in reach
  float attackReach = 1.2f;     // metres in front of the player
  float attackCooldown = 0.6f;  // seconds between strikes

  // --- input, written every frame -------------------------------------------------------
  Vec2 input{0, 0};  // x: right, y: forward, relative to the camera's heading
  bool sprintInput = false;
  Vec2 lookInput{0, 0};  // the look pair: horizontal, vertical (read by the camera)

  // --- state ------------------------------------------------------------------------
  bool isCrouching = false;
  bool isSprinting = false;  // sprinting this frame (input held, moving, standing)
  float speed = 0;           // horizontal speed this frame, m/s

  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;

  // UI actions and scene calls.
  void Crouch();  // toggles the crouching flag
  void SetCrouching(bool crouching) { isCrouching = crouching; }
  void Sprint(bool on) { sprintInput = on; }
  void Attack();

  // Cross-fades the player's Animator to `state` over `normalized_transition` of the
  // current state's length and sets the game's time scale (the stealth attacks run at
  // half speed; nothing here sets it back).
  void play_attack(const char* state, float normalized_transition, float time_scale);
  // Whether an attack or action state is playing (locomotion waits for it to end).
  bool attacking() const;

  // The heading the stick is read against, in degrees about Y: the camera's, else the
  // world's (0, along +Z), which is said once in the log.
  float input_heading();
  // The pick-up zone the player stands in, if any.
  ItemPickup* pickup_zone() const;
  void enter_pickup_zone(ItemPickup& zone);
  void leave_pickup_zone(ItemPickup& zone);

  CharacterController* mover() const { return mover_; }
  Animator* animator() const { return animator_; }

 private:
  void apply_crouch();
  bool room_to_stand() const;
  void animate();

  CharacterController* mover_ = nullptr;
  Animator* animator_ = nullptr;
  bool capsule_crouched_ = false;
  bool sprint_offered_ = false;
  bool warned_no_camera_ = false;
  float last_attack_ = -1000;
  const char* playing_action_ = nullptr;  // the attack or action state playing, if any
  Ref<ItemPickup> zone_;
};

}  // namespace gallows
