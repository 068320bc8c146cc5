#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

// What a watcher sees, drawn on the floor: a flat fan from the object's position along
// its forward axis, `angle` degrees wide and `range` units long, in the object's floor
// plane (its local XZ plane, turned only by its yaw). Calm while `alarmed` is false;
// the owner (a guard, a security camera) raises it once it has seen the player.
//
// The renderer cuts the drawn view where the watcher's sight is cut: along each edge of the
// fan (each column of a strip) up to the first solid of `sightBlockers`, looked along at
// `eyeHeight` above the object, so a guard by a wall does not seem to look through it.
//
// Every enabled cone on an active object is on one list, kept by enable and disable, so
// the renderer draws them without walking the scene.
class ViewCone : public Component {
 public:
  float angle = 100;
  float range = 12;
  bool alarmed = false;
  Color calmColor{0.95f, 0.85f, 0.25f, 0.28f};
  Color alarmedColor{0.95f, 0.15f, 0.1f, 0.3f};
  int segments = 16;
  // A watcher whose view is a box (a security camera's volume) draws a strip instead:
  // `boxWidth` wide, from `nearDistance` to `range` along its forward axis.
  float boxWidth = 0;
  float nearDistance = 0;
  // Raised above the object so the fan does not fight with the floor under it.
  float lift = 0.03f;
  // The layer mask of what hides the player from the watcher, as its sight test has it
  // (a guard keeps it equal to his own); 0 when nothing does, as for a camera's volume,
  // which sees through walls. Trigger volumes and moving people never cut the view.
  int sightBlockers = 0;
  // Height above the object from which the sight is cut (the watcher's eyes).
  float eyeHeight = 1.6f;

  ~ViewCone() override;
  void on_enable() override;
  void on_disable() override;

  const Color& color() const { return alarmed ? alarmedColor : calmColor; }
  // The outline in world space, a convex polygon: for a fan the apex first, then the arc
  // from one edge to the other (segments + 1 points); for a strip its four corners.
  // `out` keeps its capacity.
  void outline(std::vector<Vec3>& out) const;

  // The cones being drawn, in the order they were enabled.
  static const std::vector<ViewCone*>& all();
};

}  // namespace gallows
