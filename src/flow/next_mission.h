#pragma once

#include "progress/keys.h"

// Where Next leads from the mission just played. Both the Next button and the complete
// step use it: completing a mission unlocks what Next would, whichever way the player then
// leaves the level.
namespace game::flow {

struct NextMission {
  int level;
  int sub_level;
  // Which part of the level selection opens on return: the day list after a day was
  // finished, the mission list otherwise; none after the intro.
  bool day_finished;
  bool from_intro;
};

constexpr NextMission next_mission(int level, int sub_level) {
  if (level == levels::kIntroLevel) return {level + 1, sub_level, false, true};
  if (levels::ends_its_level(sub_level)) return {level + 1, sub_level + 1, true, false};
  return {level, sub_level + 1, false, false};
}

}  // namespace game::flow
