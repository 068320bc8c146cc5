/*
 * Checks how the simulated network answers a load: when the answer comes, whether it fills or
 * fails, and which calls it ignores. A load sets a wait in real time, and the answer goes to the
 * advert's handlers at the start of a later frame, ahead of the components' updates. Fill rate,
 * connection and unit id decide between the loaded and the failed event. The tests set these
 * first, run frames, then compare the events heard or the journal.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "packages/ads/ad_test_support.h"

namespace gallows::ads_test {
namespace {

// Shared by the probe and the handlers so that their entries fall into one sequence. It outlives a
// single test, which is why the AdLoading constructor clears it.
std::vector<std::string>& order() {
  static std::vector<std::string> lines;
  return lines;
}

// Notes each frame step, so a test can see where in the frame an SDK event arrived.
class FrameProbe : public Component {
 public:
  void update() override { order().push_back("update"); }
};

class AdLoading : public AdTest {
 protected:
  AdLoading() { order().clear(); }
};

TEST_F(AdLoading, ALoadAnswersAfterItsLatencyInRealTimeBeforeTheFrameSteps) {
  engine.create_object("Probe")->add_component<FrameProbe>();
  engine.set_time_scale(0);  // a paused game still hears from the network
  auto ad = primary.create_interstitial("unit-1");
  ad->on_loaded.add([] { order().push_back("loaded"); });
  ad->load(ads::AdRequest{});
  EXPECT_TRUE(order().empty()) << "an answer never arrives inside the call";

  // A frame is a sixtieth of a second: 29 frames make 0.483 s, just short of the 0.5 s latency,
  // and the thirtieth reaches it.
  frames(29);  // 0.483 s
  EXPECT_FALSE(ad->is_loaded());
  // Drops the updates of the first 29 frames, leaving just the order within the frame that
  // delivers the answer.
  order().clear();
  frames(1);  // 0.5 s
  EXPECT_TRUE(ad->is_loaded());
  EXPECT_EQ(order(), (std::vector<std::string>{"loaded", "update"}));
}

TEST_F(AdLoading, AnAnswerDueNowWaitsForTheNextFrame) {
  set([](auto& s) { s.latency = 0; });
  auto ad = primary.create_interstitial("unit-1");
  int loads = 0;
  // Asking again from the handler must not answer within the same delivery.
  ad->on_failed_to_load.add([&](const std::string&) {
    ++loads;
    ad->load(ads::AdRequest{});
  });
  set([](auto& s) { s.fill = 0; });
  ad->load(ads::AdRequest{});
  frames(1);
  // One failure per frame, although the handler asks again with no latency. If the new request
  // were answered in the same delivery, the handler would call itself without end.
  EXPECT_EQ(loads, 1);
  frames(1);
  EXPECT_EQ(loads, 2);
}

struct LoadCase {
  const char* name;
  double fill;
  bool online;
  const char* unit;
  const char* message;  // nullptr: it fills
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadOutcome : public AdTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcome, FillsOrFailsWithTheNetworksMessage) {
  const LoadCase& c = GetParam();
  set([&](auto& s) { s.fill = c.fill; });
  // The offline case keeps a fill of 1, so its failure can come from the connection alone and not
  // from the fill rate.
  engine.app().set_online(c.online);
  auto rewarded = primary.rewarded_video();
  std::vector<std::string> heard;
  rewarded->on_loaded.add([&] { heard.push_back("loaded"); });
  rewarded->on_failed_to_load.add([&](const std::string& m) { heard.push_back(m); });
  rewarded->load(ads::AdRequest{}, c.unit);
  seconds(0.5);
  // Comparing the whole list also catches a second event, or a loaded event alongside a failure.
  EXPECT_EQ(heard, std::vector<std::string>{c.message ? c.message : "loaded"});
  EXPECT_EQ(rewarded->is_loaded(), c.message == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadOutcome,
                         ::testing::Values(LoadCase{"Filled", 1, true, "unit", nullptr},
                                           LoadCase{"NoFill", 0, true, "unit", "No fill."},
                                           LoadCase{"Offline", 1, false, "unit",
                                                    "Network error: the device is offline."},
                                           LoadCase{"EmptyUnit", 1, true, "",
                                                    "Invalid ad unit id: it is empty."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdLoading, TheFillRateDrawsOnTheEnginesGeneratorOnlyWhenItMatters) {
  // Makes 200 loads, one per frame, and returns a '1' for each fill and a '0' for each failure.
  auto fills_of = [](Engine& e, double fill) {
    ads::AdSimulation& s = ads::AdSimulation::of(e);
    ads::AdSimulationSettings settings = s.settings();
    settings.fill = fill;
    settings.latency = 0;
    s.set_settings(settings);
    std::string pattern;
    auto ad = s.primary().create_interstitial("unit");
    ad->on_loaded.add([&] { pattern += '1'; });
    ad->on_failed_to_load.add([&](const std::string&) { pattern += '0'; });
    for (int i = 0; i < 200; ++i) {
      ad->load(ads::AdRequest{});
      e.frame(kFrame);
      // A filled advert has to be shown and finished before the next round, because a load on one
      // that is still loaded is ignored and would leave a gap in the pattern.
      if (ad->is_loaded()) {
        ad->show();
        s.act(ads::AdAction::kFinish);
        e.frame(kFrame);
      }
    }
    return pattern;
  };
  const std::string half = fills_of(engine, 0.5);
  const auto filled = std::count(half.begin(), half.end(), '1');
  // About 100 of 200 are expected with a standard deviation near 7, so the bounds of 60 and 140
  // lie more than five deviations out.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
  {
    Engine same_seed{EngineOptions{}};
    EXPECT_EQ(fills_of(same_seed, 0.5), half) << "a seeded run fills the same way every time";
  }
  // At the headless default every load fills and the game's random numbers stay its own.
  Engine full{EngineOptions{}};
  EXPECT_EQ(fills_of(full, 1.0), std::string(200, '1'));
  Engine fresh{EngineOptions{}};
  // The next number equals that of an unused engine, so 200 certain fills drew nothing from the
  // generator.
  EXPECT_EQ(full.random().value(), fresh.random().value());
}

TEST_F(AdLoading, CallsThatCannotHelpAreRecordedAsIgnored) {
  auto ad = primary.create_interstitial("unit-1");
  ad->load(ads::AdRequest{});
  // Repeated at three stages, while loading, once loaded and while showing, since each is refused
  // for a reason of its own.
  ad->load(ads::AdRequest{});
  seconds(0.5);
  ad->load(ads::AdRequest{});
  ad->show();
  ad->load(ads::AdRequest{});
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call primary load interstitial unit-1",
                           "call primary load interstitial unit-1 (ignored: already loading)",
                           "event primary loaded interstitial unit-1",
                           "call primary load interstitial unit-1 (ignored: already loaded)",
                           "call primary show interstitial unit-1",
                           "call primary load interstitial unit-1 (ignored: showing)",
                       }));
}

TEST_F(AdLoading, ShowingWhatHasNotLoadedShowsNothing) {
  auto ad = primary.create_interstitial("unit-1");
  ad->show();
  EXPECT_FALSE(sim.advert_showing());
  EXPECT_EQ(journal(), std::vector<std::string>{
                           "call primary show interstitial unit-1 (ignored: not loaded)"});
}

TEST_F(AdLoading, AnAdvertDroppedByTheGameAnswersNobody) {
  int heard = 0;
  {
    // The block's end releases the last handle while the answer is still pending.
    auto ad = primary.create_interstitial("unit-1");
    ad->on_loaded.add([&] { ++heard; });
    ad->load(ads::AdRequest{});
  }
  seconds(1);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace gallows::ads_test
