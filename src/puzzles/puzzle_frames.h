#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The frames on a puzzle root: they count the puzzle's time down on screen, watch the
// shared counters that the solving pieces raise (or leave completion to the puzzle), report
// completion and time-out to the level manager, hide the first-time hint overlay, and put
// the pieces back when the level manager switches the root off, so the next opening
// starts fresh.
//
// Puzzle_CompleteCheck  the pattern frame: skull rings, sketch-it, letter rings
// clockPuzzelCheck      the frame of the mix reactors (rings stopped from controllers)
// Level_Check           a timer only: the pin and circle-dodge puzzles report completion

class Puzzle_CompleteCheck : public gallows::Component {
 public:
  static inline gallows::Ref<Puzzle_CompleteCheck> instance;
  int totalMatchedPatterens = 0;
  float Puzzle_Tym = 0;
  float puzzle_tym_left = 0;
  gallows::Ref<gallows::Text> Puzzle_tym_textDisplay;
  gallows::List<gallows::Ref<gallows::GameObject>> Bots;
  bool PlayOn = false;  // paused
  gallows::Ref<gallows::GameObject> Tutorial;
  gallows::Ref<gallows::GameObject> MainCamera;
  gallows::List<gallows::Ref<gallows::GameObject>> MainRings;

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  void on_disable() override;

  void Complete_twister_count();
  void Complete_Twist_of_hollow();
  void Complete_pathLength();

 private:
  void begin();
  void reset_pieces();
};

class clockPuzzelCheck : public gallows::Component {
 public:
  static inline gallows::Ref<clockPuzzelCheck> Instance;
  int totalMatchedPatterens = 0;
  float Puzzle_Tym = 0;
  float puzzle_tym_left = 0;
  gallows::Ref<gallows::Text> Puzzle_tym_textDisplay;
  gallows::List<gallows::Ref<gallows::GameObject>> Bots;  // the orbiting pieces
  bool PlayOn = false;

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  void on_disable() override;

  void Complete_skull_twister_count();
  void Complete_Twist_of_hollow2();
  void Complete_pathLength2();

 private:
  void begin();
};

class Level_Check : public gallows::Component {
 public:
  static inline gallows::Ref<Level_Check> Instance;
  float Puzzle_Tym = 0;
  float puzzle_tym_left = 0;
  gallows::Ref<gallows::Text> Puzzle_tym_textDisplay;
  gallows::Ref<gallows::GameObject> Player;  // the puzzle's token
  gallows::Ref<gallows::GameObject> Tutorial;
  gallows::Ref<gallows::GameObject> MainCamera;
  bool PlayLevelCheck = false;  // paused

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  void on_disable() override;

 private:
  void begin();
};
