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
  CanvasAlphaAdjust1->set_alpha(1);
  MobileControls->set_alpha(1);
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
