#pragma once

#include <gtest/gtest.h>

#include <string>

#include "level/level_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/text.h"
#include "puzzles/rings.h"

namespace gallows::testing {

// A level (LevelTest) whose puzzle roots get the real puzzle components a test puts on
// them, with the match and miss buzzers on the sound manager.
class PuzzleTest : public LevelTest {
 protected:
  PuzzleTest();
  ~PuzzleTest() override;

  // Level 1, sub-level 3 (door 1's mission), with the shared counters at 0.
  void open();
  GameObject& root(int index) const { return puzzle(index); }
  GameObject* child(GameObject& parent, const std::string& name, bool active = true);
  Text* text(GameObject& parent, const std::string& name);

  // A ring stopped by touch: a 2D circle collider and a Rotator, its first child the
  // orbiting piece (trigger collider, Circle_rorator), then a marker tagged "end" and the
  // done mark.
  struct Ring {
    GameObject* ring;
    Rotator* rotator;
    GameObject* piece;
    Circle_rorator* orbit;
    GameObject* done;
  };
  Ring make_ring(GameObject& parent, const std::string& name, Vec3 position);

  // Opens puzzle `number` (1-based) and runs its first frame; closes it again.
  void open_puzzle_now(int number) {
    open_puzzle(number);
    frames(1);  // the root came on during the level manager's step: its pieces start now
  }
  void close_puzzle() { manager->ExitPuzzle(); }

  bool correct_played() const { return correct->is_playing(); }
  bool wrong_played() const { return wrong->is_playing(); }
  void silence() {
    correct->Stop();
    wrong->Stop();
  }
  int failed_panels() const { return panel_logs(13); }
  int granted_panels() const { return panel_logs(11); }

  AudioSource* correct = nullptr;
  AudioSource* wrong = nullptr;
};

}  // namespace gallows::testing
