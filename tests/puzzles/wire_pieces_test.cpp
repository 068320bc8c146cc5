/*
 * Checks four wire puzzle components: a timed spawner, a blinker, a dragger and a line that
 * follows two objects. Each test fills in a component's references by hand before the first frame,
 * then runs frames or calls the drag hooks. Setting the time scale to zero tells real time, which
 * the spawner follows, from game time, which the blinker follows.
 */
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/ui_system.h"
#include "puzzles/wire_pieces.h"

namespace gallows::testing {
namespace {

class WirePiecesTest : public EngineTest {};

TEST_F(WirePiecesTest, TheSpawnerUsesTheFirstThreeTemplatesAndKeepsGoingWhilePaused) {
  auto* spawner = engine.create_object("Spawner")->add_component<wire_instan>();
  GameObject* start = engine.create_object("Start");
  start->transform().set_position({5, 1, 0});
  spawner->Start_point = &start->transform();
  // There are four templates although only three may be used: WireD is there to show that it is
  // not copied.
  for (const char* name : {"WireA", "WireB", "WireC", "WireD"}) {
    GameObject* w = engine.create_object(name);
    w->set_active(false);
    spawner->redwire.push_back(w);
  }
  EXPECT_EQ(wire_instan::instance.get(), spawner);
  engine.set_time_scale(0);
  frames(1);
  // 1800 frames are 30 s. One copy at once and one every 3 s make 11, or 10 if the last falls just
  // beyond the end.
  frames(60 * 30);
  int copies = 0;
  engine.for_each_object([&](GameObject& o) {
    // Copies are recognised by standing on the start point, so the marker itself has to be left
    // out by name.
    if (o.transform().position() == Vec3(5, 1, 0) && o.name() != "Start") {
      ++copies;
      EXPECT_NE(o.name(), "WireD");
    }
  });
  EXPECT_GE(copies, 10);  // one at once and one every 3 s of real time
  EXPECT_LE(copies, 11);
  // The instance is static and outlives this test's engine, so it is cleared here to keep later
  // tests from seeing a spawner that is gone.
  wire_instan::instance = nullptr;
}

TEST_F(WirePiecesTest, TheBlinkerShowsOneAtATimeAndStopsWithTheGame) {
  auto* blinker = engine.create_object("Blinker")->add_component<BlinkingWire>();
  std::vector<GameObject*> lights;
  for (int i = 0; i < 3; ++i) {
    lights.push_back(engine.create_object("Light" + std::to_string(i)));
    lights.back()->set_active(false);
    blinker->objectToActivate.push_back(lights.back());
  }
  frames(1);
  const auto lit = [&] {
    int n = 0;
    for (GameObject* l : lights) n += l->active_self();
    return n;
  };
  EXPECT_EQ(lit(), 1);
  engine.set_time_scale(0);
  const int shown = blinker->currentindex;
  // Five seconds of frames with game time stopped must neither move on to another light nor run
  // the timer out.
  frames(300);
  EXPECT_EQ(blinker->currentindex, shown);
  EXPECT_GT(blinker->timeleft, 0);
}

TEST_F(WirePiecesTest, ADragKeepsItsOffsetFromTheObjectAndEachDraggerMakesAnEventSystem) {
  GameObject* eye = engine.create_object("Camera");
  eye->transform().set_position({0, 0, -10});
  auto* camera = eye->add_component<Camera>();
  camera->orthographic = true;
  // The size is half the visible height, so 10.8 units span 1080 pixels.
  camera->orthographic_size = 5.4f;
  GameObject* token = engine.create_object("Token");
  token->transform().set_position({1, 1, 0.5f});
  auto* drag = token->add_component<Dragger>();
  drag->mainCamera = camera;
  engine.create_object("Other")->add_component<Dragger>()->mainCamera = camera;
  frames(1);
  int systems = 0;
  engine.for_each_object([&](GameObject& o) { systems += o.name() == "EventSystem"; });
  EXPECT_EQ(systems, 2);

  // 100 pixels a unit on the 1920 x 1080 screen: the press lands 0.5 right of the centre.
  PointerEvent e;
  e.position = {960 + 150, 540 + 100};
  drag->on_begin_drag(e);
  // The pointer is now at world (3.5, -1). Taking off the 0.5 between the press and the token's
  // centre leaves (3, -1), and z is untouched.
  e.position = {960 + 350, 540 - 100};
  drag->on_drag(e);
  const Vec3 p = token->transform().position();
  EXPECT_NEAR(p.x, 3.0f, 1e-3f);
  EXPECT_NEAR(p.y, -1.0f, 1e-3f);
  EXPECT_EQ(p.z, 0.5f);
}

TEST_F(WirePiecesTest, TheLineFollowsItsTwoTargetsInThePlane) {
  GameObject* a = engine.create_object("A");
  GameObject* b = engine.create_object("B");
  a->transform().set_position({1, 2, 3});
  GameObject* wire = engine.create_object("Wire");
  auto* line = wire->add_component<LineRenderer>();
  // The line needs room for both ends first, since it refuses a point outside its count.
  line->set_position_count(2);
  auto* draw = wire->add_component<Drawline>();
  draw->targets = {a, b};
  frames(1);
  b->transform().set_position({4, 5, 6});
  frames(3);
  // The targets' z values, 3 and 6, are dropped, so the line stays at z = 0.
  EXPECT_EQ(line->GetPosition(0), Vec3(1, 2, 0));
  EXPECT_EQ(line->GetPosition(1), Vec3(4, 5, 0));
}

}  // namespace
}  // namespace gallows::testing
