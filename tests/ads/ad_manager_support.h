#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_reward_standins.h"
#include "ads/ads_calls.h"
#include "ads/ads_ids.h"
#include "ads/ads_manager.h"
#include "ads/ads_manager1.h"
#include "ads/ads_manager_consumers.h"
#include "packages/ads/ad_test_support.h"

namespace gallows::ads_test {

// The ad components over a fresh engine: their statics cleared, the reward hand-over
// pointed at the stand-in screens, and scenes built the way a scene load builds them.
class AdComponentTest : public AdTest {
 protected:
  AdComponentTest() : saved_consumers_(game::ads::reward_consumers()) {
    clear_statics();
    game::ads::reward_consumers() = {
        {"SkipPanel", "AdTestLevelManager", "OnSkipAfterRewardVideo"},
        {"Skipvideo", "AdTestMenuTimeline", "SetMainTimeline"},
    };
  }
  ~AdComponentTest() override {
    clear_statics();
    game::ads::reward_consumers() = saved_consumers_;
  }

  static void clear_statics() {
    AdsManager::Instance = nullptr;
    AdsManager::isNetConnected = false;
    AdsManager::bannerisloaded = false;
    AdsIds::Instance = nullptr;
    AdsManager1::Instance = nullptr;
    AdTestLevelManager::skips = 0;
    AdTestMenuTimeline::timelines = 0;
    game::ads::set_service(nullptr);
  }

  // Both networks configured, the banner at the top.
  static void configure(AdsManager& m) {
    m.admobAppId = "app-1";
    m.admobBannerId = "banner-1";
    m.admobInterstitialId = "inter-1";
    m.admobRewardedVideoId = "rewarded-1";
    m.UnityAdId = "game-1";
    m.selectedBannerType = BannerType::SmartBanner;
    m.selectedBannerPosition = BannerPosition::Top;
  }

  void open_scene(const std::string& name, int index, const std::function<void()>& build) {
    engine.begin_scene_replacement(name, index, "");
    engine.suspend_activation();
    build();
    engine.resume_activation();
    engine.finish_scene_replacement();
  }

  // The menu with its ad manager (configured by `setup`) and whatever else `more` adds.
  AdsManager* open_menu(const std::function<void(AdsManager&)>& setup = configure,
                        const std::function<void()>& more = {}) {
    AdsManager* made = nullptr;
    open_scene("MainMenu", 0, [&] {
      made = engine.create_object("AdsManager")->add_component<AdsManager>();
      setup(*made);
      if (more) more();
    });
    return made;
  }

  // A level scene, with the level manager's stand-in when asked for.
  void open_level(bool with_level_manager) {
    open_scene("GamePlay1", 1, [&] {
      if (with_level_manager)
        engine.create_object("LevelManager")->add_component<AdTestLevelManager>();
    });
  }

  template <class T>
  int count_components() {
    int n = 0;
    engine.for_each_object([&](GameObject& o) {
      for (const auto& c : o.components())
        if (dynamic_cast<T*>(c.get()) && !c->being_destroyed()) ++n;
    });
    return n;
  }

  std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) out.push_back(line);
    return out;
  }

 private:
  std::vector<game::ads::RewardConsumer> saved_consumers_;
};

}  // namespace gallows::ads_test
