#pragma once

// Turns the scene's solid boxes into the triangles the navigation mesh is built from.
#include "platform/packages/navigation/nav_mesh.h"

namespace gallows {
class BoxCollider;
class Engine;
}  // namespace gallows

namespace gallows::nav {

// Whether a box collider stands still and blocks walkers: enabled, solid, on an object
// active in the hierarchy, and not moved by a dynamic body.
bool shapes_navigation(const BoxCollider& box);
// Adds the six faces of every such box of the active scene, in world space.
void gather_static_boxes(Engine& engine, TriangleSoup& soup);
// Adds one box's faces (its size, centre and the object's pose and scale).
void add_box(const BoxCollider& box, TriangleSoup& soup);

}  // namespace gallows::nav
