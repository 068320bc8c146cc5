#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

// The controller of a level scene: it switches on the day being played, runs the level's
// clock on the HUD and fails the level on a time-out or the player's death, and runs the
// locked doors' puzzles: it opens the puzzle root the door asked for and turns the puzzle's
// outcome into the screen flow (coins and access granted, or try again and quit), with a
// rewarded video that skips the puzzle.
class Level_Manger : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;
  template <class T>
  using List = gallows::List<T>;
  using GameObjectRef = Ref<gallows::GameObject>;
  // What the skip button leaves in the ad manager's `videoState`.
  static constexpr const char* kSkipVideoState = "SkipPanel";

  int activeIndex = 0;
  static inline Ref<Level_Manger> instance;
  List<GameObjectRef> DayToActive;  // entry i is the day of level i
  List<int> Level_Time;             // seconds, by sub-level number (0 to 30)
  List<GameObjectRef> Puzzle;       // the puzzle roots; "PTA" numbers them from 1
  List<GameObjectRef> CheckPoint;
  // Shown by the skip button when no rewarded video is ready, by the kind of puzzle open.
  GameObjectRef SkullPuzzlePanel;
  GameObjectRef MuzicPuzzlePanel;
  GameObjectRef CircleRotatePanel;
  GameObjectRef CircleRotatePanel2;
  GameObjectRef ChaniesPuzzlePanel;
  GameObjectRef InbetweenPuzzelPanel;
  GameObjectRef RandomNumberPanel;
  GameObjectRef AssaianCreedPanel;
  std::string PuzzleName;
  GameObjectRef PlayerCharacter;
  GameObjectRef Level_9_Sub1;  // switched on by any puzzle solved in sub-level 22
  float Total_level_time = 0;
  float current_level_time = 0;
  int totalAvalibleloot = 0;
  Ref<gallows::Camera> MainCamera;
  bool Levelfailed = false;
  bool start_puzzle = false;  // a puzzle is open: its root is kept on every frame
  float playerhealth = 0;
  bool Player_dead = false;
  bool PuzzelFailed = false;
  bool PuzzeleCompleteCheck = false;
  int myLayer = -1;           // the main camera's culling mask in play
  int DefaultSkipLayer = -1;  // and while a puzzle is open

  void awake() override;
  void start() override;
  void update() override;

  // Puzzle outcomes, called by the puzzles.
  void OnPuzzuleComplete();
  void OnPuzzleFailed();
  // From the puzzle-failed panel.
  void TryAgain();
  void ExitPuzzle();
  void OnRewardVideo();

  // The skip button shown with a puzzle, and the rewarded video's completion.
  void skipBtnClikced();
  void OnSkipAfterRewardVideo();
  // The buttons of the no-video panels: each lets its kind of puzzle count down again.
  void PuzzlePanelOkay();
  void StringCountOkay();
  void LevelCheckOkay();
  void ClockPuzzleCheckOkay();

 private:
  void count_down();
  void read_player_health(bool& known);
  void fail_on_time_out();
  void bust_on_death(bool health_known);
  void keep_puzzle_open();
  void take_finished_reward();

  // Puzzle entry "PTA" - 1, or null (and one error per bad number) when there is none.
  gallows::GameObject* door_puzzle();
  void close_door_puzzle();
  void set_canvas_alpha(float alpha);
  void set_main_camera_mask(int mask);
  // One warning per thing missing, so a scene without it does not flood the log.
  void warn_once(const std::string& what, const std::string& line);

  std::set<std::string> warned_;
  std::optional<int> reported_bad_door_;
};
