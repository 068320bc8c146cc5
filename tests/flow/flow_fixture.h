#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_calls.h"
#include "ads/firebase_analytics_script.h"
#include "audio/sound_manager.h"
#include "core/engine_fixture.h"
#include "flow/guimanager.h"
#include "platform/packages/analytics/analytics_recorder.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gallows::testing {

// Records what the screens ask of the ad manager, in order.
class RecordingAds : public Component, public game::ads::AdService {
 public:
  std::vector<std::string> calls;
  void ShowInterstitialAd(InterstitialAdnetwork network) override {
    calls.push_back("interstitial " +
                    EnumNames<InterstitialAdnetwork>::names[static_cast<int>(network)]);
  }
  void ChangeBannerPosition(BannerPosition position) override {
    calls.push_back("banner " + EnumNames<BannerPosition>::names[static_cast<int>(position)]);
  }
  void HideBanner() override { calls.push_back("hide banner"); }
};

// Builds the menu and level scenes in code, with every panel, button and mark the flow
// manager uses, the way the scene files lay them out.
class FlowTest : public EngineTest {
 protected:
  static constexpr int kMenuPanels = 13;
  static constexpr int kLevelPanels = 19;
  static constexpr float kFrame = 1.0f / 60.0f;

  FlowTest();
  ~FlowTest() override {
    game::ads::set_service(nullptr);
    Guimanager::instance = nullptr;
    FirebaseAnalyticsScript::instance = nullptr;
  }

  // The scene loads that the flow starts go to small stand-in scene files.
  void use_stand_in_build_list();

  Guimanager& build_menu();
  // A level scene; `index` 1 is the gameplay scene, 2 the tutorial.
  Guimanager& build_level(int index = 1, const std::string& name = "GamePlay1");

  RecordingAds& add_ads();
  void add_analytics_sender();
  // Names of the analytics events sent since the last call.
  std::vector<std::string> analytics_events();

  // Which panels of the manager's list are active.
  std::vector<int> shown_panels() const;
  bool active(const Ref<GameObject>& object) const { return object->active_self(); }
  void run_seconds(double seconds, float dt = kFrame);
  int panel_logs(int index) const;

  Guimanager* gui = nullptr;
  GameObject* player = nullptr;
  Health* player_health = nullptr;
  Camera* main_camera = nullptr;
  SoundManager* sound = nullptr;

 private:
  GameObject* object(const std::string& name, GameObject* parent, bool active = true);
  Text* text(const std::string& name, GameObject* parent);
  Button* button(const std::string& name, GameObject* parent);
  Image* image(const std::string& name, GameObject* parent);
  void build_panels(GameObject* canvas, int count);
  void build_mission_marks(GameObject* canvas);
  void add_common(GameObject* canvas);
  AudioSource* source(const std::string& name, GameObject* parent);
};

}  // namespace gallows::testing
