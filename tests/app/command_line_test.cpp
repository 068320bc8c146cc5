// The gallows binary as tools and players run it: exit statuses, what goes to standard
// output and error, the log file, the demo, validate, and the store across killed runs.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/data/value.h"
#include "process.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

// Runs the real binary as a child process and judges it by its status, its two output streams and
// its files. GoogleTest builds a new fixture for each test, so runs within one test share a data
// directory, and with it the store and the log, while separate tests do not.
class CommandLineTest : public ::testing::Test {
 protected:
  // "@DEMO@" in the text stands for the demo scene's file.
  fs::path write_scenario(const std::string& name, std::string text) {
    const std::string demo = (default_assets_dir() / "scenes" / "Demo.json").string();
    // Replaces the mark wherever it occurs; 6 is the length of "@DEMO@". The search result is
    // assigned in the loop condition, and npos ends the loop.
    for (size_t at; (at = text.find("@DEMO@")) != std::string::npos;) text.replace(at, 6, demo);
    const fs::path file = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the binary reads the file.
    std::ofstream(file) << text;
    return file;
  }
  Finished run_headless(const fs::path& scenario, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--scenario", scenario.string(), "--data-dir",
                                  data_dir().string()};
    // The extra options go last, after the scenario and the data directory.
    args.insert(args.end(), extra.begin(), extra.end());
    return run_gallows(args, dir_.path());
  }
  fs::path data_dir() const { return dir_ / "data"; }
  TempDir dir_;
};

TEST_F(CommandLineTest, ScenarioOutputIsOneJsonDocumentOnStandardOutput) {
  const auto file = write_scenario("good.json", R"({"seed": 3, "prefs": {"Coins": 5}, "steps": [
      {"open": "@DEMO@"}, {"seconds": 0.3},
      {"snapshot": "s", "get": [{"of": "Beacon:DemoBeacon", "field": "pulses"}]}]})");
  const Finished run = run_headless(file);
  ASSERT_EQ(run.status, 0) << run.err;
  const Value doc = Value::parse(run.out);  // throws unless stdout is exactly one document
  EXPECT_EQ(doc.at("result"), "ok");
  EXPECT_EQ(doc.at("snapshots")[0].at("values"), Value::array({1}));
  // The snapshot carries the settings too, so the scenario's own "prefs" can be read back from the
  // output.
  EXPECT_EQ(doc.at("snapshots")[0].at("prefs").at("Coins"), 5);
  // The game's log goes to standard error and to the log file in the data directory.
  EXPECT_NE(run.err.find("DemoBeacon on 'Beacon' pulses (1)"), std::string::npos);
  EXPECT_NE(read_file(data_dir() / "gallows.log").find("DemoBeacon on 'Beacon' pulses (1)"),
            std::string::npos);
}

// The window's libraries (SDL2 and the forty it brings, the software GL) were most of a
// headless start: a run without a window must not load them at all.
TEST_F(CommandLineTest, AHeadlessRunLoadsNoWindowLibraries) {
  const auto file = write_scenario("menu.json", R"({"steps": [
      {"open": "MainMenu"}, {"frames": 2}]})");
  // The child process inherits the variable from this one, so it has to be set before the run. It
  // is removed straight afterwards, or the later tests' runs would also fill standard error with
  // the loader's lines.
  setenv("LD_DEBUG", "libs", 1);  // the loader names every library it opens, on stderr
  const Finished run = run_headless(file);
  unsetenv("LD_DEBUG");
  ASSERT_EQ(run.status, 0) << run.err;
  // Guards the two checks below. They look for names that must be absent, and would pass for no
  // reason if the loader had printed nothing.
  ASSERT_NE(run.err.find("libBulletCollision"), std::string::npos)
      << "the loader's list of libraries is missing";
  EXPECT_EQ(run.err.find("libSDL2"), std::string::npos);
  EXPECT_EQ(run.err.find("libOSMesa"), std::string::npos);
}

// Separates faults found while reading the scenario from one that shows up only when a step runs.
// Both give status 2 and a single closing line on standard error, but the first kind leaves
// standard output empty, while the second still prints the document with the snapshots taken so
// far.
TEST_F(CommandLineTest, BadScenarioExitsWithStatusTwoAndOneLine) {
  const struct {
    const char* name;
    const char* text;
    const char* reason;
    // True when the fault appears during the run, so that a JSON document is expected on standard
    // output.
    bool in_a_step;
  } cases[] = {
      {"bad_step.json", R"({"steps": [{"open": "@DEMO@"}, {"snapshot": "before"},
                                       {"call": "Nowhere", "action": "Go"}]})",
       "steps[2] (call): 'Nowhere' matches nothing", true},
      {"malformed.json", "{\"steps\": [\n  {\"frames\": 1},\n  {\"frames\" 2}\n]}",
       "line 3: malformed JSON", false},
      {"top_level.json", R"({"stepz": []})", "unknown top-level key \"stepz\"", false},
      {"overflow.json", R"({"dt": 1e400})", "malformed JSON: [json.exception.out_of_range.406]",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = write_scenario(c.name, c.text);
    const Finished run = run_headless(file);
    EXPECT_EQ(run.status, 2);
    if (c.in_a_step) {
      // The steps before it ran: their snapshots are still printed.
      const Value doc = Value::parse(run.out);
      EXPECT_EQ(doc.at("result"), "bad scenario");
      ASSERT_EQ(doc.at("snapshots").size(), 1u);
      EXPECT_EQ(doc.at("snapshots")[0].at("label"), "before");
    } else {
      EXPECT_EQ(run.out, "");
    }
    const auto lines = lines_of(run.err);
    ASSERT_FALSE(lines.empty());
    // The expected line is the fixed prefix and the file's path, followed by the actual line from
    // the reason onward. They are equal only if the reason comes directly after the path; whatever
    // follows the reason is left open.
    EXPECT_EQ(lines.back(), "gallows: bad scenario: " + file.string() + ": " +
                                lines.back().substr(lines.back().find(c.reason)));
    EXPECT_NE(lines.back().find(c.reason), std::string::npos) << lines.back();
    // Counts the lines that mention the fault, each comparison adding 0 or 1. A total of 1 means
    // it is not reported a second time elsewhere, for instance through the log.
    int mentions = 0;
    for (const auto& line : lines) mentions += line.find("bad scenario") != std::string::npos;
    EXPECT_EQ(mentions, 1) << run.err;
  }
  const Finished missing = run_headless(dir_ / "no_such_scenario.json");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no_such_scenario.json: cannot be read"), std::string::npos);
  // A folder exists at the given path but has no text to read, so it must end like the missing
  // file and not as an empty scenario.
  fs::create_directories(dir_ / "a_folder.json");
  const Finished folder = run_headless(dir_ / "a_folder.json");
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("a_folder.json: cannot be read"), std::string::npos) << folder.err;
}

// Far deeper than the stack could print or copy: the reader refuses it by its depth.
TEST_F(CommandLineTest, DeeplyNestedScenarioIsABadScenarioNotACrash) {
  // The brackets are balanced, so the depth is what is wrong with the text: 100000 levels against
  // the reader's limit of 256.
  const size_t depth = 100000;
  const fs::path file = write_scenario(
      "deep.json", "{\"seed\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
  const Finished run = run_headless(file);
  EXPECT_EQ(run.status, 2) << run.err.substr(0, 300);
  const auto lines = lines_of(run.err);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            "gallows: bad scenario: " + file.string() + ": line 1: nested deeper than 256 levels");
}

// A call that goes wrong inside the game is something a scenario may want to observe. It appears
// as an error entry in the snapshot's log, the steps after it still run, and the status stays 0,
// unlike a faulty step, which gives 2.
TEST_F(CommandLineTest, GameErrorsDoNotFailTheRun) {
  const auto file = write_scenario("game_error.json", R"({"steps": [{"open": "@DEMO@"},
      {"call": "Flare:DemoLifetime", "action": "DestroyTarget", "args": [0]},
      {"snapshot": "s"}]})");
  const Finished run = run_headless(file);
  ASSERT_EQ(run.status, 0) << run.err;
  const Value doc = Value::parse(run.out);
  // Set by any matching entry, because the log also holds other lines of the session.
  bool logged = false;
  for (const auto& e : doc.at("snapshots")[0].at("log"))
    logged |= e.at("level") == "error" && e.at("text").get<std::string>().find(
                                              "DemoLifetime.DestroyTarget") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(CommandLineTest, SeedOptionOverridesTheScenarioSeed) {
  // This scenario and the next differ only in their seed, so a different crate position can come
  // from nothing else.
  const auto file = write_scenario("seeded.json", R"({"seed": 1, "steps": [{"open": "@DEMO@"},
      {"snapshot": "s", "get": [{"of": "Yard/Crates/Crate 1:Transform", "field": "position"}]}]})");
  const auto seeded = write_scenario("seeded2.json", R"({"seed": 2, "steps": [{"open": "@DEMO@"},
      {"snapshot": "s", "get": [{"of": "Yard/Crates/Crate 1:Transform", "field": "position"}]}]})");
  // Runs a scenario and returns the crate's position as JSON. The values are compared exactly,
  // without a tolerance, because equal seeds must give equal runs.
  const auto position = [&](const fs::path& f, std::vector<std::string> extra) {
    const Finished run = run_headless(f, extra);
    EXPECT_EQ(run.status, 0) << run.err;
    return Value::parse(run.out).at("snapshots")[0].at("values")[0];
  };
  // The file says seed 2 and the option says 1; the result must match the file that has seed 1
  // itself.
  EXPECT_EQ(position(seeded, {"--seed", "1"}), position(file, {}));
  // Without this the equality above would prove little, as it would also hold if the seed did not
  // affect the crate at all.
  EXPECT_NE(position(seeded, {}), position(file, {}));
  // A bad option gives status 1, which keeps it apart from the 2 of a bad scenario.
  EXPECT_EQ(run_gallows({"--seed", "-1", "--data-dir", data_dir().string()}, dir_.path()).status,
            1);
}

TEST_F(CommandLineTest, WithoutScenarioTheNarratedDemoRuns) {
  // The demo runs once without --headless and once with it, and both runs must report running
  // headless. They use the same data directory, which the check of the run counter below relies
  // on.
  for (const auto& args :
       {std::vector<std::string>{"--demo", "engine", "--data-dir", data_dir().string()},
        std::vector<std::string>{"--headless", "--demo", "engine", "--data-dir",
                                 data_dir().string()}}) {
    const Finished run = run_gallows(args, dir_.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // Standard output is kept for a scenario's JSON document, so the narration has to go to
    // standard error.
    EXPECT_EQ(run.out, "");
    // The quoted times follow from 60 frames a second: frame 75 is at 75 / 60 = 1.25 s, and the
    // 150 frames of the session last 2.5 s.
    for (const char* said :
         {"running headless", "DemoSpawner created 'Yard/Crates/Crate 3'",
          "Launch countdown finished", "DemoBeacon on 'Beacon' pulses (2)",
          "[frame 75, 1.25 s] 'Flare' is destroyed", "the session ends after 150 frames"})
      EXPECT_NE(run.err.find(said), std::string::npos) << said;
  }
  // The demo counts its runs in the store: the second run read back the first one's value.
  const std::string log = read_file(data_dir() / "gallows.log");
  // The log is read once, after both runs, so finding both counts also shows that the second run
  // kept the first run's lines.
  EXPECT_NE(log.find("wrote \"DemoRuns\" = 1 to the settings store and read back 1"),
            std::string::npos);
  EXPECT_NE(log.find("wrote \"DemoRuns\" = 2 to the settings store and read back 2"),
            std::string::npos);
}

TEST_F(CommandLineTest, ValidateReportsEachProblemWithFileAndPath) {
  const std::string broken = runner_fixture("broken_arena.json");
  const Finished bad = run_gallows({"validate", runner_fixture("arena.json"), broken}, dir_.path());
  EXPECT_EQ(bad.status, 1);
  const auto lines = lines_of(bad.out);
  // A problem counts as reported only when one line both begins with the broken file's path and
  // contains the given part, so the right words against another file do not pass.
  auto reported = [&](const std::string& part) {
    for (const auto& line : lines)
      if (line.rfind(broken + ": ", 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(reported("Clock:DemoCountdow: unknown component type 'DemoCountdow'")) << bad.out;
  EXPECT_TRUE(reported("Stage/Maker:DemoSpawner.count: expected an integer")) << bad.out;
  EXPECT_TRUE(reported("Stage/Maker:DemoSpawner.container: unresolved reference")) << bad.out;
  // The good file was given in the same call; each printed line must start with the broken file's
  // path.
  for (const auto& line : lines)
    EXPECT_EQ(line.rfind(broken, 0), 0u) << "the good file has no problem";

  EXPECT_EQ(run_gallows({"validate", runner_fixture("arena.json")}, dir_.path()).status, 0);

  // A prefab file is checked on its own, its problems reported against it.
  const std::string tower = runner_fixture("prefabs/DemoTower.json");
  const Finished good_prefab = run_gallows({"validate", tower}, dir_.path());
  EXPECT_EQ(good_prefab.status, 0) << good_prefab.out;
  const std::string broken_tower = runner_fixture("prefabs/DemoBrokenTower.json");
  const Finished bad_prefab = run_gallows({"validate", broken_tower}, dir_.path());
  EXPECT_EQ(bad_prefab.status, 1);
  EXPECT_NE(bad_prefab.out.find(broken_tower + ": Tower:DemoBeacon.period: expected a number"),
            std::string::npos)
      << bad_prefab.out;
  EXPECT_NE(bad_prefab.out.find("Tower:DemoBeacon.glow: unknown field 'glow'"), std::string::npos)
      << bad_prefab.out;
  // Without file names and without --assets this checks the game's own assets, so a mistake in a
  // shipped scene or prefab fails here.
  const Finished assets = run_gallows({"validate"}, dir_.path());
  EXPECT_EQ(assets.status, 0) << assets.out;

  // With no files: every build scene and every prefab of the assets folder given.
  fs::create_directories(dir_ / "assets" / "scenes");
  fs::create_directories(dir_ / "assets" / "prefabs");
  // The small assets folder mixes a broken scene named in the build list, a prefab that is not
  // JSON and a sound prefab. The first two must be reported and the third not mentioned, which
  // shows that one unreadable file does not end the check.
  fs::copy_file(broken, dir_ / "assets" / "scenes" / "Broken.json");
  std::ofstream(dir_ / "assets" / "scenes" / "build.json") << R"({"scenes": ["Broken.json"]})";
  std::ofstream(dir_ / "assets" / "prefabs" / "Crate.json") << "{ not json";
  fs::copy_file(tower, dir_ / "assets" / "prefabs" / "DemoTower.json");
  const Finished folder =
      run_gallows({"--assets", (dir_ / "assets").string(), "validate"}, dir_.path());
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.out.find("Broken.json: Clock:DemoCountdow"), std::string::npos) << folder.out;
  EXPECT_NE(folder.out.find("Crate.json"), std::string::npos) << folder.out;
  EXPECT_EQ(folder.out.find("DemoTower.json"), std::string::npos) << folder.out;
  // With no build list there are no scenes to go through. That has to be reported as a problem, or
  // an empty check would look like a success.
  fs::remove(dir_ / "assets" / "scenes" / "build.json");
  // Here --assets follows the command, while the call above puts it in front; both orders are
  // accepted.
  const Finished no_list =
      run_gallows({"validate", "--assets", (dir_ / "assets").string()}, dir_.path());
  EXPECT_EQ(no_list.status, 1);
  EXPECT_NE(no_list.out.find("build.json: the build list cannot be read"), std::string::npos)
      << no_list.out;
}

// Reads the file again every 5 ms until the text appears, and returns false once the limit has
// passed. The child process writes the file meanwhile, so the text may be missing at first. The
// steady clock keeps the limit right even if the system time is changed.
bool wait_for_text(const fs::path& file, const std::string& text, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (read_file(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST_F(CommandLineTest, WriteSurvivesAKillRightAfterIt) {
  // The setting starts at 41 and the first step changes it to 42, so the value found later tells
  // which write survived. The 2000000000 frames just keep the process busy until it is killed; the
  // number still fits a signed 32-bit integer.
  const auto writer = write_scenario("writer.json", R"({"prefs": {"Durable": 41},
      "steps": [{"prefs": {"Durable": 42}}, {"frames": 2000000000}]})");
  {
    GallowsProcess process(
        {"--headless", "--scenario", writer.string(), "--data-dir", data_dir().string()},
        dir_.path());
    ASSERT_TRUE(process.started());
    // The log line is the signal that the write has been made. Killing the process before it would
    // test nothing.
    ASSERT_TRUE(wait_for_text(data_dir() / "gallows.log", "set the setting \"Durable\" to 42",
                              std::chrono::seconds(30)));
    process.kill_now();
    // SIGKILL cannot be caught, so no code at exit had a chance to save the setting. wait() gives
    // the signal as a negative number, which also proves that the process had not ended by itself.
    EXPECT_EQ(process.wait(), -SIGKILL);
  }
  // This scenario sets no settings of its own, so what its snapshot shows can come only from the
  // store.
  const auto reader = write_scenario("reader.json", R"({"steps": [{"snapshot": "after"}]})");
  const Finished run = run_headless(reader);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Value::parse(run.out).at("snapshots")[0].at("prefs"), (Value{{"Durable", 42}}));
}

TEST_F(CommandLineTest, DamagedStoreIsMovedAsideAndTheRunGoesOn) {
  // A real store to truncate: written by a first run.
  const auto seed_store = write_scenario("seed.json", R"({"prefs": {"Old": 1}, "steps": []})");
  // An empty step list is enough, because the scenario's "prefs" already make the run write a
  // store.
  ASSERT_EQ(run_headless(seed_store).status, 0);
  const std::string real = read_file(data_dir() / "settings.db");
  ASSERT_GT(real.size(), 100u);
  // One content was never a database, the other is the front part of a real one. The cut falls 7
  // bytes past the middle: of 8192 bytes, 4103 would be kept.
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"garbage", std::string(4096, 'x') + "not a database"},
      {"truncated", real.substr(0, real.size() / 2 + 7)},
  };
  const auto scenario = write_scenario("after.json", R"({"prefs": {"After": 1},
      "steps": [{"frames": 1}, {"snapshot": "s"}]})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty folder. A file moved aside in the case before would otherwise
    // be counted again below.
    fs::remove_all(data_dir());
    fs::create_directories(data_dir());
    std::ofstream(data_dir() / "settings.db", std::ios::binary) << c.content;
    const Finished run = run_headless(scenario);
    ASSERT_EQ(run.status, 0) << run.err;
    const Value snap = Value::parse(run.out).at("snapshots")[0];
    // The whole object is compared: the new setting is stored, and "Old" does not come back from
    // the truncated file.
    EXPECT_EQ(snap.at("prefs"), (Value{{"After", 1}}));
    bool told = false;
    for (const auto& e : snap.at("log"))
      told |= e.at("text").get<std::string>().find("moved it to") != std::string::npos;
    EXPECT_TRUE(told) << snap.at("log").dump();
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(data_dir())) {
      const std::string name = entry.path().filename().string();
      // Counts names that extend "settings.db", which is how the damaged file is kept. The -wal
      // and -shm files are SQLite's companions of an open database and not copies, so they are
      // skipped.
      if (name.rfind("settings.db", 0) == 0 && name != "settings.db" &&
          name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
        ++aside;
    }
    EXPECT_EQ(aside, 1);
  }
}

TEST_F(CommandLineTest, ThePlayCommandsDemoNarratesARealSessionWithoutTouchingTheStore) {
  // With neither a scenario nor --demo, the binary plays its default demo.
  const Finished run = run_gallows({"--data-dir", data_dir().string()}, dir_.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // Holds where each phrase first occurs in the output. The phrases are listed in the order of the
  // story, so ascending positions mean that it was told in that order.
  std::vector<size_t> at;
  // The coins link the two parts of the session: the tutorial takes them from 0 to 200, and
  // mission 1 goes on from that 200 to 400.
  for (const char* said :
       {"scene 'MainMenu' is open", "the player clicks Play", "scene 'Tutorial' is open",
        "the player clicks Skip intro", "\"TotalCoin\" 0 -> 200", "\"unlockLevel\" 0 -> 1",
        "the player clicks mission 1", "\"TotalCoin\" 200 -> 400", "\"unlockSubLevel\" 0 -> 1",
        "the session ends back at the level selection"}) {
    at.push_back(run.err.find(said));
    EXPECT_NE(at.back(), std::string::npos) << said;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "told out of order";
  // The player's own progress stays as it was.
  EXPECT_FALSE(std::filesystem::exists(data_dir() / "settings.db"));
}

}  // namespace
}  // namespace gallows::app_test
