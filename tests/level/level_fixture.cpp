/*
 * Builds a miniature level in code around a real Level_Manger and points the game's puzzle tables
 * at two small test components that count their completions. The constructor changes the tables
 * and the destructor restores them, because they are shared by the whole process. open_level has
 * to run before open_puzzle, which works on the manager created there.
 */
#include "level/level_fixture.h"

#include "platform/data/type_builder.h"
#include "platform/ui/canvas_group.h"

namespace gallows::testing {

// Counts first, then reports to the manager through its static instance, so a level must be open
// when this is called.
void LevelTestPuzzle::Complete() {
  ++completions;
  Level_Manger::instance->OnPuzzuleComplete();
}

void LevelTestCheck::Complete() {
  ++completions;
  Level_Manger::instance->OnPuzzuleComplete();
}

// The puzzle tables refer to types, fields and actions by these strings, so a name changed here
// must change in the constructor too. Case counts: this type has "instance", the other "Instance".
GALLOWS_REGISTER(LevelTestPuzzle) {
  type.field("instance", &LevelTestPuzzle::instance).field("PlayOn", &LevelTestPuzzle::PlayOn);
  type.action("Complete", &LevelTestPuzzle::Complete);
}

GALLOWS_REGISTER(LevelTestCheck) {
  type.field("Instance", &LevelTestCheck::Instance)
      .field("PlayLevelCheck", &LevelTestCheck::PlayLevelCheck);
  type.action("Complete", &LevelTestCheck::Complete);
}

LevelTest::LevelTest() : saved_tables_(game::level::puzzle_tables()) {
  game::level::PuzzleTables& t = game::level::puzzle_tables();
  // Starting from the shipped tables keeps their values for whatever is not overridden below.
  t = game::level::shipped_puzzle_tables();
  t.ring_pause = {"LevelTestPuzzle", "instance", "PlayOn"};
  t.level_check_pause = {"LevelTestCheck", "Instance", "PlayLevelCheck"};
  t.string_count_pause = {kAbsentKind, "Instance", "PlayOnStringCount"};
  t.clock_pause = {kAbsentKind, "Instance", "PlayOn"};
  const game::level::PuzzleCompletion ring{"LevelTestPuzzle", "Complete"};
  // Entries go by puzzle index. Index 3 names LevelTestCheck, matching the component open_level
  // puts on Puzzle3; index 4 names the absent kind, although Puzzle4 does carry a LevelTestPuzzle.
  t.reward_completion = {ring,
                         ring,
                         ring,
                         game::level::PuzzleCompletion{"LevelTestCheck", "Complete"},
                         game::level::PuzzleCompletion{kAbsentKind, "Complete"},
                         ring,
                         ring,
                         ring};
}

LevelTest::~LevelTest() {
  game::level::puzzle_tables() = saved_tables_;
  // These statics would otherwise still point at components of this test's level when the next
  // test begins.
  Level_Manger::instance = nullptr;
  LevelTestPuzzle::instance = nullptr;
  LevelTestCheck::Instance = nullptr;
}

Level_Manger& LevelTest::open_level(int level, int sub_level) {
  // Stored before anything is built, so the choice of level is in place when the components start.
  engine.prefs().set_int("CurrentLevel", level);
  engine.prefs().set_int("CurrentSubLevel", sub_level);
  build_level();
  days.clear();
  no_video_panels.clear();

  GameObject* canvas = &gui->game_object();
  gui->CanvasAlphaAdjust =
      engine.create_object("HudCanvas", &canvas->transform())->add_component<CanvasGroup>();
  gui->LevelTime = engine.create_object("LevelTime", &canvas->transform())->add_component<Text>();
  play_puzzle_button = engine.create_object("PlayPuzzleButton", &canvas->transform());
  gui->play_puzzleButton = play_puzzle_button;
  fade_data = engine.create_object("FadeData", &canvas->transform());
  gui->Fadeindata = fade_data;

  GameObject* root = engine.create_object("Level");
  GameObject* holder = engine.create_object("LevelManager", &root->transform());
  manager = holder->add_component<Level_Manger>();
  for (int i = 0; i < kPuzzles; ++i) {
    GameObject* p = engine.create_object("Puzzle" + std::to_string(i), &holder->transform());
    if (i == 3) {
      p->add_component<LevelTestCheck>();
    } else {
      p->add_component<LevelTestPuzzle>();
    }
    p->set_active(false);
    manager->Puzzle.push_back(p);
  }
  for (int i = 0; i < kDays; ++i) {
    GameObject* day = engine.create_object("Day" + std::to_string(i), &root->transform());
    day->set_active(false);
    days.push_back(day);
    manager->DayToActive.push_back(day);
  }
  // Gives 31 entries, each different: sub-level 5 gets 105, so a time read from the wrong slot
  // shows up.
  for (int i = 0; i <= 30; ++i) manager->Level_Time.push_back(100 + i);
  // Pointers to members let one loop make and assign the panels. no_video_panels takes the same
  // order, so its index 0 is the SkullPuzzlePanel.
  Level_Manger::GameObjectRef Level_Manger::*panels[] = {
      &Level_Manger::SkullPuzzlePanel,   &Level_Manger::MuzicPuzzlePanel,
      &Level_Manger::CircleRotatePanel,  &Level_Manger::CircleRotatePanel2,
      &Level_Manger::ChaniesPuzzlePanel, &Level_Manger::InbetweenPuzzelPanel,
      &Level_Manger::RandomNumberPanel,  &Level_Manger::AssaianCreedPanel};
  for (auto field : panels) {
    GameObject* panel = engine.create_object("NoVideoPanel", &canvas->transform());
    panel->set_active(false);
    no_video_panels.push_back(panel);
    manager->*field = panel;
  }
  control_room_lights = engine.create_object("ControlRoomLights", &root->transform());
  control_room_lights->set_active(false);
  manager->Level_9_Sub1 = control_room_lights;
  manager->myLayer = kPlayMask;
  manager->DefaultSkipLayer = kPuzzleMask;
  // Runs last, once the manager's lists, panels and masks are filled in, as this is its first
  // frame.
  engine.frame(kFrame);
  return *manager;
}

void LevelTest::open_puzzle(int number) {
  engine.prefs().set_int("PTA", number);
  // The manager picks the request up in the frame below. PuzzelFailed is cleared so that a failure
  // from an earlier puzzle does not carry over.
  manager->start_puzzle = true;
  manager->PuzzelFailed = false;
  engine.frame(kFrame);
}

// Needs an object tagged inventryUI with a CanvasGroup on it; neither lookup is checked for null.
float LevelTest::inventory_alpha() const {
  return engine.find_with_tag("inventryUI")->get_component<CanvasGroup>()->alpha();
}

}  // namespace gallows::testing
