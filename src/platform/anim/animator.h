#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_player.h"
#include "platform/core/component.h"

namespace gallows {

// A state animator: plays the states of a controller, moves between them by its
// transitions and parameters, or as game code asks (Play, CrossFade). It advances by game
// time times its speed, in its frame step. Enabling it starts over: the default state
// from its start, every parameter at its default. A clip event goes to the nearest of its
// own object and that object's ancestors with a component that has the event's action, so
// a figure's events reach the game object that carries the figure.
class Animator : public Component {
 public:
  void on_enable() override;
  void update() override;

  // Jumps to a state from its start (no blend). The current state is left alone.
  void Play(const std::string& state);
  void Play(const std::string& state, float normalized_time);
  // Blends to a state from its start over a share of the current state's length (1.0: one
  // whole length). Fading to the current state replays it.
  void CrossFade(const std::string& state, float normalized_transition);
  void CrossFadeInFixedTime(const std::string& state, float seconds);

  // Parameters must be declared by the controller; others log one warning and are ignored.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  bool HasState(const std::string& name) const;
  // The state playing, or the one being blended to during a cross-fade.
  const std::string& state() const { return state_; }
  // Play time of that state in lengths of it (keeps rising past 1).
  float normalized_time() const;
  bool is_in_transition() const;

  AssetRef<AnimatorController> controller;
  float speed = 1;

  const ClipPlayer& player() const { return player_; }

 private:
  // The controller, or nullptr (warned about once). A name that did not load is not
  // looked up again every frame.
  const AnimatorController* require_controller() const;
  const AnimatorController* current_controller() const;
  bool enter(const std::string& state, float normalized_time, float fade_seconds, bool restart);
  float state_seconds(const std::string& state) const;
  void reset_parameters();
  const AnimatorParameter* parameter(const std::string& name, AnimatorParameterType type) const;
  void set_parameter(const std::string& name, AnimatorParameterType type, float value);
  float get_parameter(const std::string& name, AnimatorParameterType type) const;
  void take_transitions();
  bool holds(const AnimatorTransition& t) const;
  void warn_once(const std::string& key, const std::string& text) const;

  ClipPlayer player_;
  std::string state_;
  uint64_t state_id_ = 0;
  std::map<std::string, float, std::less<>> values_;
  std::string values_for_;  // controller the values were made for
  mutable std::set<std::string> warned_;
  mutable std::string missing_controller_;
};

}  // namespace gallows
