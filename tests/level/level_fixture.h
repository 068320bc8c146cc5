#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/flow_fixture.h"
#include "flow/level_manger.h"
#include "flow/level_puzzle_tables.h"

namespace gallows::testing {

// Stand-ins for two puzzle kinds, registered under names of their own: a frame with a
// pause flag behind a static reference and a completion that reports to the level
// manager, as the puzzles do.
class LevelTestPuzzle : public Component {
 public:
  static inline Ref<LevelTestPuzzle> instance;
  bool PlayOn = false;
  int completions = 0;
  void awake() override { instance = this; }
  void Complete();
};

class LevelTestCheck : public Component {
 public:
  static inline Ref<LevelTestCheck> Instance;
  bool PlayLevelCheck = false;
  int completions = 0;
  void awake() override { Instance = this; }
  void Complete();
};

// A level scene with its flow manager (FlowTest) and a level manager over eight puzzle
// roots and eleven days. The level manager's tables name the stand-ins: the ring and
// level-check pause flags and the completions of puzzles 0-2 and 5-7 are LevelTestPuzzle's,
// puzzle 3 is LevelTestCheck's, and the string-count and clock flags and puzzle 4 name a
// kind that is not in the build.
class LevelTest : public FlowTest {
 protected:
  static constexpr int kPuzzles = 8;
  static constexpr int kDays = 11;
  static constexpr int kPlayMask = 0b011;
  static constexpr int kPuzzleMask = 0b100;
  static constexpr const char* kAbsentKind = "LevelTestAbsentPuzzle";

  LevelTest();
  ~LevelTest() override;

  // Builds the level for these settings and runs its first frame (the level manager's
  // start). `Level_Time`[i] is 100 + i seconds.
  Level_Manger& open_level(int level, int sub_level);

  // Opens puzzle `number` (1-based) as the door and the start button do.
  void open_puzzle(int number);

  GameObject& puzzle(int index) const { return *manager->Puzzle[index]; }
  LevelTestPuzzle& ring(int index) const { return *puzzle(index).get_component<LevelTestPuzzle>(); }
  int coins() { return engine.prefs().get_int("TotalCoin"); }
  float inventory_alpha() const;
  float hud_alpha() const { return gui->CanvasAlphaAdjust->alpha(); }

  Level_Manger* manager = nullptr;
  std::vector<GameObject*> days;
  std::vector<GameObject*> no_video_panels;  // in the order of the level manager's fields
  GameObject* control_room_lights = nullptr;
  GameObject* play_puzzle_button = nullptr;
  GameObject* fade_data = nullptr;

 private:
  game::level::PuzzleTables saved_tables_;
};

}  // namespace gallows::testing
