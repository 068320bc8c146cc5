#pragma once

// The HUD objects of the flow manager that the guards, the kill and the cameras show and
// hide: the lock-on button, the neck-break button and the cutscene-kill button. Each call
// says whether it reached its object. These run every frame from many guards, so a scene
// without the flow manager or the object is passed over quietly instead of logging an
// error per guard and frame.
namespace game::stealth_hud {

bool show_lock_on_button(bool shown);
bool lock_on_button_shown();
// The lock-on button's attention animation (its legacy animation component).
bool enable_lock_on_pulse(bool enabled);
bool show_neck_break_button(bool shown);
bool show_cutscene_kill_button(bool shown);

}  // namespace game::stealth_hud
