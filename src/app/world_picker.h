#pragma once

#include "platform/core/math.h"

namespace gallows {

class Engine;
class GameObject;

// The scene object under a screen point: the ray through it from each camera, the one
// drawn last (on top) first, meets a collider. Null when none does.
GameObject* pick_through_cameras(Engine& engine, Vec2 screen_point);

}  // namespace gallows
