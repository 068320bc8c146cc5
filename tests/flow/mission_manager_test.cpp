/*
 * Checks how a day's mission manager sets up the chosen mission: which mission object is on, where
 * the player stands, how the camera is turned, and which lines reach the panels and the hint. The
 * fixture builds the level first and then a day of three missions, because the day works on the
 * player, camera and texts that the level provides. One frame then runs the day's start. The
 * objective text comes later, so tests that need it let more game time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/flow_fixture.h"
#include "flow/sub_level_mission_manager.h"
#include "platform/data/assets.h"
#include "platform/packages/localization/dictionary.h"
#include "platform/packages/localization/localization.h"

namespace gallows::testing {
namespace {

const char* const kLines[] = {"Reach the hut.", "Find the key.", "Open the gate."};

// A day of three missions on the flow manager's level scene. "qm" is a made-up language
// that knows the first two lines, so nothing here depends on the dictionaries the game
// ships.
class MissionTest : public FlowTest {
 protected:
  // Registers the made-up language in the shared asset library under the name the tests later pass
  // as the language. The third line is left out on purpose, to exercise a missing translation.
  MissionTest() {
    auto dictionary = std::make_shared<localization::Dictionary>();
    dictionary->name = "qm";
    dictionary->add(kLines[0], "QM hut");
    dictionary->add(kLines[1], "QM key");
    AssetLibrary::instance().add(localization::Dictionary::kAssetKind, dictionary);
  }
  // The pointer is static and would otherwise outlive the engine and scene of this test.
  ~MissionTest() override { SubLevelMissionManager::instance = nullptr; }

  // Builds the level and the day, and runs the frame whose start pass starts the day.
  SubLevelMissionManager& open_day(int level, int sub_level, const std::string& language = "en") {
    // Level, sub level and language must be in place before anything is built, since the start
    // steps read them.
    engine.prefs().set_int("CurrentLevel", level);
    engine.prefs().set_int("CurrentSubLevel", sub_level);
    localization::localization_of(engine).set_language(language);
    build_level();
    GameObject* canvas = &gui->game_object();
    gui->Hint_Text = engine.create_object("HintText", &canvas->transform())->add_component<Text>();
    gui->Hint_TextObjective =
        engine.create_object("Objective", &canvas->transform())->add_component<Text>();
    // An angle the day would not choose by itself, so a test can tell an untouched camera (10, 20)
    // from a turned one (0, 180).
    main_camera->transform().set_euler_angles({10, 20, 0});

    GameObject* day = engine.create_object("Day");
    missions = day->add_component<SubLevelMissionManager>();
    // Some tests open several days, and the pointers from the previous one belong to a scene that
    // has been replaced.
    missions_roots.clear();
    for (int slot = 0; slot < 3; ++slot) {
      GameObject* mission =
          engine.create_object("Mission" + std::to_string(slot), &day->transform());
      missions_roots.push_back(mission);
      missions->Sublevels.push_back(mission);
      GameObject* spawn = engine.create_object("Spawn" + std::to_string(slot), &day->transform());
      // Each slot gets its own position and heading, so a wrong spawn point shows up: slot 0 is at
      // x 10 facing 0 degrees, slot 2 at x 30 facing 180.
      spawn->transform().set_position({10.0f * (slot + 1), 0, 5});
      spawn->transform().set_euler_angles({0, 90.0f * slot, 0});
      missions->PlayerSpawnPoint.push_back(&spawn->transform());
      missions->LevelCompleteFailDescription.push_back(kLines[slot]);
    }
    // The day's lists must be complete by now, because its start runs within this frame.
    engine.frame(kFrame);
    return *missions;
  }

  std::vector<int> missions_on() const {
    std::vector<int> on;
    for (size_t i = 0; i < missions_roots.size(); ++i)
      if (missions_roots[i]->active_self()) on.push_back(static_cast<int>(i));
    return on;
  }
  std::string language() { return localization::localization_of(engine).language(); }

  // Null until open_day has run, and pointed at a new day by each further call.
  SubLevelMissionManager* missions = nullptr;
  std::vector<GameObject*> missions_roots;
};

TEST_F(MissionTest, TheSubLevelsMissionIsTheOnlyOneOnAndThePlayerStartsAtItsSpawnPoint) {
  struct Case {
    int level;
    int sub_level;
    int slot;
  };
  // Sub levels 4, 6 and 8 fall in slots 0, 2 and 1 of their days, so each of the three missions is
  // chosen once.
  for (const Case c : {Case{2, 4, 0}, Case{2, 6, 2}, Case{3, 8, 1}}) {
    open_day(c.level, c.sub_level);
    EXPECT_EQ(missions_on(), std::vector<int>{c.slot}) << c.sub_level;
    const Vec3 at = player->transform().position();
    EXPECT_FLOAT_EQ(at.x, 10.0f * (c.slot + 1)) << c.sub_level;
    EXPECT_FLOAT_EQ(at.z, 5) << c.sub_level;
    EXPECT_NEAR(player->transform().euler_angles().y, 90.0f * c.slot, 1e-3) << c.sub_level;
    EXPECT_EQ(missions->PlayerCharacter.get(), player);
  }
}

TEST_F(MissionTest, OnlyTheFirstSubLevelStartsWithTheCameraTurnedRound) {
  open_day(1, 1);
  EXPECT_NEAR(main_camera->transform().euler_angles().x, 0, 1e-3);
  EXPECT_NEAR(main_camera->transform().euler_angles().y, 180, 1e-3);
  EXPECT_EQ(missions->MainCamera.get(), main_camera);

  // Same level, next mission: the camera must keep the angles the fixture gave it.
  open_day(1, 2);
  EXPECT_NEAR(main_camera->transform().euler_angles().x, 10, 1e-3);
  EXPECT_NEAR(main_camera->transform().euler_angles().y, 20, 1e-3);
}

TEST_F(MissionTest, TheMissionLinesAreWrittenInThePlayersLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> lines;
    const char* language_after;
  };
  // All three lines are translated, not just the active one: sub level 11 uses slot 1, yet slots 0
  // and 2 are compared as well. The last member is the language expected after the start, which
  // differs from the requested one for regional English.
  const Case cases[] = {
      {"en", {kLines[0], kLines[1], kLines[2]}, "en"},
      // Regional English is the language the lines are written in.
      {"en-US", {kLines[0], kLines[1], kLines[2]}, "en"},
      // A line the dictionary lacks stays as written.
      {"qm", {"QM hut", "QM key", kLines[2]}, "qm"},
  };
  for (const Case& c : cases) {
    open_day(4, 11, c.language);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(missions->LevelCompleteFailDescription[i], c.lines[i]) << c.language << i;
      EXPECT_EQ(gui->MissionCompleteText[i]->text, c.lines[i]) << c.language << i;
      EXPECT_EQ(gui->FailedMissionText[i]->text, c.lines[i]) << c.language << i;
      EXPECT_EQ(gui->PausedMissionText[i]->text, c.lines[i]) << c.language << i;
    }
    EXPECT_EQ(language(), c.language_after) << c.language;
  }
}

TEST_F(MissionTest, TheObjectiveComesHalfASecondOfGameTimeAfterTheStart) {
  open_day(4, 11, "qm");
  EXPECT_EQ(gui->Hint_Text->text, "");
  // 0.45 seconds is just short of the delay and 0.55 just past it, which leaves room for the
  // length of a frame. Sub level 11 is slot 1, hence the second line.
  run_seconds(0.45);
  EXPECT_EQ(gui->Hint_Text->text, "");
  run_seconds(0.1);
  EXPECT_EQ(gui->Hint_Text->text, "QM key");
  EXPECT_EQ(gui->Hint_TextObjective->text, "QM key");

  open_day(4, 12);
  // At half speed 0.9 seconds count as 0.45 and 1.1 seconds as 0.55, so the delay has to follow
  // game time to pass both checks.
  engine.set_time_scale(0.5f);
  run_seconds(0.9);
  EXPECT_EQ(gui->Hint_Text->text, "");
  run_seconds(0.2);
  EXPECT_EQ(gui->Hint_Text->text, kLines[2]);
}

TEST_F(MissionTest, TheIntroKeepsItsLinesButStillGivesTheObjectiveOfSlotTwo) {
  // The intro switches the player off before the day starts.
  open_day(0, 0, "qm");
  EXPECT_FALSE(player->active_self());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(missions->LevelCompleteFailDescription[i], kLines[i]);
    EXPECT_EQ(gui->MissionCompleteText[i]->text, "");
    EXPECT_EQ(gui->PausedMissionText[i]->text, "");
  }
  // Sub level 0 falls in slot 2, whose line has no translation, so the objective below is the line
  // as written.
  EXPECT_EQ(missions_on(), std::vector<int>{2});
  run_seconds(0.55);
  EXPECT_EQ(gui->Hint_Text->text, kLines[2]);
  EXPECT_EQ(language(), "qm");
}

TEST_F(MissionTest, AMissingSpawnPointIsReportedAndTheMissionStillStarts) {
  engine.prefs().set_int("CurrentLevel", 2);
  engine.prefs().set_int("CurrentSubLevel", 5);
  build_level();
  GameObject* canvas = &gui->game_object();
  gui->Hint_Text = engine.create_object("HintText", &canvas->transform())->add_component<Text>();
  gui->Hint_TextObjective =
      engine.create_object("Objective", &canvas->transform())->add_component<Text>();
  GameObject* day = engine.create_object("Day");
  missions = day->add_component<SubLevelMissionManager>();
  // Only the lines are filled in. The spawn point list stays empty, so the lookup for slot 1 finds
  // nothing, and the test expects one logged error while the texts and the delayed objective still
  // arrive.
  missions->LevelCompleteFailDescription = {kLines[0], kLines[1], kLines[2]};
  engine.frame(kFrame);
  EXPECT_EQ(logged(LogLevel::kError, "SubLevelMissionManager"), 1);
  EXPECT_EQ(gui->MissionCompleteText[1]->text, kLines[1]);
  run_seconds(0.55);
  EXPECT_EQ(gui->Hint_Text->text, kLines[1]);
}

}  // namespace
}  // namespace gallows::testing
