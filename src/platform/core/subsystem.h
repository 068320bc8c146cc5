#pragma once

namespace gallows {

class GameObject;
class Scene;

// A part of the engine that joins the frame at fixed points (physics, input and UI,
// rendering models, audio). Subsystems are owned by the engine and called in the order
// they were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // At the head of every frame, with the real time the frame took. Returning true keeps
  // the game from running this frame at all: no game time passes, and no component, step
  // or other subsystem phase runs (a full-screen advert is up, as when the app is in the
  // background). Every subsystem is asked, so each sees the real time go by.
  virtual bool holds_frame(float /*unscaled_dt*/) { return false; }
  // Each physics step, after the components' fixed steps.
  virtual void fixed_step(float /*dt*/) {}
  // After the physics steps and before the components' frame steps: input and UI events.
  virtual void before_update() {}
  // After the late step: rendering models, audio.
  virtual void after_late_update() {}
  // At the very end of a frame, after deferred destruction.
  virtual void end_of_frame() {}
  virtual void scene_loaded(Scene& /*scene*/) {}
};

}  // namespace gallows
