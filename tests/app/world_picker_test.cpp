// A click beside the user interface reaches the scene object under it, 3D or 2D.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace gallows::app_test {
namespace {

class Touchable : public Component {
 public:
  int presses = 0;
  void on_pointer_down() override { ++presses; }
};

TEST(WorldPickerTest, AClickOffTheInterfaceReachesTheColliderUnderIt) {
  Engine engine{EngineOptions{}};
  GameObject* eye = engine.create_object("Eye");
  eye->set_tag("MainCamera");
  eye->add_component<Camera>();
  GameObject* box = engine.create_object("Box");
  box->transform().set_position({0, 0, 10});
  box->add_component<BoxCollider>();
  auto* touchable = box->add_component<Touchable>();
  engine.frame(1.0f / 60.0f);

  const Vec2 centre = ui_of(engine).screen_size() * 0.5f;
  Input& input = input_of(engine);
  input.mouse_down(centre);
  engine.frame(1.0f / 60.0f);
  input.mouse_up(centre);
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(touchable->presses, 1);

  input.mouse_down({5, 5});  // a corner: the ray passes beside the box
  engine.frame(1.0f / 60.0f);
  input.mouse_up({5, 5});
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(touchable->presses, 1);
}

}  // namespace
}  // namespace gallows::app_test
