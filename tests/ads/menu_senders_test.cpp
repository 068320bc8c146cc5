#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/firebase_analytics_script.h"
#include "ads/sender_test_support.h"
#include "ads/unity_analytics_events.h"

namespace gallows::analytics_test {
namespace {

// The menu as the game builds it: both senders side by side at the root, more objects
// after them. Each sender moves its root out of the scene while the scene is being
// activated; that must not cost its neighbours their start.
class MenuSenders : public SceneTest {
 protected:
  void open_menu() {
    open_scene("MainMenu", 0, [this] {
      engine().create_object("FirebaseAnalytics")->add_component<FirebaseAnalyticsScript>();
      engine().create_object("UnityAnalytics")->add_component<UnityAnalyticsEvents>();
      engine().create_object("Canvas");
    });
  }
};

TEST_F(MenuSenders, BothSendersStartFromOneMenuAndStayAlone) {
  open_menu();
  ASSERT_TRUE(FirebaseAnalyticsScript::instance.alive());
  ASSERT_TRUE(UnityAnalyticsEvents::instance.alive());
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"game_start"}));

  open_scene("GamePlay1", 1, [] {});
  FirebaseAnalyticsScript::instance->MainShowAnalytic("MainLevel", 1, "Completed");
  open_menu();

  EXPECT_EQ(recent_names(), (std::vector<std::string>{"MainLevel 1 Completed"}));
  EXPECT_EQ(count_components<FirebaseAnalyticsScript>(), 1);
  EXPECT_EQ(count_components<UnityAnalyticsEvents>(), 1);
}

}  // namespace
}  // namespace gallows::analytics_test
