/*
 * Ties guards to the stealth buttons and adds a few small scene components. Enemy_controller polls
 * its GuardAI every frame and reacts once to a death, while trigger contacts offer the lock-on
 * button and scene actions swap the guard for a double. sIMPLEeNEMY drives the same lock-on button
 * by distance, SimpleAI pushes a physics body about, and shooterenemydamage only logs. The button
 * calls do not say which guard is asking.
 */
#include "stealth/enemy_controller.h"

#include "flow/guimanager.h"
#include "flow/outcome_triggers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "stealth/stealth_hud.h"

GALLOWS_REGISTER(Enemy_controller) {
  type.field("EnemyinvectorControlles", &Enemy_controller::EnemyinvectorControlles)
      .field("NeckBreakVictm", &Enemy_controller::NeckBreakVictm)
      .field("Parentorignal", &Enemy_controller::Parentorignal)
      .field("neckbreakallowing", &Enemy_controller::neckbreakallowing)
      .field("EnemyHealth", &Enemy_controller::EnemyHealth)
      .field("EnemyDead", &Enemy_controller::EnemyDead)
      .property("enabled", &gallows::Component::enabled, &gallows::Component::set_enabled)
      .action("Enemy_Controll_Active", &Enemy_controller::Enemy_Controll_Active)
      .action("Enemy_Controll_DiActive", &Enemy_controller::Enemy_Controll_DiActive)
      .action("neckbreak_allowed", &Enemy_controller::neckbreak_allowed)
      .action("ResetTheTarget", &Enemy_controller::ResetTheTarget);
}
GALLOWS_REGISTER(sIMPLEeNEMY) {
  type.field("Player", &sIMPLEeNEMY::Player).field("Distance", &sIMPLEeNEMY::Distance);
}
GALLOWS_REGISTER(SimpleAI) {
  type.action("Push", &SimpleAI::Push);
}
GALLOWS_REGISTER(shooterenemydamage) {}

namespace {

constexpr float kRemoveDeadAfter = 10;
constexpr float kSimpleLockOnReach = 5.0f;
// The upper bounds are left out of the draw: a push is a whole number from 200 to 799, a turn one
// from 0 to 199 degrees.
constexpr int kLeastPush = 200;
constexpr int kMostPushExclusive = 800;
constexpr int kMostTurnExclusive = 200;

}  // namespace

void Enemy_controller::start() {
  EnemyinvectorControlles = get_component<gallows::GuardAI>();
  // Without a parent the field keeps the value it had, so such a guard needs Parentorignal set
  // beforehand: the death branch in update() uses it without a check.
  if (gallows::Transform* parent = transform().parent()) Parentorignal = &parent->game_object();
  neckbreakallowing = true;
  EnemyDead = false;
}

void Enemy_controller::update() {
  gallows::GuardAI& ai = *EnemyinvectorControlles;
  // A copy for reading: writing EnemyHealth does not hurt the guard, since the next update
  // overwrites it.
  EnemyHealth = ai.currentHealth;
  if (EnemyHealth <= 0 && !EnemyDead) {
    gallows::GameObject& root = *Parentorignal;
    // The removal is delayed, so update() can still run on the dead guard; EnemyDead, set below,
    // keeps this branch from running a second time. The root's capsule, if it has one, is switched
    // off at once and not with the removal.
    gallows::destroy(&root, kRemoveDeadAfter);
    game::stealth_hud::show_lock_on_button(false);
    if (auto* capsule = root.get_component<gallows::CapsuleCollider>()) capsule->set_enabled(false);
    EnemyDead = true;
  }
  // Once seen, always seen: the button stays away while this guard is about.
  if (ai.spotted()) game::stealth_hud::show_neck_break_button(false);
}

void Enemy_controller::on_trigger_enter(gallows::Collider& other) {
  if (game::is_player(other)) game::stealth_hud::show_lock_on_button(true);
}

// Repeats the request while the player stays inside, so the button comes back if another guard's
// death has just hidden it.
void Enemy_controller::on_trigger_stay(gallows::Collider& other) {
  if (game::is_player(other)) game::stealth_hud::show_lock_on_button(true);
}

void Enemy_controller::Enemy_Controll_Active() {
  EnemyinvectorControlles->set_enabled(true);
}

// Only the AI component is switched off. This wrapper stays enabled and goes on watching the
// health.
void Enemy_controller::Enemy_Controll_DiActive() {
  EnemyinvectorControlles->set_enabled(false);
}

void Enemy_controller::neckbreak_allowed() {
  if (!neckbreakallowing) return;
  gallows::GameObject& victim = *NeckBreakVictm;
  game_object().set_active(false);
  // The double is moved before it is switched on, so whatever runs on its activation already finds
  // it in the guard's place. Only the position is copied; the double keeps its own rotation.
  victim.transform().set_position(transform().position());
  victim.set_active(true);
  // Makes the swap a single event: a second call returns before it touches either object.
  neckbreakallowing = false;
}

void Enemy_controller::ResetTheTarget() {
  Parentorignal->set_active(true);
  // The live guard comes back too: after neckbreak_allowed it is the one switched off,
  // and bringing back only its parent would leave neither guard nor double in sight.
  game_object().set_active(true);
  NeckBreakVictm->set_active(false);
}

void sIMPLEeNEMY::start() {
  // Looked up once, and update() uses the result unchecked, so an object with this tag must exist
  // at the start and for as long as this component runs.
  Player = gallows::engine().find_with_tag("Player");
}

void sIMPLEeNEMY::update() {
  Distance = glm::length(Player->transform().position() - transform().position());
  // Sent every frame with either answer: at a distance of exactly 5 the button is shown, at 5.1 it
  // is taken away.
  game::stealth_hud::show_lock_on_button(Distance <= kSimpleLockOnReach);
}

void SimpleAI::start() {
  Push();
}

void SimpleAI::Push() {
  gallows::Rigidbody& body = *get_component<gallows::Rigidbody>();
  const int r = gallows::engine().random().range(kLeastPush, kMostPushExclusive);
  body.add_relative_force(transform().forward() * static_cast<float>(r));
}

void SimpleAI::on_collision_enter(gallows::Collider& other) {
  // Hitting anything that carries a tag causes neither a turn nor a new push.
  if (!other.game_object().compare_tag(gallows::kUntagged)) return;
  const int degrees = gallows::engine().random().range(0, kMostTurnExclusive);
  // The turn comes before the push because Push() reads the transform's forward direction. A draw
  // of 0 leaves the heading as it was.
  transform().rotate(gallows::Vec3(0, 1, 0), static_cast<float>(degrees));
  Push();
}

void shooterenemydamage::on_trigger_enter(gallows::Collider& other) {
  gallows::log::info("{}", other.game_object().name());
}
