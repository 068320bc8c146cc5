// A scenario on the arena fixture (tests/fixtures/runner/arena.json) at 1/8 s per frame,
// so game times are exact: the values asserted are what the fixture's data implies.
#include <gtest/gtest.h>

#include "runner_support.h"

namespace gallows::app_test {
namespace {

// The form in which a snapshot shows a reference to an object. Both flags are true here, so it
// matches only an object that is switched on itself and whose parents are too; an inactive one has
// to be written out in full.
Value ref_to(const std::string& path) {
  return {{"path", path}, {"active", true}, {"inHierarchy", true}};
}

Value get(const std::string& of, const std::string& field) {
  return {{"of", of}, {"field", field}};
}

// Puts the opening of the arena before the given steps, so every scenario built here starts from
// the same scene. The frame time of 0.125 has an exact binary form, which lets the tests compare
// times with EXPECT_EQ instead of a tolerance.
Value arena_scenario(Value steps) {
  Value all = Value::array({open_arena()});
  for (auto& s : steps) all.push_back(s);
  return {{"dt", 0.125}, {"steps", all}};
}

// The level must match exactly, the text only in part. The search covers this one snapshot's log,
// which starts after the previous snapshot.
bool logged(const Value& snapshot, const std::string& level, const std::string& part) {
  for (const auto& entry : snapshot.at("log"))
    if (entry.at("level") == level &&
        entry.at("text").get<std::string>().find(part) != std::string::npos)
      return true;
  return false;
}

using ArenaTest = RunnerTest;

// Opening the scene runs the start hooks but no frame, hence frame 0 and time 0 with both boxes
// already there. The spawner stands at x = 10 and each box lies one spacing further, so Box 2 at x
// = 12 means a spacing of 1.
TEST_F(ArenaTest, OpenedSceneShowsWhatItsStartHooksBuilt) {
  const Value snap = last_snapshot(arena_scenario(
      {{{"snapshot", "opened"},
        {"get",
         {get("Stage/Maker:DemoSpawner", "spawned"), get("Stage/Shelf/Box 2:Transform", "position"),
          get("Stage/Maker:DemoSpawner", "spawnedCount"), get("Clock:DemoCountdown", "label"),
          get("Spare", "activeSelf")}}}}));
  EXPECT_EQ(snap.at("label"), "opened");
  EXPECT_EQ(snap.at("frame"), 0);
  EXPECT_EQ(snap.at("time"), 0.0);
  EXPECT_EQ(snap.at("timeScale"), 1.0);
  EXPECT_EQ(snap.at("scene"), (Value{{"name", "Arena"}, {"index", 3}}));
  const Value& v = snap.at("values");
  EXPECT_EQ(v[0], Value::array({ref_to("Stage/Shelf/Box 1"), ref_to("Stage/Shelf/Box 2")}));
  EXPECT_EQ(v[1], Value::array({12.0, 0.0, 0.0}));
  EXPECT_EQ(v[2], 2);
  EXPECT_EQ(v[3], "Clock");
  EXPECT_EQ(v[4], false);
}

// The waits come to 0.25 + 0.25 + 1 + 1 = 2.5 s, which is 20 frames of 1/8 s. The countdown is
// read halfway and at its end. Pulsing starts at 0.5 s and is stopped at 1.5 s, before a third
// pulse could fall at 1.75 s.
TEST_F(ArenaTest, CalledActionsRunTheirSequenceAndInvocationInGameTime) {
  const Value out = run(arena_scenario({
      {{"call", "Clock:DemoCountdown"}, {"action", "Begin"}},
      {{"seconds", 0.25}},
      {{"snapshot", "half"},
       {"get", {get("Clock:DemoCountdown", "remaining"), get("Clock:DemoCountdown", "finished")}}},
      {{"seconds", 0.25}},
      {{"call", "Pulse:DemoBeacon"}, {"action", "StartPulsing"}},
      {{"snapshot", "done"},
       {"get", {get("Clock:DemoCountdown", "remaining"), get("Clock:DemoCountdown", "finished")}}},
      // Pulses fall at 0.75 and 1.25 s: a first delay of 0.25 s, then every 0.5 s.
      {{"seconds", 1.0}},
      {{"snapshot", "pulsing"},
       {"get", {get("Pulse:DemoBeacon", "pulses"), get("Pulse:DemoBeacon", "pulsing")}}},
      {{"call", "Pulse:DemoBeacon"}, {"action", "SetPulsing"}, {"args", {false}}},
      {{"seconds", 1.0}},
      {{"snapshot", "stopped"},
       {"get", {get("Pulse:DemoBeacon", "pulses"), get("Pulse:DemoBeacon", "pulsing")}}},
  }));
  const Value& shots = out.at("snapshots");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].at("frame"), 2);
  EXPECT_EQ(shots[0].at("time"), 0.25);
  EXPECT_EQ(shots[0].at("values"), Value::array({1, false}));
  EXPECT_EQ(shots[1].at("values"), Value::array({0, true}));
  EXPECT_TRUE(logged(shots[1], "info", "Clock finished"));
  EXPECT_FALSE(logged(shots[1], "info", "Clock: 1")) << "belongs to the previous snapshot";
  EXPECT_EQ(shots[2].at("time"), 1.5);
  EXPECT_EQ(shots[2].at("values"), Value::array({2, true}));
  EXPECT_EQ(shots[3].at("frame"), 20);
  // The count is still 2 after another full second, so switching the beacon off also cancelled the
  // pulses that were due at 1.75 and 2.25 s.
  EXPECT_EQ(shots[3].at("values"), Value::array({2, false}));
}

// The order of the steps matters: prefix, spacing and container are set before Spawn is called, so
// the new object takes them all. Two boxes exist from the start, which makes this one number 3,
// and its path Stage/Crate 3 shows both the new prefix and the new container.
TEST_F(ArenaTest, SetFieldsOfEveryKindReadBackAndShapeWhatTheActionsDo) {
  const std::string maker = "Stage/Maker:DemoSpawner";
  const Value snap = last_snapshot(arena_scenario({
      {{"set", maker}, {"field", "prefix"}, {"value", "Crate"}},
      {{"set", maker}, {"field", "spacing"}, {"value", {0, 0, 2}}},
      {{"set", maker}, {"field", "container"}, {"value", "Stage"}},
      {{"call", maker}, {"action", "Spawn"}, {"args", {1}}},
      {{"set", maker}, {"field", "jitter"}, {"value", 0.1}},
      {{"set", maker}, {"field", "spawnOnStart"}, {"value", false}},
      {{"set", "Clock:DemoCountdown"}, {"field", "enabled"}, {"value", false}},
      {{"set", "Pulse"}, {"field", "active"}, {"value", false}},
      {{"set", "DemoStats"}, {"field", "lastEvent"}, {"value", "set by the scenario"}},
      {{"snapshot", "shaped"},
       {"get",
        {get(maker, "prefix"), get(maker, "spacing"), get(maker, "container"), get(maker, "jitter"),
         get(maker, "spawnOnStart"), get("Stage/Crate 3:Transform", "position"),
         get("Clock:DemoCountdown", "enabled"), get("Pulse", "activeInHierarchy"),
         get("Pulse:DemoBeacon", "gameObject"), get("DemoStats", "lastEvent")}}},
  }));
  const Value& v = snap.at("values");
  EXPECT_EQ(v[0], "Crate");
  EXPECT_EQ(v[1], Value::array({0.0, 0.0, 2.0}));
  EXPECT_EQ(v[2], ref_to("Stage"));
  // The float nearest to 0.1 widens to about 0.1000000015 as a double, so a plain conversion would
  // not equal 0.1 here.
  EXPECT_EQ(v[3], 0.1) << "a float field reads back as it was written";
  EXPECT_EQ(v[4], false);
  // Maker at (10, 0, 0); the third object sits three spacings along.
  EXPECT_EQ(v[5], Value::array({10.0, 0.0, 6.0}));
  EXPECT_EQ(v[6], false);
  EXPECT_EQ(v[7], false);
  // The object is found and described even while it is switched off, through a component that sits
  // on it.
  EXPECT_EQ(v[8], (Value{{"path", "Pulse"}, {"active", false}, {"inHierarchy", false}}));
  EXPECT_EQ(v[9], "set by the scenario");
}

// Objects are given by path and null stands for an empty reference, both in a list and in a single
// field. Setting the list replaces what the start hook had put there, and the null keeps its
// place, so the count is 3 and not 2.
TEST_F(ArenaTest, ListsAndReferencesAcceptPathsAndNull) {
  const std::string maker = "Stage/Maker:DemoSpawner";
  const Value snap = last_snapshot(arena_scenario({
      {{"set", maker}, {"field", "spawned"}, {"value", {"Stage/Shelf/Box 2", nullptr, "Clock"}}},
      {{"set", maker}, {"field", "container"}, {"value", nullptr}},
      {{"snapshot", "lists"},
       {"get", {get(maker, "spawned"), get(maker, "spawnedCount"), get(maker, "container")}}},
  }));
  const Value& v = snap.at("values");
  EXPECT_EQ(v[0], Value::array({ref_to("Stage/Shelf/Box 2"), nullptr, ref_to("Clock")}));
  EXPECT_EQ(v[1], 3);
  EXPECT_EQ(v[2], nullptr);
}

// Two actions fail on purpose, and the steps after them must still run. Each failure becomes an
// error line naming the component type, the action and the object, which is what the checks look
// for.
TEST_F(ArenaTest, GameFailuresAreLoggedAndTheRunGoesOn) {
  const Value out = run(arena_scenario({
      // No target set: the action dereferences an empty reference.
      {{"call", "Fuse:DemoLifetime"}, {"action", "DestroyTarget"}, {"args", {0}}},
      // An index outside the spawned list.
      {{"call", "Stage/Maker:DemoSpawner"}, {"action", "Remove"}, {"args", {7}}},
      {{"call", "Fuse:DemoLifetime"},
       {"action", "DestroyObject"},
       {"args", {"Stage/Shelf/Box 1", 0.25}}},
      {{"frames", 1}},
      {{"snapshot", "pending"}, {"get", {get("Stage/Shelf/Box 1", "name")}}},
      {{"frames", 1}},
      {{"snapshot", "gone"}, {"get", {get("Stage/Maker:DemoSpawner", "spawned")}}},
  }));
  const Value& shots = out.at("snapshots");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_TRUE(logged(shots[0], "error", "DemoLifetime.DestroyTarget on 'Fuse': missing reference"));
  EXPECT_TRUE(logged(shots[0], "error", "DemoSpawner.Remove on 'Stage/Maker': index 7"));
  // A delay of 0.25 s is two frames, so after one frame the box can still be read and after the
  // second it is gone.
  EXPECT_EQ(shots[0].at("values")[0], "Box 1");
  // The list is not shortened when its object is destroyed: the first entry turns into null and
  // Box 2 stays second.
  EXPECT_EQ(shots[1].at("values")[0], Value::array({nullptr, ref_to("Stage/Shelf/Box 2")}));
}

// Switching Stage off changes its own flag, while Maker is inactive only through its parent, so
// the two are read with different fields. The stored number is checked twice, once as the
// component reads it back and once in the snapshot's own prefs section.
TEST_F(ArenaTest, ObjectSetActiveActionAndSettingsAction) {
  const Value snap = last_snapshot(arena_scenario({
      {{"call", "Stage"}, {"action", "SetActive"}, {"args", {false}}},
      {{"call", "Vault:DemoSetting"}, {"action", "Store"}, {"args", {"Gold", 42}}},
      {{"snapshot", "stored"},
       {"get",
        {get("Stage", "active"), get("Stage/Maker", "activeInHierarchy"),
         get("Vault:DemoSetting", "readBack")}}},
  }));
  EXPECT_EQ(snap.at("values"), Value::array({false, false, 42}));
  EXPECT_EQ(snap.at("prefs"), (Value{{"Gold", 42}}));
}

// The name is matched without regard to case: "arena" opens the scene called Arena. The index is
// the place in the build list, so it is 0 here and not the 3 seen with the default assets.
TEST_F(ArenaTest, BuildSceneOpensByName) {
  ScenarioOptions opts = options();
  opts.assets_dir = runner_fixture("assets");  // its build list holds the arena alone
  const Value out =
      run_scenario({{"steps",
                     {{{"open", "arena"}},
                      {{"snapshot", "by name"},
                       {"get", {get("tag:Finish", "name"), get("Stage/Shelf", "name")}}}}}},
                   opts);
  const Value& snap = out.at("snapshots")[0];
  EXPECT_EQ(snap.at("scene"), (Value{{"name", "Arena"}, {"index", 0}}));
  EXPECT_EQ(snap.at("values"), Value::array({"Clock", "Shelf"}));
}

}  // namespace
}  // namespace gallows::app_test
