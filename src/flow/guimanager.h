#pragma once

#include <string>

#include "platform/anim/playable_director.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/packages/character/health.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The screen and flow manager of a scene: it shows one panel of its list at a time and
// runs the menus, the level selection with its unlocking, loading, pause and the end of a
// mission (complete, failed, busted, next). Other components reach the manager of the
// loaded scene through `instance`.
class Guimanager : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;
  template <class T>
  using List = gallows::List<T>;
  using GameObjectRef = Ref<gallows::GameObject>;

  static inline Ref<Guimanager> instance;
  // The menu's opening panel has been shown since this manager started.
  static inline bool Adspenalbol = false;

  // --- screens and flow ----------------------------------------------------------------
  Ref<gallows::CanvasGroup> CanvasAlphaAdjust1;  // the inventory canvas
  bool InventryCanvasDetected = false;
  Ref<gallows::CanvasGroup> MobileControls;
  List<GameObjectRef> uipanel;
  List<Ref<gallows::Button>> levelButtons;    // button i plays level i
  List<GameObjectRef> SubLevels;              // groups of sub-level buttons, one per level
  List<Ref<gallows::Button>> SubLevelButton;  // button i plays sub-level i + 1
  GameObjectRef cameraPanel;
  GameObjectRef Bottompanel;
  int currentpanel = 0;
  Ref<gallows::Image> AccessGrantedFillImage;
  Ref<gallows::Text> LoadingText;
  Ref<gallows::Health> PlayerHealth;
  GameObjectRef Player;
  float health = 0;
  Ref<gallows::Image> PlayerHealth_Image;
  Ref<gallows::Text> TotalCash;
  Ref<gallows::Text> TotalCashdisplay;
  Ref<gallows::Camera> MainCamera;
  GameObjectRef Level_Objects;
  bool InventorycanvasOff = false;
  List<GameObjectRef> ButtonsCheck;
  List<Ref<gallows::Text>> MissionCompleteText;  // its length drives the mission marks
  List<GameObjectRef> DonePoints;
  List<GameObjectRef> FailedPoints;
  List<Ref<gallows::Text>> FailedMissionText;
  List<Ref<gallows::Text>> PausedMissionText;
  List<GameObjectRef> FailedDonePoints;
  List<GameObjectRef> FailedFailedPoints;
  int CurrentSubLevelToActive = 0;
  GameObjectRef Mission9endStatment;
  GameObjectRef LevelPanel0;  // the level list, opened after a day was finished
  GameObjectRef LevelPanel1;  // the mission list of a day
  GameObjectRef WarningPanel;
  GameObjectRef DescriptionPanel;
  Ref<gallows::PlayableDirector> InitialIntorduction;
  // Pages the menu opens in the browser.
  std::string MoreGamesURL;
  std::string RateUsURL;
  std::string PrivacyPolicyURL;

  // --- HUD state that the start of a level resets --------------------------------------
  List<Ref<gallows::Text>> HintPanelText;  // the three pages of the hint panel
  bool NeckBreakClickTrigger = false;
  GameObjectRef NeckBreakInvector;
  GameObjectRef NeckBreakTimeline;
  bool _neckbreakTimelinestart = false;
  bool PlayPuzzel = false;

  void awake() override;
  void start() override;
  void update() override;

  // Panels.
  void setuipanel(int index);
  void setAnother(int index);

  // Menu.
  void Play();
  void MainMenu();
  void ShowLevelSelection();
  void Quit();
  void QuitNoButtonAds();
  void YesQuit();
  void More();
  void Setting();
  void Backads();
  void Settingback();
  void Rateus();
  void PrivacyPolicy();
  void SkipAds();
  void BackBannerAdoff();
  void LoadTutorialScene();
  void TutorialDone();
  void PlayAgain();
  void DescriptionOff();

  // Level and sub-level selection.
  void SelectLevel(int value);
  void SublevelSelect(int Subvalue);
  void SublevelNavigate(int ButtonIndex);
  void Tihtih(int indexabc);
  void ResetLevelButtons();
  void ResetSubLevelButtons();
  void UnlockNextLevel();
  void UnlockSubNextLevel();

  // In a level.
  void pause();
  void OnResume();
  void OnRestart();
  void GotoMainMenu();
  void IntroLevel();
  void HintPanelTextFnc(std::string Hint1, std::string Hint2, std::string Hint3);

  // The end of a mission.
  void OnlevelComplete();
  void OnlevelFailed();
  void busted();
  void Onnext();
  void LevelCompleteDonePointsCheck();
  void LevelFailedDonePointsCheck();

  // Timed sequences, started under their own names.
  gallows::Sequence LevelLoad(std::string sceneName);
  gallows::Sequence LevelCompleteDelay();
  gallows::Sequence LevelFailedDelay();
  gallows::Sequence Onbusted();

 private:
  bool in_level_scene() const;
  void start_in_level();
  void start_in_menu();
  void take_mission_slot();
  void start_loading(const std::string& scene_name);

  // Services of other components; see guimanager_services.cpp.
  void report_level_status(const char* status) const;
  void play_level_complete_sound() const;
  void play_level_failed_sound() const;
  void stop_alarm_if_playing() const;
};
