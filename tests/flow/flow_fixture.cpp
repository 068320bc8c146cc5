/*
 * Lays out a menu or level scene in code: each builder passes load_scene a lambda that creates the
 * objects, puts the manager on the canvas and fills its lists. A test calls build_menu or
 * build_level first, because the shared gui pointer is set there and both the private builders and
 * shown_panels go through it. Time then moves only as far as the test steps it with run_seconds.
 * The remaining helpers read results back from panel flags, recorded ad calls, analytics events
 * and captured log lines.
 */
#include "flow/flow_fixture.h"

#include <memory>

#include "platform/audio/audio_clip.h"

namespace gallows::testing {
namespace {
constexpr const char* kClip = "FlowTestTone";
}

// Registers one silent clip under the name kClip before a scene exists, so the reference that
// source() makes by that name has something to resolve to. 240,000 zero samples at 8,000 per
// second come to 30 seconds for one channel.
FlowTest::FlowTest() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = kClip;
  auto samples = std::make_shared<SampleBuffer>();
  samples->sample_rate = 8000;
  samples->samples.assign(8000 * 30, 0);  // long enough to still play at the end of a test
  clip->samples = samples;
  AssetLibrary::instance().add(AudioClip::kAssetKind, clip);
}

AudioSource* FlowTest::source(const std::string& name, GameObject* parent) {
  auto* s = object(name, parent)->add_component<AudioSource>();
  // With this off, a source found playing in a test was started by the code under test and not by
  // the scene coming up.
  s->play_on_awake = false;
  s->clip = AssetRef<AudioClip>(kClip);
  return s;
}

// The order of the entries matters: it puts the scenes at 0, 1 and 2, the same indexes that
// build_menu and build_level pass to load_scene. Call it before the step that makes the flow load
// a scene.
void FlowTest::use_stand_in_build_list() {
  const std::string dir = std::string(GALLOWS_SOURCE_DIR) + "/tests/flow/fixtures/";
  engine.scenes().set_build_list({{"MainMenu", dir + "MainMenu.json"},
                                  {"GamePlay1", dir + "GamePlay1.json"},
                                  {"Tutorial", dir + "Tutorial.json"}});
}

// A null parent makes a root object. The active flag is set right after creation, so components
// that text(), button() and the other helpers add come onto an object already in its final state.
GameObject* FlowTest::object(const std::string& name, GameObject* parent, bool active) {
  GameObject* o = engine.create_object(name, parent ? &parent->transform() : nullptr);
  o->set_active(active);
  return o;
}

Text* FlowTest::text(const std::string& name, GameObject* parent) {
  return object(name, parent)->add_component<Text>();
}

Button* FlowTest::button(const std::string& name, GameObject* parent) {
  return object(name, parent)->add_component<Button>();
}

Image* FlowTest::image(const std::string& name, GameObject* parent) {
  return object(name, parent)->add_component<Image>();
}

// A panel's position in uipanel is the number tests compare against, as in shown_panels. All of
// them start active, so a test that sees one panel shown also proves the manager hid the others.
// The list is appended to, so a second call on the same manager would shift nothing but leave
// extra panels at the end.
void FlowTest::build_panels(GameObject* canvas, int count) {
  for (int i = 0; i < count; ++i)
    gui->uipanel.push_back(object("Panel" + std::to_string(i), canvas));
}

// Index i means the same mission slot in all seven lists, so they must grow together. The text
// lines start visible and the done and failed marks start hidden, which means a visible mark was
// turned on by the flow.
void FlowTest::build_mission_marks(GameObject* canvas) {
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    gui->MissionCompleteText.push_back(text("MissionLine" + n, canvas));
    gui->DonePoints.push_back(object("Done" + n, canvas, false));
    gui->FailedPoints.push_back(object("NotDone" + n, canvas, false));
    gui->FailedMissionText.push_back(text("FailedLine" + n, canvas));
    gui->PausedMissionText.push_back(text("PausedLine" + n, canvas));
    gui->FailedDonePoints.push_back(object("FailedDone" + n, canvas, false));
    gui->FailedFailedPoints.push_back(object("FailedFailed" + n, canvas, false));
  }
  gui->Mission9endStatment = object("ClosingStatement", canvas, false);
}

// Holds what the menu and the level share. It writes through gui, so the manager has to be on the
// canvas before this runs.
void FlowTest::add_common(GameObject* canvas) {
  gui->LoadingText = text("LoadingText", canvas);
  gui->TotalCash = text("TotalCash", canvas);
  gui->TotalCashdisplay = text("TotalCashDisplay", canvas);
  gui->AccessGrantedFillImage = image("AccessGrantedBar", canvas);
  // The bar starts empty, so fill seen later comes from the flow.
  gui->AccessGrantedFillImage->set_fill_amount(0);
  gui->PlayerHealth_Image = image("HealthBar", canvas);
  gui->MoreGamesURL = "https://example.org/more";
  gui->RateUsURL = "https://example.org/rate";
  gui->PrivacyPolicyURL = "https://example.org/privacy";
  for (int i = 0; i < 3; ++i)
    gui->HintPanelText.push_back(text("Hint" + std::to_string(i), canvas));
  gui->NeckBreakTimeline = object("NeckBreakTimeline", canvas);
  gui->NeckBreakInvector = object("NeckBreakInvector", canvas);
  gui->cameraPanel = object("CameraPanel", canvas, false);
  gui->DescriptionPanel = object("DescriptionPanel", canvas);
  gui->WarningPanel = object("WarningPanel", canvas, false);
  gui->Bottompanel = object("BottomPanel", canvas);
  gui->MobileControls = object("MobileControls", canvas)->add_component<CanvasGroup>();
}

// Returns *gui after load_scene, which relies on the lambda having run by then, since gui is
// assigned inside it.
Guimanager& FlowTest::build_menu() {
  load_scene("MainMenu", 0, [&] {
    GameObject* canvas = object("Canvas", nullptr);
    gui = canvas->add_component<Guimanager>();
    build_panels(canvas, kMenuPanels);
    add_common(canvas);
    // Eleven buttons, 0 to 10, so here the index equals the number in the name. The days and
    // missions below count names from 1 instead: SubLevels[0] is Day1 and SubLevelButton[29] is
    // Mission30.
    for (int i = 0; i <= 10; ++i)
      gui->levelButtons.push_back(button("Level" + std::to_string(i), canvas));
    for (int i = 0; i < 10; ++i)
      gui->SubLevels.push_back(object("Day" + std::to_string(i + 1), canvas, false));
    for (int i = 0; i < 30; ++i)
      gui->SubLevelButton.push_back(button("Mission" + std::to_string(i + 1), canvas));
    for (int i = 0; i < 3; ++i)
      gui->ButtonsCheck.push_back(object("Highlight" + std::to_string(i), canvas, false));
    gui->LevelPanel0 = object("LevelPanel0", canvas);
    gui->LevelPanel1 = object("LevelPanel1", canvas);
  });
  return *gui;
}

// Keeps the player, its health, the camera and the sound manager in members so tests can act on
// them directly. The tags are part of the layout too, because they let code find these objects
// without a reference; renaming one breaks such lookups.
Guimanager& FlowTest::build_level(int index, const std::string& name) {
  load_scene(name, index, [&] {
    player = object("Player", nullptr);
    player->set_tag("Player");
    player_health = player->add_component<Health>();
    GameObject* camera = object("Main Camera", nullptr);
    camera->set_tag("MainCamera");
    main_camera = camera->add_component<Camera>();
    GameObject* canvas = object("Canvas", nullptr);
    // The manager comes before the three build calls below, which all append to its lists through
    // gui.
    gui = canvas->add_component<Guimanager>();
    build_panels(canvas, kLevelPanels);
    add_common(canvas);
    build_mission_marks(canvas);
    GameObject* inventory = object("Inventory", canvas);
    inventory->set_tag("inventryUI");
    inventory->add_component<CanvasGroup>();
    GameObject* sounds = object("SoundManager", nullptr);
    sound = sounds->add_component<SoundManager>();
    sound->AlaramSound = source("Alarm", sounds);
    sound->LevelComplete = source("LevelComplete", sounds);
    sound->LevelFailed = source("LevelFailed", sounds);
    GameObject* intro = object("IntroTimeline", nullptr);
    intro->set_tag("Introlevel1");
    // Keeps the intro from starting by itself when the scene comes up.
    intro->add_component<PlayableDirector>()->play_on_awake = false;
  });
  return *gui;
}

// The recorder has to outlive scene changes, because the flow under test may load another scene
// and its calls are checked afterwards; hence dont_destroy_on_load. The ad service is a global
// pointer to this component, which the fixture's destructor resets to null.
RecordingAds& FlowTest::add_ads() {
  auto* ads = engine.create_object("Ads")->add_component<RecordingAds>();
  engine.dont_destroy_on_load(&ads->game_object());
  game::ads::set_service(ads);
  return *ads;
}

void FlowTest::add_analytics_sender() {
  engine.create_object("Analytics")->add_component<FirebaseAnalyticsScript>();
}

// Taking the recent entries uses them up, including those of other services that the filter drops.
// A test that wants only the events of one action calls this once beforehand and ignores the
// result.
std::vector<std::string> FlowTest::analytics_events() {
  std::vector<std::string> names;
  for (const Value& e : analytics::AnalyticsRecorder::current()->take_recent()) {
    if (e["service"] == "event_analytics") names.push_back(e["name"].get<std::string>());
  }
  return names;
}

// Looks at each panel's own flag, so a hidden canvas would not change the result. Indexes come out
// in ascending order, which lets tests compare with a literal vector.
std::vector<int> FlowTest::shown_panels() const {
  std::vector<int> shown;
  for (int i = 0; i < gui->uipanel.size(); ++i)
    if (gui->uipanel[i]->active_self()) shown.push_back(i);
  return shown;
}

void FlowTest::run_seconds(double seconds, float dt) {
  // Adding 0.5 rounds to the nearest frame. The float 1/60 is slightly above the true value, so 2
  // / dt falls just under 120 and plain truncation would run 119 frames.
  const int count = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < count; ++i) engine.frame(dt);
}

// Counts exact matches only: for index 3 the line must read "3Call AdsPanel3" and be logged at
// info level.
int FlowTest::panel_logs(int index) const {
  const std::string line = std::to_string(index) + "Call AdsPanel" + std::to_string(index);
  int n = 0;
  for (const auto& e : log::capture())
    if (e.level == LogLevel::kInfo && e.text == line) ++n;
  return n;
}

}  // namespace gallows::testing
