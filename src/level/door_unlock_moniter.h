#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// The trigger in front of a locked door. Its object name is the number of the door's
// puzzle, its tag the door kind. Walking in turns on the door camera, which zooms in
// slowly, offers the play-puzzle button and tells the level manager ("PTA") which puzzle
// this door asks for. Once the access-granted bar is full the camera zooms back out, and
// during the zoom-out the door's `Doorunlock` opens it and the hint panel gets this door's
// hints.
//
// A terminal whose lock opens a panel (the prisoner records, the password log-in) stays
// open once solved: walking up to it again brings its panel back, so a player who closed
// the panel without finishing can always return to it.
//
// Only the door the player entered last, and whose number is the puzzle just solved,
// answers the bar: a door tried and left earlier stays locked when another door's puzzle
// is solved.
class Door_unlock_moniter : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;

  Ref<gallows::GameObject> PlayerCam;
  Ref<gallows::GameObject> Player;
  Ref<gallows::GameObject> LookAtcamera;
  float fov = 0;
  bool finish = false;
  bool Dooropen = false;
  Ref<gallows::GameObject> DoormoveUnlock;
  std::string DoorNAmeTounlock;
  std::string DoorTriggerName;
  bool startcam = false;

  // The door trigger the player walked into last, in any scene.
  static inline Ref<Door_unlock_moniter> entered_last;

  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;

  // One frame of the door camera's zoom: in (true) at 1 degree a second down to 25
  // degrees, out (false) at 4 degrees a second back past the start field of view.
  void ReOrient(bool zoom);

 private:
  bool access_granted() const;
  // Access is granted for this door: it was entered last and its number is "PTA".
  bool granted_here() const;
  void set_main_camera_mask(int mask);
  void take_play_puzzle();
  // Solved already and opening a panel: the panel comes back without another puzzle.
  bool reopen_panel();

  bool panel_unlocked_ = false;
};
