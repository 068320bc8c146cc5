#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/pointer_handlers.h"

// Building blocks of puzzle scenes that talk to no frame: a spawner of wire pieces, a
// blinker that lights one object of a group at a time, a dragger that moves a 2D object
// under the finger or the mouse, and a line kept between two objects.

class wire_instan : public gallows::Component {
 public:
  static inline gallows::Ref<wire_instan> instance;
  gallows::List<gallows::Ref<gallows::GameObject>> redwire;  // the first three are used
  gallows::Ref<gallows::Transform> Start_point;
  float timeleft = 3;
  float currenttime = 0;
  gallows::Ref<gallows::GameObject> Wire;

  void awake() override { instance = this; }
  void start() override { currenttime = 0; }
  void update() override;
};

class BlinkingWire : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::GameObject>> objectToActivate;
  float Timer = 1;
  float timeleft = 0;
  int currentindex = 0;

  void start() override { timeleft = 0; }
  void update() override;
};

class Dragger : public gallows::Component, public gallows::DragHandler {
 public:
  gallows::Ref<gallows::Camera> mainCamera;
  float zAxis = 0;
  gallows::Vec3 clickOffset{0, 0, 0};

  void start() override;
  void on_begin_drag(const gallows::PointerEvent& event) override;
  void on_drag(const gallows::PointerEvent& event) override;

 private:
  gallows::Vec3 pointer_world(const gallows::Vec2& screen, float depth) const;
};

class Drawline : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::GameObject>> targets;
  gallows::Ref<gallows::LineRenderer> l;

  void start() override;
  void fixed_update() override;
};
