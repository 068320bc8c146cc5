/*
 * Runs the countdown of a puzzle in which a pin object is moved, reporting failure when the time
 * is used up. It also takes the hint away after a while and returns the pin to its start when
 * disabled.
 */
#include "platform/core/engine.h"
#include "puzzles/pin_forward.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_frames.h"

namespace {

constexpr float kHintSeconds = 15;

}  // namespace

void Level_Check::begin() {
  Instance = this;
  PlayLevelCheck = false;
  puzzle_tym_left = Puzzle_Tym;
  Player->set_active(true);
  MainCamera = game_object().engine().find_with_tag("MainCamera");
}

void Level_Check::update() {
  game::puzzles::run_countdown(puzzle_tym_left, PlayLevelCheck, Puzzle_tym_textDisplay);
  if (puzzle_tym_left <= 0) game::puzzles::report_failed();
  // The hint overlay shows for the first seconds of running time.
  if (game::puzzles::in_gameplay_scene() && puzzle_tym_left <= Puzzle_Tym - kHintSeconds &&
      Tutorial)
    Tutorial->set_active(false);
}

void Level_Check::on_disable() {
  // Puzzles with this tag leave Player where it is when they close.
  if (game_object().compare_tag("CircleRotatingPuzzel")) return;
  Player_lerping* pin = Player->get_component<Player_lerping>();
  if (pin) Player->transform().set_position(pin->StartingTransform);
}
