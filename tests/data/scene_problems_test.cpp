/*
 * Feeds faulty scene files to the loader and checks what it reports and what it still builds. A
 * table pairs each broken scene with its expected problems, and two parameterised tests run every
 * row, once through the validator and once through the steps of a run-time build, against the same
 * list. The remaining tests load through the scene manager, where problems go to the log, and
 * check that validation leaves the running engine untouched and compares build indices with the
 * build list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/loader_fixture.h"
#include "platform/data/scene_loader.h"

namespace gallows::testing {
namespace {

// The path reads Object/Child:Component.field, cut short where the problem concerns a whole
// component or object, and is empty when it concerns the whole file. An object without a usable
// name is given by position, as in objects[2].
struct Expected {
  std::string file;  // "" for the scene file itself, else a prefab name
  std::string path;
  std::string reason;  // a part of the reason
};

struct BrokenCase {
  std::string scene;
  std::vector<Expected> problems;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BrokenCase's namespace.
// It makes a failing test show the scene's name in place of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.scene;
}

// The problems of a scene are listed in the order they must be reported, because they are compared
// index by index. Two rows differ by where a number stops fitting: 1e39 is a valid double but
// above the float maximum of about 3.4e38, so only its field is rejected, while 1e400 does not fit
// a double either, so the parser rejects the whole file.
const std::vector<BrokenCase> kBrokenScenes = {
    {"unknown_type", {{"", "Box:NoSuchThing", "unknown component type 'NoSuchThing'"}}},
    {"unknown_field", {{"", "Box:LoaderProbe.colour", "unknown field 'colour' of LoaderProbe"}}},
    {"wrong_value_type",
     {{"", "Box/Lid:LoaderProbe.count", "expected an integer, got \"three\""},
      {"", "Box/Lid:LoaderProbe.spot", "expected [x, y, z], got [1,2]"}}},
    {"unresolved_reference",
     {{"", "Canvas/Panel:LoaderProbe.listeners[1]",
       "unresolved reference: there is no object at 'Canvas/Missing'"},
      {"", "Canvas/Panel:LoaderProbe.partner",
       "unresolved reference: there is no object with id 'nobody'"}}},
    {"malformed", {{"", "", "malformed JSON at line 3, column 36"}}},
    {"duplicate_id", {{"", "Hall/Door2", "duplicate id 'door': 'Hall/Door1' has it already"}}},
    {"unknown_prefab",
     {{"", "Yard/Ghost", "unknown prefab 'LoaderNoSuchPrefab'"},
      {"", "Sneaky", "'../scenes/round_trip' is not a valid prefab name"}}},
    {"prefab_cycle",
     {{"LoaderCycleB", "Loop/B/Again",
       "prefab 'LoaderCycleA' contains itself: LoaderCycleA -> LoaderCycleB -> LoaderCycleA"}}},
    {"broken_prefab",
     {{"LoaderBroken", "", "malformed JSON at line 3, column 12"},
      {"", "One", "prefab 'LoaderBroken' cannot be used"},
      {"", "Two/Nose", "override target 'Nose' is not part of prefab 'LoaderGuard'"},
      {"", "Two/Body:LoaderHealth.maxHealth", "expected an integer"}}},
    {"bad_shape",
     {{"", "", "unknown key 'author' in a scene file"},
      {"", "", "\"buildIndex\" must be a whole number"},
      {"", "objects[0]", "expected an object, got a number"},
      {"", "X", "unknown key 'colour' in an object"},
      {"", "X", "\"layer\" must be a whole number from 0 to 31"},
      {"", "X:LoaderProbe.level", "'level' is read-only"},
      {"", "objects[2]", "an object needs a \"name\""}}},
    {"missing_objects", {{"", "", "a scene file needs an \"objects\" list"}}},
    {"out_of_range",
     {{"", "Huge:LoaderProbe.count", "expected an integer from -2147483648 to 2147483647"},
      {"", "Huge:LoaderProbe.speed", "expected a number a float holds, got 1e+300"},
      {"", "Huge:LoaderProbe.spot", "expected a number a float holds, got 1e+39"},
      {"", "Wide:LoaderProbe.count", "expected an integer from"}}},
    {"number_overflow", {{"", "", "malformed JSON: number overflow parsing '1e400'"}}},
    {"too_deep", {{"", "", "nested deeper than 256 levels at line 2, column 329"}}},
};

class BrokenSceneTest : public LoaderTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  std::string broken_file() const { return scene_file("broken/" + GetParam().scene); }

  void expect_problems(const std::vector<LoadProblem>& problems) const {
    const auto& expected = GetParam().problems;
    // Stops here on a different count, printing all the problems found, so the loop below cannot
    // index past the end of the shorter list.
    ASSERT_EQ(problems.size(), expected.size()) << describe(problems);
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(problems[i].describe());
      // An empty file name in the table means the broken scene itself; other names are looked up
      // in the prefabs folder, since a fault inside a prefab is reported against the prefab's
      // file.
      const std::string file =
          expected[i].file.empty() ? broken_file() : prefab_file(expected[i].file);
      // File and path must match exactly, while the reason need only contain the expected text.
      EXPECT_EQ(problems[i].file, file);
      EXPECT_EQ(problems[i].path, expected[i].path);
      EXPECT_THAT(problems[i].reason, ::testing::HasSubstr(expected[i].reason));
    }
  }
  static std::string describe(const std::vector<LoadProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.describe() + "\n";
    return text;
  }
};

TEST_P(BrokenSceneTest, ValidatorReportsFilePathAndReason) {
  expect_problems(validate_scene_file(broken_file(), fixtures()));
  // The log is filled by LoaderLog's hooks, so an empty one shows that validation woke no such
  // component.
  EXPECT_TRUE(LoaderLog::entries().empty());
}

// The run-time build meets the same problems as the validator, in the same order.
TEST_P(BrokenSceneTest, RunTimeBuildReportsTheSame) {
  std::vector<LoadProblem> problems;
  // A file that cannot be read as a scene yields nothing to build. The problems from reading are
  // then the whole list, and the comparison below still applies.
  if (auto scene = read_scene_file(broken_file(), problems)) {
    engine.begin_scene_replacement(scene->name, -1, broken_file());
    // Activation is held back over the whole build and resumed before the replacement is finished,
    // so objects do not wake while later ones are still to be built.
    engine.suspend_activation();
    build_scene_objects(engine, *scene, problems);
    engine.resume_activation();
    engine.finish_scene_replacement();
  }
  expect_problems(problems);
}

// The scene name becomes the last part of the test name, so every name in the table must be unique
// and consist of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenSceneTest, ::testing::ValuesIn(kBrokenScenes),
                         [](const auto& info) { return info.param.scene; });

TEST_F(LoaderTest, RunTimeLoadBuildsPastABrokenComponentAndLogsEachProblem) {
  ASSERT_TRUE(engine.scenes().load(scene_file("broken/keeps_going")));
  EXPECT_EQ(engine.scenes().active_scene_name(), "KeepsGoing");
  const LoaderProbe& first = component<LoaderProbe>("First");
  // These two belong to the same component as the bad count, which shows that one rejected field
  // does not cost the others; count itself keeps its default of 0.
  EXPECT_EQ(first.label, "still set");
  EXPECT_EQ(first.speed, 1.5f);
  EXPECT_EQ(first.count, 0);
  // An unresolved reference is left as if it had never been assigned, which differs from one whose
  // object has since gone.
  EXPECT_FALSE(first.target.was_set());
  EXPECT_THAT(LoaderLog::entries(),
              ::testing::ElementsAre("First.awake", "First.enable", "First.start"));
  EXPECT_EQ(component<LoaderProbe>("Second").count, 2);

  const std::string file = scene_file("broken/keeps_going");
  // Each count is exactly 1, so a problem is neither lost nor logged twice. The file's path is
  // part of the text searched for.
  EXPECT_EQ(logged(LogLevel::kError, file + ": First:NoSuchThing: unknown component type"), 1);
  EXPECT_EQ(logged(LogLevel::kError, file + ": First:LoaderProbe.count: expected an integer"), 1);
  EXPECT_EQ(logged(LogLevel::kError, file + ": First:LoaderProbe.target: unresolved reference"), 1);
}

TEST_F(LoaderTest, UnreadableSceneKeepsTheSceneThatRuns) {
  engine.create_object("StillHere");
  // The load returns true for this file too, so the failure shows only in the log and in the old
  // objects still being there.
  EXPECT_TRUE(engine.scenes().load(scene_file("broken/malformed")));
  EXPECT_NE(engine.find_path("StillHere"), nullptr);
  EXPECT_EQ(logged(LogLevel::kError, "malformed JSON at line 3"), 1);
}

TEST_F(LoaderTest, ValidatingRunsNoHookAndLeavesTheRunningEngineAlone) {
  GameObject* running = engine.create_object("Running");
  for (const char* good : {"round_trip", "order", "prefabs"}) {
    const auto problems = validate_scene_file(scene_file(good), fixtures());
    // GoogleTest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << good << ": " << problems.front().describe();
  }
  EXPECT_TRUE(LoaderLog::entries().empty());
  // The current engine is global state; validation must leave it pointing at the test's engine and
  // add no roots to its scene.
  EXPECT_EQ(&Engine::current(), &engine);
  EXPECT_EQ(engine.active_scene().roots, std::vector<GameObject*>{running});
}

TEST_F(LoaderTest, ValidatorChecksBuildIndexAgainstTheBuildList) {
  // build.json lists round_trip.json first and misplaced.json second.
  EXPECT_TRUE(validate_scene_file(scene_file("round_trip"), fixtures()).empty());
  // Positions in the build list count from zero: round_trip is at 0, misplaced at 1. The misplaced
  // file claims 0, which is the one problem expected.
  const auto problems = validate_scene_file(scene_file("misplaced"), fixtures());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, scene_file("misplaced"));
  EXPECT_EQ(problems[0].reason, "\"buildIndex\" is 0 but the build list has this scene at 1");
}

}  // namespace
}  // namespace gallows::testing
