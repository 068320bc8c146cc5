#include "stealth/new_neck_break_script.h"

#include "flow/guimanager.h"
#include "flow/outcome_triggers.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "progress/keys.h"
#include "stealth/lock_on_links.h"
#include "stealth/neckbreak_vivtm.h"
#include "stealth/stealth_hud.h"

GALLOWS_REGISTER(NewNeckBreakScript) {
  type.field("MainPlayer", &NewNeckBreakScript::MainPlayer)
      .field("MainCamera", &NewNeckBreakScript::MainCamera)
      .field("OrignalEnemy", &NewNeckBreakScript::OrignalEnemy)
      .field("DumyEnemy", &NewNeckBreakScript::DumyEnemy)
      .field("EnemyController", &NewNeckBreakScript::EnemyController)
      .field("LockOnMax", &NewNeckBreakScript::LockOnMax)
      .field("TriggerDistPoint", &NewNeckBreakScript::TriggerDistPoint)
      .field("EnemyHealth", &NewNeckBreakScript::EnemyHealth)
      .field("_Randomkill", &NewNeckBreakScript::_Randomkill)
      .field("_ResetTarget", &NewNeckBreakScript::_ResetTarget)
      .field("deadbodyActiveTime", &NewNeckBreakScript::deadbodyActiveTime)
      .field("Death", &NewNeckBreakScript::Death)
      .field("dist", &NewNeckBreakScript::dist)
      .action("SwitchEnemys", &NewNeckBreakScript::SwitchEnemys)
      .action("DeathByStealthKill", &NewNeckBreakScript::DeathByStealthKill)
      .action("PlayerCrouchShift", &NewNeckBreakScript::PlayerCrouchShift);
}

namespace {

constexpr float kRemoveDeadAfter = 10;
constexpr int kKillCountingSubLevel = 18;
constexpr const char* kEnemyTag = "Enemy";
constexpr int kNeckBreakPanel = 17;
constexpr int kHudPanel = 12;
constexpr const char* kDeathState = "Death";  // the guard AI's state of a dead guard

}  // namespace

void NewNeckBreakScript::start() {
  MainPlayer = gallows::engine().find_with_tag("Player");
  MainCamera = game::lock_on::scene_camera();
  gallows::Transform& root = transform();
  OrignalEnemy = &root.child(0).game_object();
  if (root.child_count() > 1) DumyEnemy = &root.child(1).game_object();
  if (gallows::GameObject* dummy = DumyEnemy.get()) dummy->set_active(false);
  EnemyController = OrignalEnemy->get_component<gallows::GuardAI>();
  if (!EnemyController) {
    without_ai_ = true;
    gallows::log::warn(
        "NewNeckBreakScript on '{}': the live guard '{}' has no GuardAI; this guard offers no "
        "kill and is never counted as dead",
        game_object().path(), OrignalEnemy->name());
  }
}

void NewNeckBreakScript::update() {
  NeckBreakTrigger();
}

void NewNeckBreakScript::NeckBreakTrigger() {
  // A root without a guard has no health to watch: counting it as dead would count a
  // kill that never happened.
  if (without_ai_) return;
  if (gallows::GuardAI* ai = EnemyController.get()) EnemyHealth = ai->currentHealth;
  if (Death) {
    gallows::destroy(&game_object(), kRemoveDeadAfter);
  } else {
    dist = glm::length(MainPlayer->transform().position() - transform().position());
    // A guard whose health has just run out is not offered for a lock-on while his death
    // is being recorded: the button would stay up beside his body.
    if (EnemyHealth > 0 && dist <= static_cast<float>(LockOnMax) &&
        !game::stealth_hud::lock_on_button_shown())
      game::stealth_hud::show_lock_on_button(true);
    if (dist <= static_cast<float>(TriggerDistPoint) && !_ResetTarget) {
      const gallows::Transform* locked = game::lock_on::neck_break_target(MainCamera.get());
      if (locked && locked->game_object().compare_tag(kEnemyTag) &&
          game::lock_on::player_crouching())
        SwitchEnemys(1);
      _ResetTarget = true;
    }
  }
  if (EnemyHealth <= 0 && !Death) record_death();
  if (_Randomkill) {
    SwitchEnemys(-1);
    EnemyController->InstantKill();
    _Randomkill = false;
    // The kill cutscene plays the agent standing; he goes back down afterwards if he was
    // crouched, or he would walk up to the next guard standing and lose that guard's chance.
    crouched_before_cutscene_ = game::lock_on::player_crouching();
    game::lock_on::set_player_crouching(false);
    start_sequence(ResetFirstState(), "ResetFirstState");
  }
}

void NewNeckBreakScript::late_update() {
  // A neck-break press that no victim double has taken by the end of its frame is
  // dropped, and the game goes back to full speed: left raised, it would kill the next
  // guard to show a double without any press, and the game would crawl at half speed
  // until then.
  Guimanager* gui = Guimanager::instance.get();
  if (!gui || !gui->NeckBreakClickTrigger || Neckbreak_vivtm::takers() > 0) return;
  gui->NeckBreakClickTrigger = false;
  gallows::engine().set_time_scale(1);
  if (gui->currentpanel == kNeckBreakPanel) gui->setuipanel(kHudPanel);
}

void NewNeckBreakScript::SwitchEnemys(int index) {
  if (index == 1) {
    OrignalEnemy->set_active(false);
    DumyEnemy->set_active(true);
  } else if (index == -1) {
    OrignalEnemy->set_active(true);
    if (gallows::GameObject* dummy = DumyEnemy.get()) dummy->set_active(false);
  }
}

void NewNeckBreakScript::DeathByStealthKill() {
  if (Death) return;  // a guard dies once, and is counted once
  record_death();
}

void NewNeckBreakScript::record_death() {
  Death = true;
  game::lock_on::release(MainCamera.get());
  // Nothing is left to lock on to here; a live guard in reach offers the button again on
  // his next frame.
  game::stealth_hud::show_lock_on_button(false);
  if (gallows::prefs().get_int(game::keys::kCurrentSubLevel) == kKillCountingSubLevel)
    LevelDone::instance->ChildCountcheck += 1;
}

void NewNeckBreakScript::PlayerCrouchShift() {
  if (dist > static_cast<float>(LockOnMax)) return;
  game::lock_on::set_player_crouching(!EnemyController->spotted());
}

gallows::Sequence NewNeckBreakScript::ResetFirstState() {
  co_await gallows::seconds(deadbodyActiveTime);
  if (crouched_before_cutscene_) game::lock_on::set_player_crouching(true);
  crouched_before_cutscene_ = false;
  OrignalEnemy->transform().child(0).game_object().set_active(true);
  // The guard fell while his body was away, and a body that comes back starts over in its
  // animator's first state: he would stand there dead. He comes back lying as he fell.
  if (gallows::Animator* body = EnemyController ? EnemyController->animator.get() : nullptr)
    body->Play(kDeathState, 1.0f);
}
