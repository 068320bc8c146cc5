/*
 * Runs the close-up at a locked door until the puzzle's access bar is full. Entering a numbered
 * trigger stores its number and shows the puzzle button and the look-at camera, which update zooms
 * in through ReOrient. Once granted_here holds, update zooms back out and passes the door to
 * Doorunlock. Leaving restores the main camera, empties the bar and either retires the solved
 * trigger or, for a control panel, keeps it for reopening. The flags startcam, Dooropen and finish
 * carry the progress between frames.
 */
#include "level/door_unlock_moniter.h"

#include "flow/guimanager.h"
#include "flow/level_manger.h"
#include "level/doorunlock.h"
#include "level/level_triggers.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "progress/keys.h"

GALLOWS_REGISTER(Door_unlock_moniter) {
  type.field("PlayerCam", &Door_unlock_moniter::PlayerCam)
      .field("Player", &Door_unlock_moniter::Player)
      .field("LookAtcamera", &Door_unlock_moniter::LookAtcamera)
      .field("fov", &Door_unlock_moniter::fov)
      .field("finish", &Door_unlock_moniter::finish)
      .field("Dooropen", &Door_unlock_moniter::Dooropen)
      .field("DoormoveUnlock", &Door_unlock_moniter::DoormoveUnlock)
      .field("DoorNAmeTounlock", &Door_unlock_moniter::DoorNAmeTounlock)
      .field("DoorTriggerName", &Door_unlock_moniter::DoorTriggerName)
      .field("startcam", &Door_unlock_moniter::startcam);
  type.action("ReOrient", &Door_unlock_moniter::ReOrient);
}

namespace {

constexpr float kClosestFov = 25;
constexpr float kZoomInPerSecond = 1;
constexpr float kZoomOutPerSecond = 4;
constexpr int kGameplayPanel = 12;
constexpr float kOpeningFade = 0.5f;

// The door kinds whose unlock opens a panel of the HUD rather than a door.
bool opens_a_panel(const std::string& kind) {
  return kind == "controllpanel" || kind == "controllpanelPassword";
}

gallows::Camera& camera_of(gallows::GameObject& holder) {
  return game::level::component_of<gallows::Camera>(holder, "Camera");
}

}  // namespace

void Door_unlock_moniter::start() {
  startcam = false;
  finish = false;
  Dooropen = false;
  PlayerCam = gallows::engine().find_with_tag("MainCamera");
  Player = gallows::engine().find_with_tag("Player");
  // The resting view, read before any zoom: ReOrient widens back to this value.
  fov = camera_of(*LookAtcamera).field_of_view;
}

bool Door_unlock_moniter::access_granted() const {
  // Compared exactly, so a bar at 0.99 is not yet granted.
  return Guimanager::instance->AccessGrantedFillImage->fill_amount() == 1.0f;
}

bool Door_unlock_moniter::granted_here() const {
  if (entered_last.get() != this) return false;
  const auto number = game::level::decimal_number(DoorTriggerName);
  // The stored number must still be this trigger's: with DoorTriggerName "3" and a stored 5, a
  // full bar does not count here.
  if (!number || *number != gallows::prefs().get_int(game::keys::kPTA)) return false;
  return access_granted();
}

void Door_unlock_moniter::update() {
  if (startcam) ReOrient(true);
  const bool granted = granted_here();
  if (granted && !finish) {
    // One zoom-out step per frame; it also clears startcam, which ends the zoom-in, and raises
    // Dooropen for the block below.
    ReOrient(false);
    Guimanager::instance->setuipanel(kGameplayPanel);
  }
  if (granted && Dooropen) {
    Doorunlock& unlock = game::level::component_of<Doorunlock>(*DoormoveUnlock, "Doorunlock");
    unlock.DoorunLock(DoorNAmeTounlock);
    unlock.DoorDestinationCheck(DoorTriggerName);
    Dooropen = false;
  }
  if (Guimanager::instance->PlayPuzzel) take_play_puzzle();
}

void Door_unlock_moniter::take_play_puzzle() {
  Guimanager& gui = *Guimanager::instance;
  // Lowered first: a player without an animator must not reopen the fade every frame.
  gui.PlayPuzzel = false;
  gui.Door_Unlock(false);
  // The animator may sit on the player's figure, below the object tagged "Player".
  gallows::Animator* animator =
      Player ? Player->get_component_in_children<gallows::Animator>() : nullptr;
  if (!animator) {
    gallows::log::warn(
        "Door_unlock_moniter on '{}': the player has no Animator to play \"Opening\"",
        game_object().path());
    return;
  }
  animator->CrossFadeInFixedTime("Opening", kOpeningFade);
}

void Door_unlock_moniter::ReOrient(bool zoom) {
  // Cleared on each call and raised again only when a zoom-in step was made. From 60, at 1 per
  // second, the view narrows to 25 in about 35 seconds.
  startcam = false;
  gallows::Camera& camera = camera_of(*LookAtcamera);
  const float dt = gallows::game_time().delta_time;
  if (zoom) {
    if (camera.field_of_view >= kClosestFov) {
      camera.field_of_view -= kZoomInPerSecond * dt;
      startcam = true;
    }
    return;
  }
  // Faster than the zoom-in: a view narrowed from 60 to 56 is back in about one second. The call
  // after it passes the start value switches the camera off and sets finish.
  if (camera.field_of_view <= fov) {
    camera.field_of_view += kZoomOutPerSecond * dt;
    Dooropen = true;
  } else {
    LookAtcamera->set_active(false);
    finish = true;
  }
}

void Door_unlock_moniter::set_main_camera_mask(int mask) {
  camera_of(*PlayerCam).culling_mask = mask;
}

void Door_unlock_moniter::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  const auto number = game::level::decimal_number(game_object().name());
  if (!number) return;  // a trigger not named with a puzzle number opens nothing
  // Comes before anything is stored, so an unlocked panel opens again with no new puzzle or
  // close-up.
  if (reopen_panel()) return;
  gallows::prefs().set_int(game::keys::kPTA, *number);
  entered_last = this;
  DoorNAmeTounlock = game_object().tag();
  DoorTriggerName = game_object().name();
  Guimanager::instance->play_puzzleButton->set_active(true);
  LookAtcamera->set_active(true);
  // Mask 0 draws no layer, so the main camera shows nothing during the close-up; on_trigger_exit
  // restores the mask.
  set_main_camera_mask(0);
  startcam = true;
  finish = false;
}

bool Door_unlock_moniter::reopen_panel() {
  if (!panel_unlocked_) return false;
  game::level::component_of<Doorunlock>(*DoormoveUnlock, "Doorunlock")
      .DoorunLock(game_object().tag());
  return true;
}

void Door_unlock_moniter::on_trigger_exit(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // Judged before anything changes: the bar is emptied below.
  const bool solved = granted_here();
  LookAtcamera->set_active(false);
  set_main_camera_mask(Level_Manger::instance->myLayer);
  Guimanager& gui = *Guimanager::instance;
  gui.play_puzzleButton->set_active(false);
  // A control panel stays armed, so that later entries go through reopen_panel.
  if (solved && opens_a_panel(DoorNAmeTounlock)) {
    panel_unlocked_ = true;
  } else if (solved) {
    if (auto* box = game_object().get_component<gallows::BoxCollider>()) box->set_enabled(false);
    startcam = false;
    Dooropen = false;
    finish = false;
    DoorNAmeTounlock.clear();
    set_enabled(false);
  }
  // Emptied so that a full bar does not grant the next puzzle at once.
  gui.AccessGrantedFillImage->set_fill_amount(0);
  finish = false;
}
