// `gallows validate --missions`: every mission of the level scene needs a spawn point, a
// way to finish and a puzzle root for each of its doors; plain `validate` is unchanged.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"

namespace gallows::app_test {
namespace {

TEST(MissionCheckTest, ReportsEachIncompleteMissionByNumber) {
  TempDir dir;
  const std::string assets = std::string(GALLOWS_TEST_FIXTURES) + "/missions/check";
  const Finished run = run_gallows({"--assets", assets, "validate", "--missions"}, dir.path());
  EXPECT_EQ(run.status, 1) << run.err;
  const auto lines = lines_of(run.out);
  auto reported = [&](const std::string& mission, const std::string& what) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(mission) != std::string::npos && line.find(what) != std::string::npos;
    });
  };
  struct Case {
    const char* mission;
    const char* missing;
  };
  // Mission 1 is whole: a spawn, door 1 with its root, a finish point from a prefab.
  // Mission 2's spawn is named but absent; its door 2 is in the list but the root is not
  // in the scene; its finish is a level-end checkpoint deep in the slot.
  // Mission 3's checkpoint is not tagged as the level's end, and its door is not numbered.
  // Day 2 has no mission manager at all.
  for (const Case& c :
       {Case{"mission 2 (Level/Day1/Lost)", "no spawn point"},
        Case{"mission 2 (Level/Day1/Lost)", "door trigger '2' has no puzzle root"},
        Case{"mission 3 (Level/Day1/Endless)", "no finish"},
        Case{"mission 3 (Level/Day1/Endless)", "door trigger 'Cell' has no puzzle root"},
        Case{"mission 4 (Level/Day2)", "no mission manager"},
        Case{"mission 6 (Level/Day2)", "no mission manager"}})
    EXPECT_TRUE(reported(c.mission, c.missing)) << c.mission << ": " << c.missing << "\n"
                                                << run.out;
  EXPECT_FALSE(reported("mission 1 ", "")) << run.out;
  EXPECT_FALSE(reported("mission 2 ", "no finish")) << run.out;
  EXPECT_EQ(lines.size(), 7u) << run.out;  // the six above and mission 5

  const Finished missing =
      run_gallows({"validate", "--missions", (dir / "nowhere.json").string()}, dir.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("nowhere.json: the scene cannot be read"), std::string::npos)
      << missing.out;
}

// The control room's terminals: the records terminal's lock opens the prisoner records,
// which finish a mission; the password terminal's lock finishes one only where the flow
// manager's password panel completes the level as it comes on. Each scene's missions 1, 2
// and 3 end at the records terminal, the password terminal and a plain door.
TEST(MissionCheckTest, TerminalsFinishWhereTheirPanelsComplete) {
  TempDir dir;
  const std::string folder = std::string(GALLOWS_TEST_FIXTURES) + "/missions/terminals/";
  struct Case {
    const char* scene;
    std::vector<int> without_finish;
  };
  for (const Case& c :
       {Case{"password_panel_completes.json", {3}}, Case{"password_panel_stays.json", {2, 3}}}) {
    const Finished run = run_gallows({"validate", "--missions", folder + c.scene}, dir.path());
    EXPECT_EQ(run.status, 1) << run.err;
    std::vector<int> reported;
    for (const std::string& line : lines_of(run.out))
      for (int mission = 1; mission <= 3; ++mission)
        if (line.find("mission " + std::to_string(mission) + " ") != std::string::npos &&
            line.find("no finish") != std::string::npos)
          reported.push_back(mission);
    EXPECT_EQ(reported, c.without_finish) << c.scene << "\n" << run.out;
  }
}

}  // namespace
}  // namespace gallows::app_test
