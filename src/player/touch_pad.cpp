/*
 * Carries one drag delta per frame from the pointer handler to the player controller. on_drag
 * stores the latest delta, and update scales it, writes it to lookInput and clears it. The
 * controller in cc is looked up by tag in start and can be replaced through FncChangeTarget. In
 * the tutorial scene the first drag also starts a chain of two timed sequences that swap the
 * hints.
 */
#include "player/touch_pad.h"

#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/ui/image.h"

namespace {
constexpr const char* kPlayerTag = "Player";

int scene_index() {
  return gallows::engine().scenes().active_scene_index();
}
}  // namespace

GALLOWS_REGISTER(TouchPad) {
  type.field("TouchSensMult", &TouchPad::TouchSensMult)
      .field("MoveImage", &TouchPad::MoveImage)
      .field("MoveJoysticText", &TouchPad::MoveJoysticText)
      .field("SwapCameraText", &TouchPad::SwapCameraText)
      .field("JoysticImageShow", &TouchPad::JoysticImageShow)
      .field("JoysticImage", &TouchPad::JoysticImage)
      .field("tutorialDone", &TouchPad::tutorialDone)
      .field("cc", &TouchPad::cc)
      .field("dragDelta", &TouchPad::dragDelta)
      .action("FncChangeTarget", &TouchPad::FncChangeTarget);
}

void TouchPad::start() {
  gallows::GameObject* player = gallows::engine().find_with_tag(kPlayerTag);
  cc = player ? player->get_component<gallows::ThirdPersonController>() : nullptr;
  // Scenes up to the main menu index raise no warning, matching the early return in update that
  // leaves the controller alone there.
  if (!cc && scene_index() > game::scenes::kMainMenuIndex)
    gallows::log::warn(
        "TouchPad on '{}': no player controller to look with (no active object "
        "tagged \"Player\" with a ThirdPersonController)",
        game_object().path());
}

void TouchPad::update() {
  if (scene_index() <= game::scenes::kMainMenuIndex) return;
  if (gallows::ThirdPersonController* controller = cc.get())
    controller->lookInput = dragDelta * TouchSensMult;
  // Without this reset a frame with no drag event would repeat the last turn. At the default
  // multiplier a delta of 20 gives a look input of 1 for one frame.
  dragDelta = {0, 0};
}

void TouchPad::on_drag(const gallows::PointerEvent& event) {
  dragDelta = event.delta;
  if (scene_index() == game::scenes::kTutorialIndex && !tutorialDone) {
    start_sequence(Tutorialpointoff(), "Tutorialpointoff");
    // Set on the first tutorial drag so that later drags do not start the hint sequence again.
    tutorialDone = true;
  }
}

void TouchPad::FncChangeTarget(gallows::Ref<gallows::ThirdPersonController> controller) {
  cc = controller;
}

// Counted from the first drag, the swipe hint goes at 1 s, the joystick hints appear at 2.5 s and
// JoysticImageNew hides the joystick image at 6.5 s.
gallows::Sequence TouchPad::Tutorialpointoff() {
  co_await gallows::seconds(1);
  if (MoveImage->active_self()) MoveImage->set_active(false);
  co_await gallows::seconds(1.5f);
  SwapCameraText->set_active(false);
  MoveJoysticText->set_active(true);
  for (int i = 0; i < JoysticImage.size(); ++i) {
    if (auto* image = JoysticImage[i]->get_component<gallows::Image>()) image->set_enabled(true);
  }
  JoysticImageShow->set_active(true);
  start_sequence(JoysticImageNew(), "JoysticImageNew");
}

gallows::Sequence TouchPad::JoysticImageNew() {
  co_await gallows::seconds(4);
  JoysticImageShow->set_active(false);
}
