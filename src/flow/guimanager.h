#pragma once

#include <string>

#include "platform/anim/animation.h"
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

  // --- HUD services -------------------------------------------------------------------
  GameObjectRef bannerObg;
  List<Ref<gallows::Text>> HintPanelText;  // the three pages of the hint panel
  GameObjectRef Parentcamera;              // the rig of the security-camera views
  List<GameObjectRef> All_Camera;          // the four camera views, one shown at a time
  // The prisoner records of the control room's data panel; the agent's own is tagged
  // "Mydata". Each has an image and a first child with a text.
  List<GameObjectRef> Prsionorsdata;
  int currentprisnor = 0;
  int currentcamindex = 0;
  GameObjectRef NeckBreak_button;
  bool NeckBreakClickTrigger = false;  // lowered by the neck-break kill that consumes it
  float neckbrektimer = 100;
  GameObjectRef PlayPuzzleBool;
  GameObjectRef fadescreen;
  Ref<gallows::Image> savemeImage;
  Ref<gallows::Text> savemeText;
  float SaveMetime = 0;
  float savemeTimeLeft = 0;
  GameObjectRef BribetheGuard;  // the two choices of the save-me offer
  GameObjectRef Watchrewarded;
  Ref<gallows::Text> Hint_Text;  // both show the current objective
  Ref<gallows::Text> Hint_TextObjective;
  GameObjectRef HandsButton;
  GameObjectRef Lookonbutton;
  Ref<gallows::Text> NoteText;
  GameObjectRef Prisonerdatapanel;
  GameObjectRef InitialcCamAnim;
  GameObjectRef Hintbox;
  Ref<gallows::Text> MissedLoot;
  Ref<gallows::Text> Lootcollected;
  GameObjectRef HintHand;
  GameObjectRef skipbutton;  // skip button of the camera shots
  Ref<gallows::Text> CameraOff_text;
  Ref<gallows::Image> Cameraoff_Fillimage;
  GameObjectRef MajorHint;
  Ref<gallows::Text> MajorText;
  GameObjectRef Convesation_panel;
  GameObjectRef LockOnIndicator;
  Ref<gallows::Text> CCTVOff_text;
  Ref<gallows::Image> CCTVoff_Fillimage;
  GameObjectRef HintCanvasPanel;  // the paid hint panel
  int currentHIntINdex = 0;
  Ref<gallows::Animation> NotEnoughCoins;  // each with the clip "notenoughcoins"
  Ref<gallows::Animation> CoinsSubtracted;
  GameObjectRef NeckBreakInvector;
  GameObjectRef NeckBreakTimeline;       // the neck-break cutscene button
  bool _neckbreakTimelinestart = false;  // lowered by the neck-break zone that consumes it
  Ref<gallows::Text> LocationArea;
  GameObjectRef CustomeActionPerformButton;
  bool PerformeAction = false;  // lowered by the mission trigger that consumes it
  List<GameObjectRef> WeaponImage;
  Ref<gallows::Text> LevelXp;
  Ref<gallows::Image> LevelXpFillImage;
  GameObjectRef LevelScreenAnim;
  GameObjectRef LevelSelectScreen;
  GameObjectRef Hintreward;  // the offer shown when a hint is unaffordable
  std::string Stand;         // crouch-button sprites
  std::string Sit;
  Ref<gallows::Image> Crounch;
  std::string LockOnSprite;  // lock-on button sprites
  std::string UnlockSprite;
  Ref<gallows::Image> LockOnImage;
  GameObjectRef PrisonerdatapanelPassword;
  GameObjectRef SprintButton;
  GameObjectRef LevelPanel3;
  GameObjectRef TutorialPlayPanel;

  // --- the way into a door's puzzle ----------------------------------------------------
  Ref<gallows::CanvasGroup>
      CanvasAlphaAdjust;     // the HUD canvas, see-through while a puzzle is open
  GameObjectRef Fadescreen;  // with an animation of the clips "Fadein" and "fadeout"
  GameObjectRef Fadeintext;
  GameObjectRef PlayPuzzleButton;   // on the fade screen: starts the puzzle
  GameObjectRef play_puzzleButton;  // at a locked door: leads to the fade screen
  bool PlayPuzzel = false;          // lowered by the door trigger that consumes it
  GameObjectRef Fadeindata;
  Ref<gallows::Text> LevelTime;

  void awake() override;
  void start() override;
  void update() override;
  // While the security-camera views are up, the HUD under them is kept out of sight and
  // out of reach; it comes back as it was when they close.
  void late_update() override;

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

  // Hints, notes and the conversation.
  void hinttheplayer(std::string hint_text);
  void Note(std::string CurrentNoteText);
  void Skipnote();
  void GiveMajorhints(std::string Major_hint_text);
  void DialogeSystem();
  void Switch_Dialogoff();
  void HintPanelTextFnc(std::string Hint1, std::string Hint2, std::string Hint3);
  void HintSelect(int HintIndex);

  // The paid hint panel.
  void HintPanelActiveTrue();
  void HintPanelActiveFalse();
  void GiveCash();

  // The security-camera views, the prisoner data and the camera shots.
  void CameraSwitch(int camindex);
  void CameraBAck();
  void DataControllpanel(int index);
  void DeleteData();
  void SkipPrisonerPnel();
  void Skipanimation();

  // The save-me offer.
  void Saveme();
  void WatchRewardedvidio();
  void BribeGuard();
  // The reward of the save-me offer's video (handed over by the ad manager).
  void SaveMeAfterRewardVideo();

  // HUD buttons.
  void BreakTheNeck();
  void breakNeckTrigger();
  void CustomeButtonAction();
  void WeaponSystem(int WeaponIndex);
  void Playermove(float value);

  // The way into a door's puzzle.
  void Play_Puzzele();
  void Door_Unlock(bool exit);
  void Puzzel_Start();
  void TryAgainPuzzle();
  void QuitPuzzle();

  // The end of a mission.
  void OnlevelComplete();
  void OnlevelFailed();
  void busted();
  // A bust is on its way to the failed panel, or a camera's alarm is about to bust: nothing
  // the player reaches from then on completes the mission, until a save-me buys it off.
  bool bust_under_way() const;
  void Onnext();
  void LevelCompleteDonePointsCheck();
  void LevelFailedDonePointsCheck();

  // Timed sequences, started under their own names.
  gallows::Sequence LevelLoad(std::string sceneName);
  gallows::Sequence LevelCompleteDelay();
  gallows::Sequence LevelFailedDelay();
  gallows::Sequence Onbusted();
  gallows::Sequence SaveMeVideo();

 private:
  bool in_level_scene() const;
  void start_in_level();
  void start_in_menu();
  void take_mission_slot();
  void start_loading(const std::string& scene_name);
  // Shows the complete, failed or busted panel, closing what could hide it.
  void show_outcome(int panel);
  // The unlock rules for a level and a sub-level just reached.
  void unlock_level_reached(int level);
  void unlock_sub_level_reached(int sub_level);
  // Where a bribe brings the player back to, or nullptr when there is no such place.
  gallows::Transform* bribe_return_point() const;
  // The return point of a revival once everything it needs is found; nullptr (logged,
  // with `otherwise`) when there is none.
  gallows::Transform* revival_point(const char* otherwise);
  // Back to the return point at full health, time on the clock, the HUD up.
  void revive_at(gallows::Transform& return_point);
  void say_on_save_me(const std::string& message);
  // Busted, the agent stands where he was caught until a save-me brings him back.
  void hold_the_player(bool held);
  bool busted_ = false;

  // The HUD put away under the security-camera views: what its groups showed before, and
  // whether a major hint that came up meanwhile waits for the views to close.
  struct HudUnderViews {
    bool hidden = false;
    float hud_alpha = 1;
    float inventory_alpha = 1;
    float controls_alpha = 1;
    bool major_hint_held = false;
  };
  HudUnderViews hud_under_views_;
  void hide_hud_under_views();
  void show_hud_after_views();

  // A save-me video is on its way; the time scale it found.
  bool save_me_video_asked_ = false;
  float time_scale_before_video_ = 0;

  // Services of other components; see guimanager_sound.cpp and guimanager_analytics.cpp.
  void report_level_status(const char* status) const;
  void play_level_complete_sound() const;
  void play_level_failed_sound() const;
  void stop_alarm_if_playing() const;
};
