/*
 * Turns presses and drags on UI elements into virtual input. A press or drag on the stick goes
 * through follow, which moves the element and hands the offset to write_axes; a release, or
 * disabling while held, goes through rest, which puts the element back and zeroes the axes. The
 * button instead holds one named virtual button between press and release. Both write to the Input
 * of their own object's engine, where values last until changed, so each hold has to be undone
 * here.
 */
#include "platform/input/joystick.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace gallows {

void Joystick::on_enable() {
  if (const RectTransform* rect = get_component<RectTransform>())
    rest_position_ = rect->anchored_position();
}

// A held stick goes back before it is disabled, because on_enable records the current position as
// the rest position and would otherwise adopt the displaced one.
void Joystick::on_disable() {
  if (held_) rest();
}

void Joystick::on_press(const PointerEvent& event) {
  held_ = true;
  follow(event.position);
}

// Drags that arrive after on_disable has ended the hold are ignored until the next press.
void Joystick::on_drag(const PointerEvent& event) {
  if (held_) follow(event.position);
}

void Joystick::on_release(const PointerEvent&) {
  rest();
}

void Joystick::follow(Vec2 pointer) {
  RectTransform* rect = get_component<RectTransform>();
  if (!rect) {
    log::warn("the Joystick on '{}' needs a RectTransform", game_object().path());
    return;
  }
  // A negative range counts as 0, which keeps the clamp bounds below in order.
  const float range = std::max(movement_range, 0.0f);
  // Where the stick's pivot lies on the screen when it rests. Below a canvas a world
  // position is a screen point.
  rect->screen_rect();
  const Vec2 pivot_now{transform().position().x, transform().position().y};
  const float scale = ui_scale_of(game_object());
  // Subtracts the stick's present displacement, so the offset is measured from the rest point and
  // not from where the last drag left it. With scale 2, the pivot at x 400 and the stick 50 units
  // right of rest, rest is at 300; a pointer at 360 then gives offset 30, or 0.3 for a range of
  // 100.
  const Vec2 rest_on_screen = pivot_now - (rect->anchored_position() - rest_position_) * scale;
  Vec2 offset = (pointer - rest_on_screen) / scale;
  // Each axis is clamped by itself, so a diagonal drag can reach 1 on both.
  offset = glm::clamp(offset, Vec2(-range, -range), Vec2(range, range));
  if (axes_to_use == JoystickAxes::kOnlyHorizontal) offset.y = 0;
  if (axes_to_use == JoystickAxes::kOnlyVertical) offset.x = 0;
  rect->set_anchored_position(rest_position_ + offset);
  // A range of 0 pins the stick and reports 0 instead of dividing by zero.
  write_axes(range > 0 ? offset / range : Vec2(0, 0));
}

void Joystick::rest() {
  held_ = false;
  if (RectTransform* rect = get_component<RectTransform>())
    rect->set_anchored_position(rest_position_);
  write_axes({0, 0});
}

// An axis the stick is not set to use is left unwritten, so a value fed to it from elsewhere
// survives.
void Joystick::write_axes(Vec2 value) {
  Input& in = input_of(game_object().engine());
  if (axes_to_use != JoystickAxes::kOnlyVertical)
    in.set_virtual_axis(horizontal_axis_name, value.x);
  if (axes_to_use != JoystickAxes::kOnlyHorizontal)
    in.set_virtual_axis(vertical_axis_name, value.y);
}

// A non-empty held_name_ marks the button as pressed. Further presses are ignored, so this button
// adds one holder to the input's nested count and the single release balances it.
void OnScreenButton::on_press(const PointerEvent&) {
  if (!held_name_.empty()) return;
  held_name_ = button_name;
  input_of(game_object().engine()).press_virtual_button(held_name_);
}

void OnScreenButton::on_release(const PointerEvent&) {
  if (held_name_.empty()) return;
  input_of(game_object().engine()).release_virtual_button(held_name_);
  held_name_.clear();
}

void OnScreenButton::on_disable() {
  on_release({});
}

GALLOWS_REGISTER(Joystick) {
  type.field("movementRange", &Joystick::movement_range)
      .field("axesToUse", &Joystick::axes_to_use)
      .field("horizontalAxisName", &Joystick::horizontal_axis_name)
      .field("verticalAxisName", &Joystick::vertical_axis_name);
}

GALLOWS_REGISTER(OnScreenButton) {
  type.field("buttonName", &OnScreenButton::button_name);
}

}  // namespace gallows
