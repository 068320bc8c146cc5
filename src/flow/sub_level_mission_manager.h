#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

// The missions of one day: it switches on the mission of the sub-level being played,
// puts the player at that mission's spawn point, writes the day's mission lines (in the
// player's language) into the complete, failed and pause panels, and half a second later
// gives the mission's line as the objective.
class SubLevelMissionManager : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;
  template <class T>
  using List = gallows::List<T>;

  static inline Ref<SubLevelMissionManager> instance;
  List<Ref<gallows::GameObject>> Sublevels;        // the mission roots, by mission slot
  List<Ref<gallows::Transform>> PlayerSpawnPoint;  // by mission slot
  List<std::string> LevelCompleteFailDescription;  // by mission slot; translated at start
  Ref<gallows::GameObject> PlayerCharacter;
  Ref<gallows::Camera> MainCamera;

  void awake() override;
  void start() override;

  void SubLevelActive();
  gallows::Sequence HintingPlayer();

 private:
  void turn_camera_round();
  void place_player(int slot);
  void write_mission_lines();
};
