/*
 * Checks what happens while a full-screen advert is up and how its end reaches the game. A shown
 * advert holds back the game's frames until it runs out, is ended through act(), or is ended by a
 * press on its own buttons. Its events then arrive at the start of the next frame that runs. The
 * handlers the fixture installs write to one list, heard, so the tests can compare results and
 * their order across both networks.
 */
#include <ostream>
#include <string>
#include <vector>

#include "packages/ads/ad_test_support.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace gallows::ads_test {
namespace {

// Stands for the game: its count grows by one with each frame step that really runs.
class StepCounter : public Component {
 public:
  int steps = 0;
  void update() override { ++steps; }
};

class AdOverlay : public AdTest {
 protected:
  AdOverlay() { counter = engine.create_object("Counter")->add_component<StepCounter>(); }

  std::shared_ptr<ads::RewardBasedVideoAd> loaded_rewarded_video() {
    // The handlers go on before the load and write to the fixture's list, so the fixture must
    // outlive the advert's events.
    auto ad = primary.rewarded_video();
    ad->on_rewarded.add([this](const ads::Reward&) { heard.push_back("rewarded"); });
    ad->on_closed.add([this] { heard.push_back("closed"); });
    ad->load(ads::AdRequest{}, "rewarded-unit");
    seconds(0.5);
    return ad;
  }
  void ready_video_placements() {
    // The network needs time to start before it takes loads, and the placements need time to fill,
    // hence the two waits.
    video.initialize("game-1");
    seconds(0.5);
    video.load("video");
    video.load("rewardedVideo");
    seconds(0.5);
  }
  ads::ShowOptions recording_result() {
    return {[this](ads::ShowResult r) { heard.push_back(ads::show_result_name(r)); }};
  }

  StepCounter* counter = nullptr;
  std::vector<std::string> heard;
};

TEST_F(AdOverlay, AShownAdvertHoldsTheGameUntilItEndsByItself) {
  auto ad = primary.create_interstitial("unit-1");
  ad->on_closed.add([this] { heard.push_back("closed"); });
  ad->load(ads::AdRequest{});
  seconds(0.5);
  ad->show();
  // Taken after show(), so any later change would mean that the game moved on while the advert was
  // up.
  const int steps = counter->steps;
  const double game_time = engine.time().time;
  const uint64_t frame = engine.frame_index();

  seconds(4.9);
  EXPECT_TRUE(sim.advert_showing());
  EXPECT_EQ(counter->steps, steps) << "no frame step while the advert is up";
  EXPECT_EQ(engine.time().time, game_time);
  EXPECT_EQ(engine.frame_index(), frame);
  EXPECT_TRUE(heard.empty());

  seconds(0.1);  // five seconds of advert
  EXPECT_FALSE(sim.advert_showing());
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_EQ(counter->steps, steps + 1) << "the frame the advert ends in runs, events first";
  // Showing uses the advert up; another load is needed before it can be shown again.
  EXPECT_FALSE(ad->is_loaded());
}

struct EndingCase {
  const char* name;
  ads::AdAction action;
  double watched;  // seconds before the action
  // Swaps the order of the two events after a full watch. An advert closed early gives just
  // "closed" with either setting.
  bool reward_after_close;
  std::vector<std::string> heard;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.name;
}

class PrimaryEnding : public AdOverlay, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PrimaryEnding, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  const EndingCase& c = GetParam();
  set([&](auto& s) { s.reward_after_close = c.reward_after_close; });
  auto ad = loaded_rewarded_video();
  ad->show();
  seconds(c.watched);
  EXPECT_EQ(sim.act(c.action), "");
  // act() ends the advert at once but calls no handler itself, so a test has to run a frame before
  // it looks at heard.
  EXPECT_TRUE(heard.empty()) << "events wait for the next frame";
  frames(1);
  EXPECT_EQ(heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimaryEnding,
    ::testing::Values(
        EndingCase{"Finished", ads::AdAction::kFinish, 1, false, {"rewarded", "closed"}},
        EndingCase{"FinishedClosedFirst", ads::AdAction::kFinish, 1, true, {"closed", "rewarded"}},
        EndingCase{"ClosedEarly", ads::AdAction::kClose, 2, false, {"closed"}},
        EndingCase{"ClosedEarlyClosedFirst", ads::AdAction::kClose, 2, true, {"closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdOverlay, EachNetworkEndsItsOwnWay) {
  auto ad = loaded_rewarded_video();
  ad->show();
  // A refused action returns its reason and leaves the advert up. The primary network knows close,
  // the video network skip.
  EXPECT_EQ(sim.act(ads::AdAction::kSkip), "the primary network's adverts are closed, not skipped");
  EXPECT_TRUE(sim.advert_showing());
  // The first advert has to end before the video can show, since one advert is allowed at a time.
  sim.act(ads::AdAction::kClose);

  ready_video_placements();
  video.show("rewardedVideo", recording_result());
  EXPECT_EQ(sim.act(ads::AdAction::kClose), "the video network's adverts are skipped, not closed");
  EXPECT_EQ(sim.act(ads::AdAction::kSkip), "");
  frames(1);
  // Just the last entry is compared, because the list already holds the first advert's "closed".
  EXPECT_EQ(heard.back(), "skipped");
  EXPECT_EQ(sim.act(ads::AdAction::kFinish), "no advert is showing");
}

TEST_F(AdOverlay, OneAdvertAtATime) {
  ready_video_placements();
  auto interstitial = primary.create_interstitial("unit-1");
  interstitial->load(ads::AdRequest{});
  seconds(0.5);
  video.show("video", recording_result());
  interstitial->show();
  video.show("rewardedVideo", recording_result());
  ASSERT_NE(sim.showing(), nullptr);
  EXPECT_EQ(sim.showing()->unit, "video");
  EXPECT_TRUE(interstitial->is_loaded()) << "the refused interstitial keeps its advert";
  sim.act(ads::AdAction::kFinish);
  frames(1);
  // "failed" belongs to the refused rewarded video and "finished" to the one that was showing. The
  // refused interstitial adds nothing, having no handler here.
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "finished"}));
}

TEST_F(AdOverlay, TheAdvertStaysUpAcrossASceneLoad) {
  auto ad = loaded_rewarded_video();
  ad->show();
  // Replaces the scene directly, between frames, because the advert holds back the frames in which
  // a load would normally run.
  engine.begin_scene_replacement("GamePlay1", 1, "");
  engine.finish_scene_replacement();
  GameObject* overlay = engine.find_path("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->active_in_hierarchy());
  EXPECT_TRUE(sim.advert_showing());
  // Five seconds is the advert's full length, so it ends by itself and gives the reward before the
  // close.
  seconds(5);
  EXPECT_FALSE(overlay->active_in_hierarchy());
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(AdOverlay, ThePlayersPressOnCloseEndsTheAdvertAndNeverReachesTheGame) {
  auto ad = loaded_rewarded_video();
  ad->show();
  GameObject* button = engine.find_path("AdOverlay/EndButton");
  ASSERT_NE(button, nullptr);
  const Vec2 point = button->get_component<RectTransform>()->screen_center();
  Input& input = input_of(engine);

  input.mouse_down(point + Vec2(0, 2000));  // off every button: nothing happens
  frames(1);
  input.mouse_up(point + Vec2(0, 2000));
  frames(1);
  EXPECT_TRUE(sim.advert_showing());

  // The button acts on release, as the two separate frames for press and release show.
  input.mouse_down(point);
  frames(1);
  EXPECT_TRUE(sim.advert_showing()) << "a press alone does not close it";
  input.mouse_up(point);
  frames(1);
  EXPECT_FALSE(sim.advert_showing());
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  // The frame the advert ends in also runs the game's step, so the release has to be taken out of
  // the input first, or a game button under the same point could react to it.
  EXPECT_FALSE(input.pointer_went_down());
  EXPECT_FALSE(input.pointer_went_up());
  EXPECT_TRUE(input.pointer_events().empty());
}

TEST_F(AdOverlay, ThePressOnFinishPlaysTheAdvertToItsEnd) {
  ready_video_placements();
  video.show("rewardedVideo", recording_result());
  GameObject* button = engine.find_path("AdOverlay/FinishButton");
  ASSERT_NE(button, nullptr);
  const Vec2 point = button->get_component<RectTransform>()->screen_center();
  Input& input = input_of(engine);
  input.mouse_down(point);
  // Press and release fall within one frame here, and the button must still take them as a full
  // click.
  input.mouse_up(point);
  frames(1);
  EXPECT_EQ(heard, std::vector<std::string>{"finished"});
}

}  // namespace
}  // namespace gallows::ads_test
