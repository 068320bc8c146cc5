#include "ads/ads_calls.h"
#include "flow/guimanager.h"
#include "flow/scene_names.h"
#include "platform/core/engine.h"

// Pause, resume, restart and leaving a level.

namespace {

constexpr int kIntroFailedPanel = 4;
constexpr int kPausePanel = 5;
constexpr int kHudPanel = 12;
// Paused, the game crawls rather than stops, so what is on its way finishes slowly.
constexpr float kPausedTimeScale = 0.01f;

}  // namespace

void Guimanager::pause() {
  setuipanel(kPausePanel);
  gallows::engine().set_time_scale(kPausedTimeScale);
  game::ads::show_interstitial(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
}

void Guimanager::OnResume() {
  gallows::engine().set_time_scale(1);
  setuipanel(kHudPanel);
  gallows::log::info("Checking2");
  game::ads::hide_banner();
}

void Guimanager::OnRestart() {
  gallows::engine().set_time_scale(1);
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
  start_loading(gallows::engine().scenes().active_scene_name());
}

void Guimanager::GotoMainMenu() {
  // At once, and without the level-selection flag: the menu opens on its opening panel.
  gallows::engine().scenes().load(game::scenes::kMainMenuIndex);
  game::ads::show_interstitial(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
}

void Guimanager::IntroLevel() {
  Ref<gallows::GameObject> intro = gallows::engine().find_with_tag("Introlevel1");
  InitialIntorduction = intro->get_component<gallows::PlayableDirector>();
  InitialIntorduction->Stop();
  InitialIntorduction->set_time(0);
  if (currentpanel == kIntroFailedPanel) setuipanel(kHudPanel);
  OnlevelComplete();
}
