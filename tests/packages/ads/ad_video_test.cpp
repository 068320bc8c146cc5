/*
 * Drives the simulated video SDK through initialising, loading, showing and ending an advert, with
 * results arriving over simulated frames. A placement must be loaded after initialisation has
 * finished, and it is ready one latency later. Each test acts through the SDK or the simulation,
 * runs frames, then compares the results heard by the show handler or the journal lines, which
 * also record ignored calls.
 */
#include <string>
#include <vector>

#include "packages/ads/ad_test_support.h"

namespace gallows::ads_test {
namespace {

class VideoTest : public AdTest {
 protected:
  ads::ShowOptions recording() {
    // The handler writes into the fixture, so `heard` holds the results in the order they were
    // reported.
    return {[this](ads::ShowResult r) { heard.push_back(ads::show_result_name(r)); }};
  }
  std::vector<std::string> heard;
};

TEST_F(VideoTest, InitialisationTakesTheLatencyAndPlacementsMustBeLoaded) {
  video.initialize("game-1");
  video.load("video");  // too early: not initialised yet
  EXPECT_FALSE(video.is_initialized());
  // The default latency is 0.5 s, which `seconds` turns into 30 frames of 1/60 s.
  seconds(0.5);
  EXPECT_TRUE(video.is_initialized());
  EXPECT_FALSE(video.is_ready());
  video.load("video");
  seconds(0.5);
  EXPECT_TRUE(video.is_ready());
  EXPECT_TRUE(video.is_ready("video"));
  EXPECT_FALSE(video.is_ready("rewardedVideo"));

  video.show("video", recording());
  EXPECT_FALSE(video.is_ready());
  sim.act(ads::AdAction::kFinish);
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"finished"});
  EXPECT_FALSE(video.is_ready());
  seconds(0.5);
  EXPECT_TRUE(video.is_ready()) << "a shown placement fetches its next advert by itself";
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call video initialize game-1",
                           "call video load video (ignored: not initialised)",
                           "event video initialized game-1",
                           "call video load video",
                           "event video loaded video",
                           "call video show video",
                           "event video finished video",
                           "event video loaded video",
                       }));
}

TEST_F(VideoTest, APlacementThatIsNotReadyFailsInTheNextFrame) {
  video.show("rewardedVideo", recording());
  EXPECT_TRUE(heard.empty());
  // `show` itself reports nothing, even for a failure known at once; the handler runs during the
  // next frame.
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  EXPECT_FALSE(sim.advert_showing());
}

TEST_F(VideoTest, AnInitialisationWhileOfflineFailsAndMayBeTriedAgain) {
  engine.app().set_online(false);
  video.initialize("game-1");
  // The first attempt is still pending, so this one is ignored and yields no second failure event.
  video.initialize("game-1");
  seconds(0.5);
  EXPECT_FALSE(video.is_initialized());
  engine.app().set_online(true);
  video.initialize("game-1");
  seconds(0.5);
  EXPECT_TRUE(video.is_initialized());
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call video initialize game-1",
                           "call video initialize game-1 (ignored: initialising)",
                           "event video initialize_failed game-1",
                           "call video initialize game-1",
                           "event video initialized game-1",
                       }));
}

TEST_F(VideoTest, AShowWithoutAHandlerIsStillRecorded) {
  video.initialize("game-1");
  seconds(0.5);
  video.load("video");
  seconds(0.5);
  // Drains the set-up entries, so the comparison below sees just the show and its outcome.
  journal();
  // Called without arguments it shows the placement `video`, as the expected journal line tells.
  video.show();
  sim.act(ads::AdAction::kSkip);
  frames(1);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"call video show video", "event video skipped video"}));
}

}  // namespace
}  // namespace gallows::ads_test
