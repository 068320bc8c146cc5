/*
 * Plays one long stored scenario and compares the snapshots it leaves with a stored list of
 * expectations. The run happens once; its snapshots are then indexed by label, and the later
 * checks look them up there. The expectations also say how many missions to look for, so the two
 * stored files have to be written together. A label that is absent stops the test before its
 * values are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// The fresh-install campaign: tests/fixtures/campaign/campaign.json plays the tutorial, the
// intro and the missions in order through the menus from an empty store, and
// expected.json says what the settings hold at the end of each day (both written by
// scripts/make_campaign.py from the playthroughs of the missions that exist).
Value campaign_file(const char* name) {
  // Both files go through the scenario reader, though expected.json is plain data and is not run.
  return read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/campaign/" + name);
}

class Campaign : public RunnerTest {};

TEST_F(Campaign, AFreshInstallIsPlayedThroughTheMenusDayByDay) {
  const Value expected = campaign_file("expected.json");
  const int last = expected.at("lastMission").get<int>();
  const std::string stopped = expected.at("stoppedBecause").get<std::string>();
  std::cout << "[ campaign ] the tutorial, the intro and missions 1-" << last
            << (stopped.empty() ? std::string() : "; it stops there: " + stopped) << "\n";
  // Puts the number into the test report, where it can be read without the console output.
  RecordProperty("lastMission", last);
  // The number is padded to two digits: after mission 8 the file looked for is mission09.json,
  // after mission 9 it is mission10.json.
  const int after = last + 1;
  const std::string next = std::string(GALLOWS_TEST_FIXTURES) + "/missions/mission" +
                           (after < 10 ? "0" : "") + std::to_string(after) + ".json";
  // Only prints a notice; a campaign that lags behind the missions does not fail the test.
  if (last < 30 && std::filesystem::exists(next))
    std::cout << "[ campaign ] " << next
              << " has landed since the campaign was written: run scripts/make_campaign.py\n";

  const Value out = run(campaign_file("campaign.json"));
  ASSERT_EQ(out.at("result"), "ok") << out.dump();
  std::map<std::string, Value> seen;
  // If a label occurs twice, the later snapshot replaces the earlier one.
  for (const Value& s : out.at("snapshots")) seen[s.at("label").get<std::string>()] = s;

  ASSERT_TRUE(seen.contains("tutorial done"));
  EXPECT_EQ(seen.at("tutorial done").at("prefs").at("TutorialDone"), 1);
  for (int n = 1; n <= last; ++n) {
    const std::string label = "mission " + std::to_string(n);
    ASSERT_TRUE(seen.contains(label)) << label << " was not played to its end";
    EXPECT_EQ(seen.at(label).at("values")[0], true) << label << ": the complete panel is up";
  }
  // Dario's snapshot is demanded only when the campaign reaches mission 30.
  if (last == 30) {
    ASSERT_TRUE(seen.contains("Dario freed"));
    EXPECT_EQ(seen.at("Dario freed").at("values")[0], true) << "the campaign ends with Dario out";
  }
  for (const Value& check : expected.at("checks")) {
    const std::string label = check.at("label").get<std::string>();
    ASSERT_TRUE(seen.contains(label)) << label;
    const Value& prefs = seen.at(label).at("prefs");
    EXPECT_EQ(seen.at(label).at("scene").at("name"), "MainMenu") << label;
    // A setting missing from the store counts as 0, so an expected 0 matches both an unset key and
    // a stored 0.
    for (const auto& [key, value] : check.at("prefs").items())
      EXPECT_EQ(prefs.contains(key) ? prefs.at(key) : Value(0), value) << label << ": " << key;
  }
}

}  // namespace
}  // namespace gallows::app_test
