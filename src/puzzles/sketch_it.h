#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

// The sketch-it lock: triggers slide back and forth on their tracks, each showing its
// height; next to each a label and a marker show a target height. A touch stops a trigger
// and the next lets it run on. Stopped within the tolerance of its target, a trigger
// turns green, stays, and raises the shared `pathLength`; too far away it turns red.

class Pointer_stop : public gallows::Component {
 public:
  float MatchValue = 0;                // the trigger's height at the last touch
  gallows::Ref<gallows::Text> abcvre;  // the target's label
  int a = 0;
  bool matched = false;
  bool reclick = true;
  float errorrate = 0.3f;
  gallows::Ref<gallows::SpriteRenderer> m_SpriteRenderer;
  float MatchNumber = 0;
  gallows::Ref<gallows::Transform> StopingPoint;  // the marker at the target height
  float StopingY = 0;

  void awake() override { draw_target(); }
  void on_enable() override;
  void start() override { begin(); }
  void on_pointer_down() override;

  // For tools: whether a stop now would match.
  bool on_target() const;

 private:
  void draw_target();
  void begin();
  bool within(float height) const;
};

class Puzzle_circle_behaviour : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> pointA;
  gallows::Ref<gallows::Transform> pointB;
  gallows::Ref<gallows::Text> YaxiesValue;  // the trigger's height now
  bool isreached = false;                   // false: heading for pointA
  float speed = 0.3f;                       // distance per frame
  gallows::Vec3 pointAPosition{0, 0, 0};
  gallows::Vec3 pointBPosition{0, 0, 0};

  void start() override;
  void update() override;
};
