#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handlers.h"

namespace gallows {

template <class E>
struct EnumNames;

enum class JoystickAxes { kBoth, kOnlyHorizontal, kOnlyVertical };
template <>
struct EnumNames<JoystickAxes> {
  static inline const std::vector<std::string> names{"Both", "OnlyHorizontal", "OnlyVertical"};
};

// An on-screen stick: a UI element (with a RectTransform and a graphic to press on) that
// follows the finger up to `movementRange` canvas units from where it rests, on each axis,
// and sets the named input axes to that offset divided by the range (-1..1; right and up
// are positive). On release, or when it is disabled, it springs back and both axes read 0.
class Joystick : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public DragHandler {
 public:
  float movement_range = 100;
  JoystickAxes axes_to_use = JoystickAxes::kBoth;
  std::string horizontal_axis_name = "Horizontal";
  std::string vertical_axis_name = "Vertical";

  void on_enable() override;
  void on_disable() override;
  void on_press(const PointerEvent& event) override;
  void on_drag(const PointerEvent& event) override;
  void on_release(const PointerEvent& event) override;

 private:
  void follow(Vec2 pointer);
  void rest();
  void write_axes(Vec2 value);

  Vec2 rest_position_{0, 0};  // anchored position at rest
  bool held_ = false;
};

// An on-screen button that holds a virtual input button ("Jump", "Fire1", ...) while it is
// pressed, for components that read buttons rather than UI clicks.
class OnScreenButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  std::string button_name = "Jump";

  void on_disable() override;
  void on_press(const PointerEvent& event) override;
  void on_release(const PointerEvent& event) override;

 private:
  std::string held_name_;  // what was pressed, should the name change while held
};

}  // namespace gallows
