/*
 * Describes puzzles by type, field and action names and reaches them through the type registry, so
 * the skip code needs no puzzle's own header. One shared set of tables supplies the names.
 * set_puzzle_flag() follows a type's static reference to its live component, while
 * complete_puzzle() searches under a given root. A name that can't be resolved on the way is
 * logged, the call answers false, and the puzzle is left as it was.
 */
#include "flow/level_puzzle_tables.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/action_binding.h"
#include "platform/data/live_resolver.h"
#include "platform/data/registry.h"

namespace game::level {

PuzzleTables shipped_puzzle_tables() {
  PuzzleTables t;
  // Each flag names a type, its static reference field and the field to set. Here
  // Puzzle_CompleteCheck's `instance` leads to the live component, whose PlayOn is written. The
  // spellings are lookup keys and must match the registered names.
  t.ring_pause = {"Puzzle_CompleteCheck", "instance", "PlayOn"};
  t.string_count_pause = {"StringCountMatcher", "Instance", "PlayOnStringCount"};
  t.level_check_pause = {"Level_Check", "Instance", "PlayLevelCheck"};
  t.clock_pause = {"clockPuzzelCheck", "Instance", "PlayOn"};

  using M = Level_Manger;
  using T = PuzzleTables;
  // skipBtnClikced() takes the first row whose tag fits, and whose index fits if it has one. The
  // index is the root's place among the manager's children, not in Puzzle. A CircleRotatingPuzzel
  // root at place 6 fails the row for 7 and gets CircleRotatePanel from the next.
  t.no_video = {
      {"4SkullPuzzle", std::nullopt, &T::ring_pause, &M::SkullPuzzlePanel},
      {"MusicPuzzel", std::nullopt, &T::ring_pause, &M::MuzicPuzzlePanel},
      {"RandomNumberPuzzle", std::nullopt, &T::string_count_pause, &M::RandomNumberPanel},
      {"AssaianCreedPuzzle", std::nullopt, &T::level_check_pause, &M::AssaianCreedPanel},
      {"4inbetweenPuzzel", std::nullopt, &T::clock_pause, &M::InbetweenPuzzelPanel},
      {"ChinessLanguagePuzzel", std::nullopt, &T::ring_pause, &M::ChaniesPuzzlePanel},
      // The two circle puzzles share a tag; their place among the roots tells them apart.
      {"CircleRotatingPuzzel", 7, &T::level_check_pause, &M::CircleRotatePanel2},
      {"CircleRotatingPuzzel", 6, &T::level_check_pause, &M::CircleRotatePanel},
  };

  const PuzzleCompletion twister{"Puzzle_CompleteCheck", "Complete_twister_count"};
  const PuzzleCompletion hollow{"clockPuzzelCheck", "Complete_Twist_of_hollow2"};
  // Position is the key: entry i completes Puzzle[i], so the door with "PTA" 5 uses entry 4,
  // `hollow`. Inserting or removing an entry would shift every later puzzle onto another's action.
  // An index past the end, or an empty entry, makes OnSkipAfterRewardVideo() return without
  // completing anything.
  t.reward_completion = {
      twister,  // 0
      PuzzleCompletion{"Puzzle_CompleteCheck", "Complete_pathLength"},
      PuzzleCompletion{"StringCountMatcher", "Complete_string_matcheing"},
      PuzzleCompletion{"Player_lerping", "Complete_circlebots"},
      hollow,   // 4
      twister,  // 5
      PuzzleCompletion{"CirclePlayer", "Complete_DestinationPoint"},
      hollow,  // 7
      PuzzleCompletion{"FinalPuzzelManager", "Complete_TextComparing"},
  };
  return t;
}

PuzzleTables& puzzle_tables() {
  // Built on the first call and then shared by reference, so a change made by one caller is seen
  // by all later ones.
  static PuzzleTables tables = shipped_puzzle_tables();
  return tables;
}

namespace {

// The component that a static reference field of a type holds.
gallows::Component* static_instance(const gallows::TypeInfo& type, const PuzzleFlag& flag) {
  const gallows::FieldInfo* field = type.field(flag.instance_field);
  if (!field || !field->is_static) {
    gallows::log::warn("{} has no static '{}': {} is left as it is", flag.type, flag.instance_field,
                       flag.flag);
    return nullptr;
  }
  const gallows::Value reference = field->get(nullptr);
  // A reference reads as an object with a "path"; any other value is taken to mean that no such
  // puzzle is there at the moment.
  if (!reference.is_object() || !reference.contains("path")) {
    gallows::log::warn("{}.{} holds no puzzle now: {} is left as it is", flag.type,
                       flag.instance_field, flag.flag);
    return nullptr;
  }
  // The path is resolved afresh on each call, and the object found must still hold the named type;
  // otherwise null goes back.
  gallows::GameObject* object = gallows::engine().find_path(reference["path"].get<std::string>());
  gallows::Component* component = object ? object->get_component(flag.type) : nullptr;
  if (!component) {
    gallows::log::warn("{}.{} names '{}', which holds no {}", flag.type, flag.instance_field,
                       reference["path"].get<std::string>(), flag.type);
  }
  return component;
}

// Depth first, the object itself before its children: the whole branch of the first child is
// searched before the second child is looked at. Null when the type is nowhere in the tree.
gallows::Component* first_below(gallows::GameObject& root, const std::string& type) {
  if (gallows::Component* own = root.get_component(type)) return own;
  for (gallows::Transform* child : root.transform().children()) {
    if (gallows::Component* found = first_below(child->game_object(), type)) return found;
  }
  return nullptr;
}

}  // namespace

bool set_puzzle_flag(const PuzzleFlag& flag, bool value) {
  const gallows::TypeInfo* type = gallows::Registry::instance().find(flag.type);
  if (!type) {
    gallows::log::warn("{} is not part of this build: {}.{}.{} is left as it is", flag.type,
                       flag.type, flag.instance_field, flag.flag);
    return false;
  }
  gallows::Component* frame = static_instance(*type, flag);
  // No message here, since static_instance() has already logged the reason.
  if (!frame) return false;
  const gallows::FieldInfo* field = type->field(flag.flag);
  if (!field || !field->set || field->read_only) {
    gallows::log::warn("{} has no settable field '{}'", flag.type, flag.flag);
    return false;
  }
  gallows::LiveRefResolver resolver(frame->game_object().engine());
  field->set(frame, gallows::Value(value), resolver);
  return true;
}

bool complete_puzzle(gallows::GameObject& root, const PuzzleCompletion& completion) {
  // Checked ahead of the search so that the log can tell a type missing from the build from a root
  // that merely lacks the component.
  if (!gallows::Registry::instance().find(completion.type)) {
    gallows::log::warn("{} is not part of this build: the puzzle '{}' is not completed",
                       completion.type, root.path());
    return false;
  }
  gallows::Component* puzzle = first_below(root, completion.type);
  if (!puzzle) {
    gallows::log::warn("the puzzle '{}' holds no {}: it is not completed", root.path(),
                       completion.type);
    return false;
  }
  // The action goes to the object that holds the component, which may lie well below the root, and
  // takes no arguments. The result is whatever call_action() reports.
  return gallows::call_action(puzzle->game_object(), completion.type, completion.action, {});
}

}  // namespace game::level
