#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/level_manger.h"

namespace gallows {
class GameObject;
}

// What the level manager does to the puzzles, named by the puzzles' registered component
// types so that it needs none of their code: a puzzle kind that is not part of the build
// is skipped with a warning and the level goes on.
namespace game::level {

// A pause flag of a puzzle frame: `flag` on the component that the static `instance_field`
// of `type` holds (the frame of the puzzle on show).
struct PuzzleFlag {
  std::string type;
  std::string instance_field;
  std::string flag;
};

// The operation that completes a puzzle, on the puzzle root's component of `type`.
struct PuzzleCompletion {
  std::string type;
  std::string action;
};

struct PuzzleTables {
  PuzzleFlag ring_pause;          // Puzzle_CompleteCheck.instance.PlayOn
  PuzzleFlag string_count_pause;  // StringCountMatcher.Instance.PlayOnStringCount
  PuzzleFlag level_check_pause;   // Level_Check.Instance.PlayLevelCheck
  PuzzleFlag clock_pause;         // clockPuzzelCheck.Instance.PlayOn

  // A no-video panel of the skip button: for the open root with this tag (and, where
  // given, at this child index), the pause flag raised and the level manager's panel
  // shown.
  struct NoVideoRow {
    std::string root_tag;
    std::optional<int> child_index;  // empty: any child
    PuzzleFlag PuzzleTables::*pause;
    Level_Manger::GameObjectRef Level_Manger::*panel;
  };
  std::vector<NoVideoRow> no_video;

  // By index in the level manager's puzzle list; past the end (or empty): nothing.
  std::vector<std::optional<PuzzleCompletion>> reward_completion;
};

// The game's tables. Tests put stand-in types in their place.
PuzzleTables& puzzle_tables();
// The tables as the game ships them.
PuzzleTables shipped_puzzle_tables();

// Sets a pause flag. Returns whether it was set; what stood in the way is logged as a
// warning.
bool set_puzzle_flag(const PuzzleFlag& flag, bool value);

// Calls the completion operation on the first component of its type on `root` or below it.
// Returns whether the operation ran; a missing type or component is logged as a warning.
bool complete_puzzle(gallows::GameObject& root, const PuzzleCompletion& completion);

}  // namespace game::level
