// Steps that feed the engine's input as the window front end would: touches, drags, keys
// and virtual axes.
#include <cmath>

#include "app/automation/scenario_steps.h"
#include "app/automation/ui_steps.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/input/input.h"

namespace gallows {
namespace {

int finger_of(const Value& step) {
  if (!step.contains("finger")) return 0;
  const Value& finger = step["finger"];
  if (!finger.is_number_integer() || finger.get<long>() < 0 || finger.get<long>() > 9)
    throw ScenarioError("\"finger\" takes a finger number from 0 to 9, got " +
                        json_excerpt(finger));
  return finger.get<int>();
}

// {"touch": [x, y] or SELECTOR, "phase": "began"|"moved"|"stationary"|"ended"|"canceled",
//  "finger": 0}. Takes effect in the next frame; the finger stays down until "ended".
void touch_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"touch", "phase", "finger"});
  if (!step.contains("phase") || !step["phase"].is_string())
    throw ScenarioError(
        "the step needs \"phase\": \"began\", \"moved\", \"stationary\", \"ended\" or "
        "\"canceled\"");
  const std::string phase_name = step["phase"].get<std::string>();
  const std::optional<TouchPhase> phase = touch_phase_from_name(phase_name);
  if (!phase)
    throw ScenarioError(
        "\"phase\" takes \"began\", \"moved\", \"stationary\", \"ended\" or "
        "\"canceled\", got \"" +
        phase_name + "\"");
  Engine& engine = context.engine();
  const Vec2 point = screen_target(engine, step["touch"], "touch").point;
  const int finger = finger_of(step);
  Input& in = input_of(engine);
  const bool down = in.finger_down_after_queue(finger);
  if (*phase == TouchPhase::kBegan && down)
    throw ScenarioError("finger " + std::to_string(finger) + " is already on the screen");
  if (*phase != TouchPhase::kBegan && !down)
    throw ScenarioError("finger " + std::to_string(finger) +
                        " is not on the screen; begin a touch first");
  switch (*phase) {
    case TouchPhase::kBegan:
      in.touch_began(finger, point);
      break;
    case TouchPhase::kMoved:
      in.touch_moved(finger, point);
      break;
    case TouchPhase::kStationary:
      break;  // a finger that does not move reads stationary by itself
    case TouchPhase::kEnded:
      in.touch_ended(finger, point);
      break;
    case TouchPhase::kCanceled:
      in.touch_canceled(finger);
      break;
  }
}

// {"drag": [x, y] or SELECTOR, "to": [x, y] or SELECTOR, "moves": 10, "finger": 0}: a finger
// goes down, moves in equal steps, one per frame, and lifts at the end. Runs moves + 2
// frames: the press, the moves, the release.
void drag_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"drag", "to", "moves", "finger"});
  if (!step.contains("to")) throw ScenarioError("the step needs \"to\": [x, y] or a selector");
  int moves = 10;
  if (step.contains("moves")) {
    const Value& count = step["moves"];
    if (!count.is_number_integer() || count.get<long>() < 1 || count.get<long>() > 100000)
      throw ScenarioError("\"moves\" takes a whole number from 1 to 100000, got " +
                          json_excerpt(count));
    moves = count.get<int>();
  }
  Engine& engine = context.engine();
  const Vec2 from = screen_target(engine, step["drag"], "drag").point;
  const Vec2 to = screen_target(engine, step["to"], "to").point;
  const int finger = finger_of(step);
  Input& in = input_of(engine);
  if (in.finger_down_after_queue(finger))
    throw ScenarioError("finger " + std::to_string(finger) + " is already on the screen");
  in.touch_began(finger, from);
  context.advance_frames(1);
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    in.touch_moved(finger, i == moves ? to : from + (to - from) * t);
    context.advance_frames(1);
  }
  in.touch_ended(finger, to);
  context.advance_frames(1);
}

// {"key": NAME, "down": true|false} holds the key until another step changes it;
// {"key": NAME, "press": true} holds it down for the next frame only.
void key_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"key", "down", "press"});
  const Value& name = step["key"];
  if (!name.is_string()) throw ScenarioError("\"key\" takes a key name such as \"1\" or \"space\"");
  const std::optional<Key> key = key_from_name(name.get<std::string>());
  if (!key)
    throw ScenarioError("there is no key named \"" + name.get<std::string>() +
                        "\" (keys: 0-9, a-z, space, enter, escape, tab, backspace, ctrl, "
                        "leftctrl, rightctrl, shift, alt, up, down, left, right)");
  const bool has_down = step.contains("down");
  const bool has_press = step.contains("press");
  if (has_down == has_press)
    throw ScenarioError("the step takes either \"down\": true|false or \"press\": true");
  Input& in = input_of(context.engine());
  if (has_press) {
    if (step["press"] != Value(true)) throw ScenarioError("\"press\" takes true");
    in.key_press(*key);
    return;
  }
  if (!step["down"].is_boolean()) throw ScenarioError("\"down\" takes true or false");
  if (step["down"].get<bool>()) {
    in.key_down(*key);
  } else {
    in.key_up(*key);
  }
}

// {"axis": NAME, "value": -1..1}: the virtual axis holds the value until changed (an
// on-screen joystick of the same axis changes it too). Takes effect at once.
void axis_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"axis", "value"});
  const Value& name = step["axis"];
  if (!name.is_string() || name.get<std::string>().empty())
    throw ScenarioError("\"axis\" takes an axis name such as \"Horizontal\"");
  if (!step.contains("value")) throw ScenarioError("the step needs \"value\"");
  const Value& value = step["value"];
  if (!value.is_number() || !std::isfinite(value.get<double>()) ||
      std::fabs(value.get<double>()) > 1)
    throw ScenarioError("\"value\" takes a number from -1 to 1, got " + json_excerpt(value));
  input_of(context.engine()).set_virtual_axis(name.get<std::string>(), value.get<float>());
}

GALLOWS_SCENARIO_STEP("touch", touch_step);
GALLOWS_SCENARIO_STEP("drag", drag_step);
GALLOWS_SCENARIO_STEP("key", key_step);
GALLOWS_SCENARIO_STEP("axis", axis_step);

}  // namespace
}  // namespace gallows
