#include <algorithm>

#include "audio/effect_sounds.h"
#include "cutscenes/camera_shots.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "progress/keys.h"

// The security-camera views, the prisoner data panel of the control room and the skip of
// the camera shots.

namespace {

constexpr int kLastCameraView = 3;
constexpr int kLastPrisonerRecord = 5;
constexpr const char* kAgentRecordTag = "Mydata";
constexpr int kAllLayers = -1;

}  // namespace

void Guimanager::CameraSwitch(int camindex) {
  All_Camera[currentcamindex]->set_active(false);
  currentcamindex = std::clamp(currentcamindex + camindex, 0, kLastCameraView);
  All_Camera[currentcamindex]->set_active(true);
}

void Guimanager::CameraBAck() {
  cameraPanel->set_active(false);
  Parentcamera->set_active(false);
  if (hud_under_views_.hidden) {
    show_hud_after_views();
    return;
  }
  // The views closed before a frame put the HUD away: it is shown in full.
  if (CanvasAlphaAdjust1) CanvasAlphaAdjust1->set_alpha(1);
  if (MobileControls) MobileControls->set_alpha(1);
}

void Guimanager::late_update() {
  // After every other component's update, so that what brought the HUD back this frame (a
  // panel switch at the door, the end of its puzzle) is undone before the frame is drawn.
  const bool views_up = in_level_scene() && cameraPanel && cameraPanel->active_in_hierarchy();
  if (views_up) {
    hide_hud_under_views();
    InventryCanvasDetected = true;
  } else if (hud_under_views_.hidden) {
    show_hud_after_views();
  }
}

void Guimanager::hide_hud_under_views() {
  HudUnderViews& saved = hud_under_views_;
  if (!saved.hidden) {
    saved.hidden = true;
    saved.hud_alpha = CanvasAlphaAdjust ? CanvasAlphaAdjust->alpha() : 1;
    saved.inventory_alpha = CanvasAlphaAdjust1 ? CanvasAlphaAdjust1->alpha() : 1;
    saved.controls_alpha = MobileControls ? MobileControls->alpha() : 1;
    // The paid hints were bought before the views opened; they are not kept over them.
    if (HintCanvasPanel) HintCanvasPanel->set_active(false);
    if (Hintreward) Hintreward->set_active(false);
  }
  // An invisible group takes no touches either: the joystick, Attack and the rest of the
  // HUD cannot be worked through the views.
  if (CanvasAlphaAdjust) CanvasAlphaAdjust->set_alpha(0);
  if (CanvasAlphaAdjust1) CanvasAlphaAdjust1->set_alpha(0);
  if (MobileControls) MobileControls->set_alpha(0);
  // A major hint would lie over the camera picture; it waits for the views to close.
  if (MajorHint && MajorHint->active_self()) {
    MajorHint->set_active(false);
    saved.major_hint_held = true;
  }
}

void Guimanager::show_hud_after_views() {
  HudUnderViews& saved = hud_under_views_;
  if (CanvasAlphaAdjust) CanvasAlphaAdjust->set_alpha(saved.hud_alpha);
  if (CanvasAlphaAdjust1) CanvasAlphaAdjust1->set_alpha(saved.inventory_alpha);
  if (MobileControls) MobileControls->set_alpha(saved.controls_alpha);
  if (saved.major_hint_held && MajorHint) MajorHint->set_active(true);
  saved = HudUnderViews{};
}

void Guimanager::DataControllpanel(int index) {
  Prsionorsdata[currentprisnor]->set_active(false);
  currentprisnor = std::clamp(currentprisnor + index, 0, kLastPrisonerRecord);
  Prsionorsdata[currentprisnor]->set_active(true);
  gallows::prefs().set_int(game::keys::kCurrentPrisoner, currentprisnor);
}

void Guimanager::DeleteData() {
  // The record on screen. "CurrentPrisoner" can still hold the record of an earlier
  // visit, which the player has not seen in this one.
  gallows::GameObject& record = *Prsionorsdata[currentprisnor];
  const bool agents_own = record.compare_tag(kAgentRecordTag);
  Ref<gallows::Image> picture = record.get_component<gallows::Image>();
  Ref<gallows::Text> line =
      record.transform().child(0).game_object().get_component<gallows::Text>();
  picture->set_enabled(false);
  line->set_enabled(false);
  if (agents_own) {
    OnlevelComplete();
    return;
  }
  game::play_effect(&SoundManager::AlaramSound);
  busted();
}

void Guimanager::SkipPrisonerPnel() {
  Prisonerdatapanel->set_active(false);
}

void Guimanager::Skipanimation() {
  animcam::instance->Done();
  MainCamera->culling_mask = kAllLayers;
}
