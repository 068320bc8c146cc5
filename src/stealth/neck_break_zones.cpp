/*
 * Turns trigger contacts around a guard into HUD buttons and, on a press, into a cutscene kill.
 * The lock-on volume shows and hides its button and releases the camera's lock. The kill zone
 * polls the press flag on Guimanager while the player stays inside. When the flag is up, it marks
 * the guard's NewNeckBreakScript, which does the killing in its own update, and lowers the flag so
 * that one press serves one guard.
 */
#include "stealth/neck_break_zones.h"

#include "cutscenes/timeline_manager.h"
#include "flow/guimanager.h"
#include "flow/outcome_triggers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "progress/pattren_match.h"
#include "stealth/lock_on_links.h"
#include "stealth/new_neck_break_script.h"
#include "stealth/stealth_hud.h"

GALLOWS_REGISTER(NeckBreakManager) {
  type.field("Player", &NeckBreakManager::Player)
      .field("distance", &NeckBreakManager::distance)
      .field("ThirdpersonCamera", &NeckBreakManager::ThirdpersonCamera);
}
GALLOWS_REGISTER(TriggerCheck) {}

namespace {

constexpr float kRightAtTheGuard = 1.1f;
constexpr int kFirstKills = 1;
constexpr const char* kUnarmed = "UnArmedsituation";
constexpr const char* kArmed = "Weaponsituation";
constexpr float kUnarmedBodyHidden = 2.5f;
constexpr float kArmedBodyHidden = 4.5f;

}  // namespace

// --- the lock-on volume ----------------------------------------------------------------------

void NeckBreakManager::start() {
  Player = gallows::engine().find_with_tag("Player");
  self_ = &transform();
  ThirdpersonCamera = game::lock_on::scene_camera();
}

void NeckBreakManager::update() {
  distance = glm::length(Player->transform().position() - self_->position());
  // The pulse is stopped only at a hint count of 0 or 1, with a target locked and the player
  // within 1.1 units. From a count of 2 on, this code leaves the pulse as it is.
  if (game::lock_on::neck_break_target(ThirdpersonCamera.get()) &&
      Pattren_match::GuradHintTriggers <= kFirstKills && distance <= kRightAtTheGuard)
    game::stealth_hud::enable_lock_on_pulse(false);
}

void NeckBreakManager::on_trigger_enter(gallows::Collider& other) {
  if (game::is_player(other)) game::stealth_hud::show_lock_on_button(true);
}

// Offering again on each stay call brings the button back if something else, such as a guard's
// death, hid it while the player is still inside.
void NeckBreakManager::on_trigger_stay(gallows::Collider& other) {
  if (game::is_player(other)) game::stealth_hud::show_lock_on_button(true);
}

void NeckBreakManager::on_trigger_exit(gallows::Collider&) {
  game::stealth_hud::show_lock_on_button(false);
  game::lock_on::release(ThirdpersonCamera.get());
}

// --- the cutscene-kill zone ------------------------------------------------------------------

namespace {

// The guard whose zone this is: the root two levels up.
NewNeckBreakScript* guard_of(gallows::Transform& zone) {
  gallows::Transform* holder = zone.parent();
  gallows::Transform* root = holder ? holder->parent() : nullptr;
  return root ? root->game_object().get_component<NewNeckBreakScript>() : nullptr;
}

// A dead guard's zone stays until his root is removed; it offers no second kill.
bool guard_is_dead(gallows::Transform& zone) {
  // A zone with no guard root counts as not dead, so the missing root comes to light in
  // on_trigger_stay(), which logs it on a press.
  const NewNeckBreakScript* guard = guard_of(zone);
  return guard && guard->Death;
}

}  // namespace

void TriggerCheck::on_trigger_enter(gallows::Collider& other) {
  if (game::is_player(other) && !guard_is_dead(transform()))
    game::stealth_hud::show_cutscene_kill_button(true);
}

void TriggerCheck::on_trigger_exit(gallows::Collider& other) {
  if (game::is_player(other)) game::stealth_hud::show_cutscene_kill_button(false);
}

void TriggerCheck::on_trigger_stay(gallows::Collider& other) {
  if (!game::is_player(other)) return;
  if (guard_is_dead(transform())) {
    // Killed some other way while the player stood here: the offer goes with him.
    game::stealth_hud::show_cutscene_kill_button(false);
    return;
  }
  const std::string& situation = game_object().tag();
  // Handed over before the press is tested, so the timeline manager already holds this zone's
  // situation when the press comes.
  TimelineManager::instance->Situation = situation;
  Guimanager& gui = *Guimanager::instance;
  if (!gui._neckbreakTimelinestart) return;
  NewNeckBreakScript* guard = guard_of(transform());
  if (!guard) {
    gallows::log::error("TriggerCheck on '{}': no guard root two levels up", game_object().path());
    return;
  }
  gallows::Transform& root = guard->transform();
  NewNeckBreakScript& kill = *guard;
  // This is only a request: the guard's next NeckBreakTrigger() swaps the live guard in, kills him
  // and clears it.
  kill._Randomkill = true;
  // Child 0 of the root is the live guard, and his child 0 is the visible body. ResetFirstState()
  // switches the same object on again.
  root.child(0).child(0).game_object().set_active(false);
  game::stealth_hud::show_cutscene_kill_button(false);
  gui._neckbreakTimelinestart = false;
  gallows::log::info("TrigerCheckTag{}", situation);
  // ResetFirstState() waits this long before the body returns, so the value must be in place
  // before the guard's update starts that sequence. Any other tag leaves the earlier value
  // standing.
  if (situation == kUnarmed) {
    kill.deadbodyActiveTime = kUnarmedBodyHidden;
  } else if (situation == kArmed) {
    kill.deadbodyActiveTime = kArmedBodyHidden;
  }
}
