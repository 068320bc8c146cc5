/*
 * Moves between the menu's panels, starts scenes and keeps track of which levels and sub-levels
 * are open. The choices live in the preferences: picking a sub-level only stores its key, while
 * picking a level stores its key and starts loading the game scene. The unlock keys rise one step
 * at a time, and the buttons show a change only when a reset method reads the keys again.
 */
#include "ads/ads_calls.h"
#include "flow/guimanager.h"
#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "progress/keys.h"

// The menu scene: main menu, settings, quitting and the level selection with its
// unlocking.

namespace {

namespace keys = game::keys;
using gallows::prefs;

constexpr int kMainMenuPanel = 0;
constexpr int kLevelSelectPanel = 2;
constexpr int kSettingsPanel = 6;
constexpr int kQuitPanel = 8;

}  // namespace

void Guimanager::Play() {
  game::ads::change_banner_position(BannerPosition::Bottom);
  // Until TutorialDone sets this key, Play leads to the tutorial instead of the level selection.
  if (prefs().get_int(keys::kTutorialDone) != 0) {
    setuipanel(kLevelSelectPanel);
  } else {
    start_loading(game::scenes::kTutorial);
  }
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::MainMenu() {
  game::ads::change_banner_position(BannerPosition::Top);
  setuipanel(kMainMenuPanel);
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::ShowLevelSelection() {
  setuipanel(kLevelSelectPanel);
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::Quit() {
  game::ads::show_interstitial(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
  setuipanel(kQuitPanel);
}

void Guimanager::QuitNoButtonAds() {
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::YesQuit() {
  // Everything written survives a power cut from here on, whatever ends the process.
  gallows::prefs().sync();
  gallows::engine().app().quit();
}

void Guimanager::More() {
  gallows::engine().app().open_url(MoreGamesURL);
}

void Guimanager::Setting() {
  setuipanel(kSettingsPanel);
}

void Guimanager::Backads() {
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::Settingback() {
  setuipanel(kMainMenuPanel);
}

void Guimanager::Rateus() {
  gallows::engine().app().open_url(RateUsURL);
}

void Guimanager::PrivacyPolicy() {
  gallows::engine().app().open_url(PrivacyPolicyURL);
}

void Guimanager::SkipAds() {
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::BackBannerAdoff() {}

void Guimanager::LoadTutorialScene() {
  start_loading(game::scenes::kTutorial);
}

void Guimanager::TutorialDone() {
  start_loading(game::scenes::kMainMenu);
  prefs().set_int(keys::kTutorialDone, 1);
}

void Guimanager::PlayAgain() {
  // Stores the intro level directly, since SelectLevel would only show the warning again.
  prefs().set_int(keys::kCurrentLevel, game::levels::kIntroLevel);
  start_loading(game::scenes::kGamePlay);
}

void Guimanager::DescriptionOff() {
  DescriptionPanel->set_active(false);
}

void Guimanager::SelectLevel(int value) {
  // For the intro the stored level stays as it was until PlayAgain, so turning the warning down
  // changes nothing.
  if (value != game::levels::kIntroLevel) {
    prefs().set_int(keys::kCurrentLevel, value);
    start_loading(game::scenes::kGamePlay);
  } else {
    // The intro is replayed only after a warning; its panel offers PlayAgain.
    WarningPanel->set_active(true);
  }
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
}

void Guimanager::SublevelSelect(int Subvalue) {
  Bottompanel->set_active(false);
  prefs().set_int(keys::kCurrentSubLevel, Subvalue);
}

void Guimanager::SublevelNavigate(int ButtonIndex) {
  // ButtonIndex counts from 1 and the list from 0: 3 shows SubLevels[2] and hides the rest, and 0
  // hides every group.
  for (int i = 0; i < SubLevels.size(); ++i) SubLevels[i]->set_active(i + 1 == ButtonIndex);
}

void Guimanager::Tihtih(int indexabc) {
  // Counts from 0, unlike SublevelNavigate; an index outside the list, such as -1, turns them all
  // off.
  for (int i = 0; i < ButtonsCheck.size(); ++i) ButtonsCheck[i]->set_active(i == indexabc);
}

void Guimanager::ResetLevelButtons() {
  const int unlocked = prefs().get_int(keys::kUnlockLevel);
  // With 2 stored, buttons 0 to 2 can be pressed; button 0 is open even at 0.
  for (int i = 0; i < levelButtons.size(); ++i) levelButtons[i]->interactable = unlocked >= i;
}

void Guimanager::ResetSubLevelButtons() {
  const int unlocked = prefs().get_int(keys::kUnlockSubLevel);
  // Button i plays sub-level i + 1, so a stored 2 opens sub-levels 1 to 3.
  for (int i = 0; i < SubLevelButton.size(); ++i) SubLevelButton[i]->interactable = unlocked >= i;
}

void Guimanager::UnlockNextLevel() {
  // Reads the current level at the moment of the call, which is why Onnext stores the new level
  // before calling this.
  unlock_level_reached(prefs().get_int(keys::kCurrentLevel));
}

void Guimanager::UnlockSubNextLevel() {
  unlock_sub_level_reached(prefs().get_int(keys::kCurrentSubLevel));
}

void Guimanager::unlock_level_reached(int level) {
  const int unlocked = prefs().get_int(keys::kUnlockLevel);
  // With 3 stored, only level 4 raises the key; replaying level 2 or naming level 6 leaves it
  // alone. A second call for the same level therefore changes nothing.
  if (level == unlocked + 1) prefs().set_int(keys::kUnlockLevel, unlocked + 1);
}

void Guimanager::unlock_sub_level_reached(int sub_level) {
  const int unlocked = prefs().get_int(keys::kUnlockSubLevel);
  // The key is one below the highest open sub-level, hence the 2: with 3 stored, sub-levels 1 to 4
  // are open, and reaching 5 stores 4, which opens its button.
  if (sub_level == unlocked + 2) prefs().set_int(keys::kUnlockSubLevel, unlocked + 1);
}
