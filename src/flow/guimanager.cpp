#include "flow/guimanager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "progress/formatting.h"
#include "progress/keys.h"
#include "progress/pattren_match.h"

namespace {

namespace keys = game::keys;
using gallows::prefs;

constexpr int kHudPanel = 12;
constexpr int kMenuMainPanel = 0;
constexpr int kLevelSelectPanel = 2;
constexpr int kAccessGrantedPanel = 11;
constexpr int kCoinBalancePanel = 15;
constexpr int kLoadingPanel = 9;
constexpr float kFullHealthBar = 300;
constexpr float kAccessGrantedFillPerSecond = 0.2f;
// The loader holds at this progress until the new scene is switched in.
constexpr float kLoadReadyProgress = 0.9f;

const char* const kDefaultHints[] = {
    "Save Your Agent Before he is hanged to death. Get in the Prison Without being Busted In "
    "the Cameras Or Killed By the Guards. Saving Agent is Important",
    "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their throat",
    "Each Door is Protected By password Lock, You are smart ,Sketch It Puzzel is the Lock That "
    "is tricky to solve . you need to Make The Moving Trigger Stop At the specified point by "
    "clicking on them, Find the Stoping point ans stop the trigger to complete the sketch",
};

// An object the level cannot start without: a missing one ends the calling operation with
// a logged error that names the tag.
gallows::GameObject& required_tagged(const std::string& tag) {
  gallows::GameObject* found = gallows::engine().find_with_tag(tag);
  if (!found) throw gallows::MissingReference("no active object is tagged '" + tag + "'");
  return *found;
}

}  // namespace

bool Guimanager::in_level_scene() const {
  return gallows::engine().scenes().active_scene_index() > 0;
}

void Guimanager::take_mission_slot() {
  CurrentSubLevelToActive = game::levels::mission_slot(prefs().get_int(keys::kCurrentSubLevel));
}

void Guimanager::awake() {
  instance = this;
  if (Level_Objects) Level_Objects->set_active(true);
  if (!in_level_scene()) return;
  take_mission_slot();
}

void Guimanager::start() {
  Pattren_match::B_Busted = false;
  InventorycanvasOff = false;
  Adspenalbol = false;
  gallows::engine().app().set_never_sleep(true);
  gallows::engine().set_time_scale(1);

  if (in_level_scene()) {
    start_in_level();
  } else {
    start_in_menu();
  }

  if (gallows::engine().scenes().active_scene_index() == game::scenes::kGamePlayIndex) {
    report_level_status("Start");
  }
}

void Guimanager::start_in_level() {
  Player = &required_tagged("Player");
  PlayerHealth = Player->get_component<gallows::Health>();
  setuipanel(kHudPanel);
  InventryCanvasDetected = false;
  PlayPuzzel = false;
  NeckBreakClickTrigger = false;
  MainCamera = required_tagged("MainCamera").get_component<gallows::Camera>();
  NeckBreakTimeline->set_active(false);
  NeckBreakInvector->set_active(false);
  _neckbreakTimelinestart = false;
  HintPanelTextFnc(kDefaultHints[0], kDefaultHints[1], kDefaultHints[2]);
  if (gallows::engine().scenes().active_scene_index() == game::scenes::kGamePlayIndex &&
      prefs().get_int(keys::kCurrentLevel) == game::levels::kIntroLevel) {
    // The intro timeline plays in place of the player and his camera.
    Player->set_active(false);
    MainCamera->set_enabled(false);
  }
  take_mission_slot();
}

void Guimanager::start_in_menu() {
  if (prefs().get_int(keys::kGotoMainMenu) == 0) {
    setuipanel(kMenuMainPanel);
    if (!Adspenalbol) {
      setuipanel(kHudPanel);
      Adspenalbol = true;
    }
  }
  if (prefs().get_int(keys::kGotoMainMenu) == 1) {
    setuipanel(kLevelSelectPanel);
    const bool day_finished = prefs().get_int(keys::kLevelScreen) != 0;
    LevelPanel1->set_active(!day_finished);
    LevelPanel0->set_active(day_finished);
    prefs().set_int(keys::kGotoMainMenu, 0);
  }
  TotalCash->text = game::format::plain_number(prefs().get_int(keys::kTotalCoin));
  ResetLevelButtons();
  ResetSubLevelButtons();
}

void Guimanager::update() {
  if (in_level_scene() && !InventryCanvasDetected && !CanvasAlphaAdjust1) {
    // The inventory canvas, which the security-camera views hide with the rest of the HUD.
    // It is looked up once per scene (the reference empties when the scene goes).
    gallows::GameObject* inventory = gallows::engine().find_with_tag("inventryUI");
    CanvasAlphaAdjust1 = inventory ? inventory->get_component<gallows::CanvasGroup>() : nullptr;
  }
  // A level without the camera view is told every frame; the views themselves are looked
  // after once every component has had its update (late_update).
  if (in_level_scene() && !cameraPanel) {
    throw gallows::MissingReference(
        "missing reference: the security-camera view (cameraPanel) was never assigned");
  }
  if (Player) {
    health = PlayerHealth->currentHealth;
    PlayerHealth_Image->set_fill_amount(health / kFullHealthBar);
  }
  if (currentpanel == kAccessGrantedPanel) {
    AccessGrantedFillImage->set_fill_amount(AccessGrantedFillImage->fill_amount() +
                                            kAccessGrantedFillPerSecond *
                                                gallows::game_time().delta_time);
  }
  if (currentpanel == kCoinBalancePanel) {
    TotalCashdisplay->text = game::format::plain_number(prefs().get_int(keys::kTotalCoin));
  }
  if (!InventorycanvasOff && CanvasAlphaAdjust1 &&
      prefs().get_int(keys::kCurrentLevel) == game::levels::kIntroLevel) {
    CanvasAlphaAdjust1->set_alpha(0);
    InventorycanvasOff = true;
  }
}

void Guimanager::setuipanel(int index) {
  currentpanel = index;
  gallows::log::info("{}Call Ads{}", index, uipanel[index]->name());
  for (int i = 0; i < uipanel.size(); ++i) uipanel[i]->set_active(i == index);
  if (in_level_scene() && CanvasAlphaAdjust1) {
    CanvasAlphaAdjust1->set_alpha(currentpanel == kHudPanel ? 1.0f : 0.0f);
  }
}

void Guimanager::setAnother(int index) {
  uipanel[index]->set_active(true);
}

void Guimanager::start_loading(const std::string& scene_name) {
  start_sequence(LevelLoad(scene_name), "LevelLoad");
}

gallows::Sequence Guimanager::LevelLoad(std::string sceneName) {
  std::shared_ptr<gallows::AsyncLoad> load = gallows::engine().scenes().load_async(sceneName);
  setuipanel(kLoadingPanel);
  // A refused load (another one is on its way) has been logged by the loader; that load
  // replaces this scene in any case.
  if (!load) co_return;
  while (!load->is_done()) {
    const float progress = std::clamp(load->progress() / kLoadReadyProgress, 0.0f, 1.0f);
    LoadingText->text = game::format::percent_half_even(progress);
    co_await gallows::next_frame();
  }
}
