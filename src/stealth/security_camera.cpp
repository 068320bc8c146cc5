/*
 * Handles being seen by a security camera and switching one off. The player entering a view volume
 * starts a delayed bust, and the shared flag Pattren_match::B_Busted makes the other cameras close
 * their volumes while it is pending. At the switch, a countdown runs on its own panel while the
 * main camera draws nothing; its end turns the linked object off, and both ending and leaving go
 * through one method that restores view and HUD. A small helper switches its own object off on the
 * player's touch or after a delay.
 */
#include "stealth/security_camera.h"

#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "flow/outcome_triggers.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/primitive_colliders.h"
#include "progress/formatting.h"
#include "progress/pattren_match.h"

GALLOWS_REGISTER(Cctv_camera_detection) {
  type.field("viewCone", &Cctv_camera_detection::viewCone);
}
GALLOWS_REGISTER(PlayercameraOff) {
  type.field("SwitChoffObject", &PlayercameraOff::SwitChoffObject)
      .field("standing_position", &PlayercameraOff::standing_position)
      .field("LookAt_Camera", &PlayercameraOff::LookAt_Camera)
      .field("totaltime", &PlayercameraOff::totaltime)
      .field("timeleft", &PlayercameraOff::timeleft)
      .field("startCameraoff", &PlayercameraOff::startCameraoff)
      .field("MainCamera", &PlayercameraOff::MainCamera);
}
GALLOWS_REGISTER(setactivefalse) {
  type.action("SetactiveFalse", &setactivefalse::SetactiveFalse)
      .action("CameraOffDone", &setactivefalse::CameraOffDone);
}

namespace {

constexpr double kBustDelay = 0.9;
constexpr double kCameraOffDelay = 2;
constexpr int kHudPanel = 12;
constexpr int kSwitchOffPanel = 18;
// A culling mask has one bit per layer: 0 has none set, and -1 has all of them set.
constexpr int kDrawNothing = 0;
constexpr int kDrawEverything = -1;
constexpr const char* kSwitchingHint =
    "Agent is switching of the camera .This will take some time ";
constexpr const char* kClearedHint = "Camera Turned Off , Path Way Cleared";

}  // namespace

// --- the camera's view volume ------------------------------------------------------------

void Cctv_camera_detection::update() {
  auto* eye = get_component<gallows::BoxCollider>();
  if (!eye) return;
  if (Pattren_match::B_Busted) {
    // Only a volume that was open is closed and remembered, so one that something else had
    // switched off is not opened after the bust.
    if (eye->enabled()) {
      eye->set_enabled(false);
      closed_by_bust_ = true;
    }
    return;
  }
  // Back on the HUD with no bust pending: the player has bought his way back into play.
  const Guimanager* gui = Guimanager::instance.get();
  if (closed_by_bust_ && gui && gui->currentpanel == kHudPanel) {
    closed_by_bust_ = false;
    eye->set_enabled(true);
    if (gallows::ViewCone* cone = viewCone.get()) cone->alarmed = false;
  }
}

void Cctv_camera_detection::on_trigger_enter(gallows::Collider& other) {
  if (!game::is_player(other)) return;
  // Set before the pending test below, so a second camera's cone shows the alarm even though it
  // starts no bust.
  if (gallows::ViewCone* cone = viewCone.get()) cone->alarmed = true;
  // One bust at a time: a second camera that sees the player while the first one's bust
  // is on its way rings no second alarm into the same failure.
  if (Pattren_match::B_Busted) return;
  start_sequence(PlayerDetected(), "PlayerDetected");
  game::play_effect(&SoundManager::AlaramSound);
}

// Leaving changes nothing: a bust under way goes on, and the cone stays alarmed until update()
// opens the volume again.
void Cctv_camera_detection::on_trigger_exit(gallows::Collider&) {}

void Cctv_camera_detection::on_disable() {
  // Only the camera that owns the pending bust may lower the shared flag. Left up, the flag would
  // keep the cameras' volumes closed.
  if (!busting_) return;
  busting_ = false;
  Pattren_match::B_Busted = false;
}

gallows::Sequence Cctv_camera_detection::PlayerDetected() {
  Pattren_match::B_Busted = true;
  busting_ = true;
  co_await gallows::seconds(kBustDelay);
  // Lowered before busted(), so if that call switches this camera off, on_disable() has nothing to
  // undo.
  busting_ = false;
  Guimanager::instance->busted();
  Pattren_match::B_Busted = false;
}

// --- the switch on the light tower ----------------------------------------------------------

void PlayercameraOff::start() {
  // Set once here and not on entry: with a totaltime of 10, a player who leaves after 4 seconds
  // comes back to 6.
  timeleft = totaltime;
  if (gallows::GameObject* main = gallows::engine().find_with_tag("MainCamera"))
    MainCamera = main->get_component<gallows::Camera>();
}

void PlayercameraOff::on_trigger_enter(gallows::Collider& other) {
  if (!game::is_player(other)) return;
  Guimanager& gui = *Guimanager::instance;
  gui.setuipanel(kSwitchOffPanel);
  startCameraoff = true;
  standing_position->set_active(true);
  LookAt_Camera->set_active(true);
  MainCamera->culling_mask = kDrawNothing;
  gui.GiveMajorhints(kSwitchingHint);
}

void PlayercameraOff::update() {
  if (!startCameraoff) return;
  timeleft -= gallows::game_time().delta_time;
  Guimanager& gui = *Guimanager::instance;
  if (gallows::Text* text = gui.CameraOff_text.get())
    text->text = game::format::whole_seconds_half_even(timeleft);
  // The bar empties as time runs: 2.5 seconds left of 10 gives 0.25. A totaltime of 0 shows an
  // empty bar instead of dividing by zero.
  if (gallows::Image* bar = gui.Cameraoff_Fillimage.get())
    bar->set_fill_amount(totaltime > 0 ? timeleft / totaltime : 0);
  if (timeleft > 0) return;
  SwitChoffObject->set_active(false);
  // This also clears startCameraoff, so the finish runs once per entry and the player's later exit
  // does nothing more.
  give_view_back();
  gui.GiveMajorhints(kClearedHint);
}

void PlayercameraOff::on_trigger_exit(gallows::Collider& other) {
  if (!game::is_player(other) || !startCameraoff) return;
  // Stopped early: the time done is kept for the next try, and the player gets his own
  // view and HUD back rather than a dark screen.
  give_view_back();
}

// Undoes what on_trigger_enter() switched, for both the finish and the early exit, so anything new
// switched there needs its reverse here.
void PlayercameraOff::give_view_back() {
  startCameraoff = false;
  Guimanager::instance->setuipanel(kHudPanel);
  if (gallows::GameObject* stand = standing_position.get()) stand->set_active(false);
  if (gallows::GameObject* view = LookAt_Camera.get()) view->set_active(false);
  if (gallows::Camera* main = MainCamera.get()) main->culling_mask = kDrawEverything;
}

// --- small removals ----------------------------------------------------------------------------

void setactivefalse::on_trigger_enter(gallows::Collider& other) {
  if (game::is_player(other)) SetactiveFalse();
}

void setactivefalse::SetactiveFalse() {
  game_object().set_active(false);
}

void setactivefalse::CameraOffDone() {
  start_sequence(CameraOff(), "CameraOff");
}

gallows::Sequence setactivefalse::CameraOff() {
  // The object stays on for these 2 seconds, then goes off the same way as on the player's touch.
  co_await gallows::seconds(kCameraOffDelay);
  SetactiveFalse();
}
