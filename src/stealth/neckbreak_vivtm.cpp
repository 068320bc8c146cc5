/*
 * Plays the victim's side of the animated neck break and turns a press into the live guard's
 * death. Enabled doubles enter themselves in one shared list, from which the guard roots learn
 * whether a press can still be taken. The press itself is a flag on Guimanager: while it is up, a
 * double starts its animation, counts its timer down, then kills the guard, lowers the flag and
 * restores the HUD. Two smaller components swap the live guard back when the player is seen and
 * tie the button to the double's active state.
 */
#include "stealth/neckbreak_vivtm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/primitive_colliders.h"
#include "progress/coin_ledger.h"
#include "progress/pattren_match.h"
#include "stealth/enemy_controller.h"
#include "stealth/lock_on_links.h"
#include "stealth/new_neck_break_script.h"
#include "stealth/stealth_hud.h"

GALLOWS_REGISTER(Neckbreak_vivtm) {
  type.field("Anim", &Neckbreak_vivtm::Anim)
      .field("orignal", &Neckbreak_vivtm::orignal)
      .field("target", &Neckbreak_vivtm::target)
      .field("Bloodsplash", &Neckbreak_vivtm::Bloodsplash)
      .field("Timeleft", &Neckbreak_vivtm::Timeleft)
      .field("hit", &Neckbreak_vivtm::hit)
      .field("die", &Neckbreak_vivtm::die)
      .field("resetTarget", &Neckbreak_vivtm::resetTarget)
      .field("ThirdPeeCamera", &Neckbreak_vivtm::ThirdPeeCamera)
      .action("Break", &Neckbreak_vivtm::Break)
      .action("ResetTarget", &Neckbreak_vivtm::ResetTarget)
      .action("PrintFloat", &Neckbreak_vivtm::PrintFloat)
      .action("back_knife_1_victm", &Neckbreak_vivtm::back_knife_1_victm)
      .action("back_NeckBreak", &Neckbreak_vivtm::back_NeckBreak)
      .action("neckbreak_turnoff", &Neckbreak_vivtm::neckbreak_turnoff);
}
GALLOWS_REGISTER(LineofSight) {
  type.field("MainPlayer", &LineofSight::MainPlayer)
      .field("resetTarget", &LineofSight::resetTarget)
      .field("ParentGameObject", &LineofSight::ParentGameObject);
}
GALLOWS_REGISTER(NeckBreakOffer) {}

namespace {

constexpr float kInFront = 95;  // degrees from the double's forward: the player is in front
constexpr float kRemoveAfter = 15;
constexpr int kHudPanel = 12;
constexpr float kFullTransition = 1.0f;

// The list is built on first use, so it exists before any double enters itself. It holds bare
// pointers, so a double has to leave it before it is destroyed.
std::vector<Neckbreak_vivtm*>& in_sight() {
  static std::vector<Neckbreak_vivtm*> doubles;
  return doubles;
}

float degrees_between(const gallows::Vec3& a, const gallows::Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  // A vector with no length has no direction. Returning 0 avoids the division and makes a player
  // at the watcher's own position count as in front.
  if (la < 1e-6f || lb < 1e-6f) return 0;
  // Rounding can push the quotient slightly past 1 or -1, where acos gives no number; the clamp
  // keeps it in range.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

// Height differences count too, as the angle is taken in three dimensions. A player exactly to the
// side, at 90 degrees, is in front; one at 100 degrees is not.
bool player_in_front(const gallows::Transform& watcher, const gallows::Transform& player) {
  return degrees_between(player.position() - watcher.position(), watcher.forward()) < kInFront;
}

gallows::Transform* player_transform() {
  gallows::GameObject* player = gallows::engine().find_with_tag("Player");
  return player ? &player->transform() : nullptr;
}

}  // namespace

// --- the victim double -------------------------------------------------------------------

Neckbreak_vivtm::~Neckbreak_vivtm() {
  // Covers a double destroyed while still listed. Leaving twice does no harm, since erasing an
  // absent pointer changes nothing.
  Neckbreak_vivtm::on_disable();
}

void Neckbreak_vivtm::on_enable() {
  in_sight().push_back(this);
}

void Neckbreak_vivtm::on_disable() {
  auto& list = in_sight();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// NewNeckBreakScript::late_update() drops a press when this is 0. A finished double stays enabled
// until its removal, so it has to be left out of the count.
int Neckbreak_vivtm::takers() {
  const auto& list = in_sight();
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [](const Neckbreak_vivtm* d) { return !d->finished_; }));
}

void Neckbreak_vivtm::start() {
  // The double's animator: its own, or its figure's when the figure is a prefab of its own.
  Anim = get_component<gallows::Animator>();
  if (!Anim) Anim = game_object().get_component_in_children<gallows::Animator>();
  target = player_transform();
  ThirdPeeCamera = game::lock_on::scene_camera();
  hit = true;
  die = false;
  resetTarget = false;
}

void Neckbreak_vivtm::update() {
  if (finished_) return;
  // Once `die` is set the victim animation is under way, and swapping the live guard in would cut
  // it off.
  if (!resetTarget && !die && player_in_front(transform(), *target)) {
    ResetTarget();
    resetTarget = true;
  }
  Guimanager& gui = *Guimanager::instance;
  if (!gui.NeckBreakClickTrigger) return;
  // Counts only while the press flag is up, and in game time: at half speed the default 1.0 lasts
  // about two real seconds.
  Timeleft -= gallows::game_time().delta_time;
  // Without `hit`, each frame of the countdown would start the animation over and raise the hint
  // count again.
  if (hit) {
    Break();
    hit = false;
  }
  if (Timeleft < 0 && die) kill_the_guard();
}

void Neckbreak_vivtm::kill_the_guard() {
  // Once: a dead guard's double neither pays again nor takes another guard's press.
  finished_ = true;
  gallows::Engine& engine = gallows::engine();
  engine.set_time_scale(1);
  gallows::GameObject& live = *orignal;
  Enemy_controller& wrapper = *live.get_component<Enemy_controller>();
  gallows::GameObject& root = *wrapper.Parentorignal;
  // Removal is put off by 15 seconds, so the root, the live guard and his wrapper can still be
  // used below.
  engine.destroy(&root, kRemoveAfter);
  // The AI is switched off last, so it is still enabled when it receives the kill.
  if (gallows::GuardAI* ai = live.get_component<gallows::GuardAI>()) {
    ai->set_dead(true);
    ai->InstantKill();
    ai->set_enabled(false);
  }
  if (auto* capsule = root.get_component<gallows::CapsuleCollider>()) capsule->set_enabled(false);
  wrapper.set_enabled(false);
  game::stealth_hud::show_neck_break_button(false);
  Guimanager& gui = *Guimanager::instance;
  // All doubles read this one flag; left up, it would start the next enabled double without a
  // press.
  gui.NeckBreakClickTrigger = false;
  game::lock_on::release(ThirdPeeCamera.get());
  game::stealth_hud::show_lock_on_button(false);
  engine.destroy(&game_object(), kRemoveAfter);
  gui.setuipanel(kHudPanel);
  game::coins::add(game::coins::kGuardKilled);
  die = true;
}

void Neckbreak_vivtm::Break() {
  Anim->CrossFade("Ex_E_B_1", kFullTransition);
  die = true;
  // NeckBreakManager compares this count with its limit of 1. It goes up when the animation
  // starts, not when the guard dies.
  Pattren_match::GuradHintTriggers += 1;
}

void Neckbreak_vivtm::ResetTarget() {
  orignal->set_active(true);
  game_object().set_active(false);
}

// The argument is an index into Bloodsplash, counted from 0, so a wired value has to stay below
// the list's size.
void Neckbreak_vivtm::PrintFloat(int i) {
  Bloodsplash[i]->set_active(true);
  game::play_effect_once(&SoundManager::EnemyDie);
}

void Neckbreak_vivtm::back_knife_1_victm() {
  Anim->CrossFade("Back_Stab_Grab_Down_Finish_01_001", kFullTransition);
  die = true;
}

void Neckbreak_vivtm::back_NeckBreak() {
  // The victim takes the player's rotation, so both face the same way for a grab from behind.
  transform().set_euler_angles(target->euler_angles());
  Anim->CrossFade("Back_neck_Break_01_001", kFullTransition);
  die = true;
}

void Neckbreak_vivtm::neckbreak_turnoff() {
  game_object().set_active(false);
  // The live guard is moved before he is switched on, so he appears where the double ended.
  // ResetTarget() leaves him at his old place instead.
  orignal->transform().set_position(transform().position());
  orignal->set_active(true);
}

// --- the line of sight back to the live guard ----------------------------------------------

void LineofSight::start() {
  MainPlayer = player_transform();
  resetTarget = false;
  if (gallows::Transform* parent = transform().parent())
    ParentGameObject = parent->game_object().get_component<NewNeckBreakScript>();
}

void LineofSight::update() {
  NewNeckBreakScript& root = *ParentGameObject;
  if (root.Death) return;
  if (!resetTarget && player_in_front(transform(), *MainPlayer)) {
    // An index of -1 switches the live guard on and the double off. The death test above keeps
    // this swap from bringing a killed guard back.
    root.SwitchEnemys(-1);
    resetTarget = true;
  }
}

// --- the neck-break button while the double waits -------------------------------------------

void NeckBreakOffer::on_enable() {
  // Following the active state means that each swap of guard and double moves the button too, with
  // no call of its own.
  game::stealth_hud::show_neck_break_button(true);
}

void NeckBreakOffer::on_disable() {
  game::stealth_hud::show_neck_break_button(false);
}
