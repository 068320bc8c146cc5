/*
 * Plays the game's own scenes in a full engine and turns the paths of UI objects into mouse
 * clicks. A test calls launch() before the other helpers, because they work on the engine or on
 * the current scene's Guimanager. The data directory is kept across launches within a test, so a
 * second launch finds the stored progress, and it is deleted before and after the test.
 */
#include "flow/real_scenes_fixture.h"

#include <cstdlib>

#include "platform/input/input.h"
#include "platform/packages/ads/ad_simulation.h"
#include "platform/packages/analytics/analytics_recorder.h"
#include "platform/ui/button.h"
#include "platform/ui/click_diagnosis.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows::testing {
namespace {

std::filesystem::path assets_dir() {
  const char* env = std::getenv("GALLOWS_ASSETS");
  return env ? std::filesystem::path(env) : std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
}

}  // namespace

RealScenesTest::RealScenesTest() {
  // Suite and test name together give each test a directory of its own, so tests running at the
  // same time do not share a store.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  data_dir = std::filesystem::path(GALLOWS_BINARY_DIR) / "flow_data" /
             (std::string(info->test_suite_name()) + "." + info->name());
  // A run that was cut short never reached the destructor, so leftovers are removed here too. A
  // directory that does not exist is no error.
  std::filesystem::remove_all(data_dir);
  log::clear_capture();
}

RealScenesTest::~RealScenesTest() {
  // The engine goes first, since it works on files in the directory that is deleted next.
  engine.reset();
  std::filesystem::remove_all(data_dir);
}

void RealScenesTest::launch(const std::string& first_scene) {
  // Without this reset the new engine would be built while the old one still had the data
  // directory, because the assignment below destroys the old one only afterwards.
  engine.reset();
  engine = std::make_unique<Engine>(EngineOptions{assets_dir(), data_dir});
  // The menu's ad manager would hold the frames for every advert it shows; adverts have
  // tests of their own, so here no load ever fills.
  ads::AdSimulation& adverts = ads::AdSimulation::of(*engine);
  // Starting from the current settings changes the fill alone. It has to happen before the scene
  // loads, so that the menu's first advert request already goes unfilled.
  ads::AdSimulationSettings no_fill = adverts.settings();
  no_fill.fill = 0;
  adverts.set_settings(no_fill);
  ASSERT_TRUE(engine->scenes().load(first_scene));
}

void RealScenesTest::frames(int count) {
  for (int i = 0; i < count; ++i) engine->frame(kFrame);
}

void RealScenesTest::run_seconds(double seconds) {
  // The 0.5 rounds to the nearest frame. 1.6 s divided by the float kFrame comes out just under
  // 96, and a plain cast would run 95 frames.
  frames(static_cast<int>(seconds / kFrame + 0.5));
}

void RealScenesTest::click(const std::string& path) {
  GameObject* target = engine->find_path(path);
  ASSERT_NE(target, nullptr) << "no object at " << path;
  // Asking first gives the failure a reason, such as what is in the way, before any input is sent.
  const auto blocked = why_clicks_miss(*target);
  ASSERT_FALSE(blocked) << path << ": " << *blocked;
  const RectTransform* rect = target->get_component<RectTransform>();
  ASSERT_NE(rect, nullptr) << path;
  const Vec2 point = rect->screen_center();
  // Taken before the click, because the click may replace the scene and the target with it.
  Ref<Button> expected = target->get_component<Button>();
  Input& in = input_of(*engine);
  // Press and release are both sent before one frame, which handles them as a complete click.
  in.mouse_down(point);
  in.mouse_up(point);
  engine->frame(kFrame);
  const auto* release = ui_of(*engine).events().last_release(kMousePointer);
  ASSERT_NE(release, nullptr) << path;
  // The button may be gone by now (its scene was replaced); what counts is who took it.
  EXPECT_TRUE(release->clicked) << path << ": the click landed on "
                                << (release->pressed_on ? release->pressed_on->path() : "nothing");
  if (expected) {
    EXPECT_EQ(release->click_receiver, expected) << path;
  }
}

void RealScenesTest::wait_for_scene(const std::string& name) {
  // At most 300 frames, or 5 s at 60 frames a second. No frame runs if the scene is already the
  // active one.
  for (int i = 0; i < 300 && engine->scenes().active_scene_name() != name; ++i) frames(1);
  ASSERT_EQ(engine->scenes().active_scene_name(), name);
}

Guimanager& RealScenesTest::gui() const {
  return *Guimanager::instance;
}

std::vector<int> RealScenesTest::shown_panels() const {
  std::vector<int> shown;
  // Indexes come out in ascending order, so expected lists have to be written that way, as in {2,
  // 10}.
  for (int i = 0; i < gui().uipanel.size(); ++i)
    if (gui().uipanel[i]->active_self()) shown.push_back(i);
  return shown;
}

// A missing object counts as not usable, but an object that is found must carry a Button.
bool RealScenesTest::button_usable(const std::string& path) const {
  GameObject* object = engine->find_path(path);
  return object && object->get_component<Button>()->is_interactable();
}

std::vector<std::string> RealScenesTest::analytics_names() {
  std::vector<std::string> names;
  // Taking the events empties the recorder's list, so each call returns only what came since the
  // one before.
  for (const Value& e : analytics::AnalyticsRecorder::current()->take_recent())
    names.push_back(e["name"].get<std::string>());
  return names;
}

}  // namespace gallows::testing
