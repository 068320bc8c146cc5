#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Keeps a puzzle's 1920 x 1080 play area whole on every screen shape. The puzzle camera
// shows `halfHeight` world units above and below the centre on a 16:9 screen, and the
// puzzle's canvas keeps the reference height there, so one world unit is a hundred canvas
// units and a label placed over a piece stays over it. On a screen narrower than 16:9
// (a 4:3 tablet) that would cut the sides off: the camera then widens its view to the
// full 16:9 width and the canvas keeps the reference width instead, which keeps the same
// match between world and canvas. Wider screens keep the height, and show more at the
// sides.
class PuzzleScreenFit : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> puzzleCamera;  // the root's orthographic camera
  float halfHeight = 5.4f;                         // world units, on a 16:9 screen

  void on_enable() override { fit(); }
  void late_update() override { fit(); }  // the screen may turn or be resized

 private:
  void fit();
};
