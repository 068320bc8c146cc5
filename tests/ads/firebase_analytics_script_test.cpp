/*
 * Checks the event names a sender builds, and that one sender remains across scene loads. Events
 * are read from the fixture's recorder, and the static `instance` tells which sender is in charge.
 * Taking the recent events empties them, so each check sees only new ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/firebase_analytics_script.h"
#include "ads/sender_test_support.h"
#include "platform/data/action_binding.h"

namespace gallows::analytics_test {
namespace {

class FirebaseSender : public SceneTest {
 protected:
  FirebaseAnalyticsScript* add_sender() {
    return engine().create_object("Firebase")->add_component<FirebaseAnalyticsScript>();
  }
};

struct NameCase {
  const char* action;
  const char* label;
  int number;
  const char* status;
  const char* expected;
};

// Main-level names take one blank before the number, sub-level names two; numbers are
// plain decimals.
const NameCase kNames[] = {
    {"MainShowAnalytic", "MainLevel", 0, "Start", "MainLevel 0 Start"},
    {"MainShowAnalytic", "MainLevel", 10, "Completed", "MainLevel 10 Completed"},
    {"MainShowAnalytic", "MainLevel", 7, "Failed", "MainLevel 7 Failed"},
    {"ShowAnalytic", "SubLevel", 1, "Start", "SubLevel  1 Start"},
    {"ShowAnalytic", "SubLevel", 30, "Completed", "SubLevel  30 Completed"},
    {"ShowAnalytic", "SubLevel", 9, "Failed", "SubLevel  9 Failed"},
};

TEST_F(FirebaseSender, EventNamesAsBoundFromTheScene) {
  GameObject& object = add_sender()->game_object();
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.expected);
    ASSERT_TRUE(
        call_action(object, "FirebaseAnalyticsScript", c.action, {c.label, c.number, c.status}));
    const auto events = recorder().take_recent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["service"], "event_analytics");
    EXPECT_EQ(events[0]["name"], c.expected);
    // The number and status travel in the name alone; the event carries no data.
    EXPECT_EQ(events[0]["data"], Value::object());
  }
}

TEST_F(FirebaseSender, TheFirstSenderSurvivesAndALaterOneRemovesItself) {
  FirebaseAnalyticsScript* first = nullptr;
  open_scene("MainMenu", 0, [&] { first = add_sender(); });
  ASSERT_EQ(FirebaseAnalyticsScript::instance.get(), first);

  open_scene("GamePlay1", 1, [] {});
  ASSERT_EQ(FirebaseAnalyticsScript::instance.get(), first) << "lost on a scene load";

  // A Ref, not a raw pointer: the object is destroyed within open_scene, and alive() can still be
  // asked afterwards.
  Ref<GameObject> second;
  open_scene("MainMenu", 0, [&] { second = &add_sender()->game_object(); });
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(FirebaseAnalyticsScript::instance.get(), first);
  EXPECT_EQ(count_components<FirebaseAnalyticsScript>(), 1);

  // The survivor must still send, not merely exist.
  FirebaseAnalyticsScript::instance->MainShowAnalytic("MainLevel", 2, "Start");
  EXPECT_EQ(recent_names(), (std::vector<std::string>{"MainLevel 2 Start"}));
}

TEST_F(FirebaseSender, ASenderCreatedAsTheFirstIsDestroyedTakesOver) {
  FirebaseAnalyticsScript* first = add_sender();
  engine().destroy(&first->game_object());  // gone at the end of the frame

  // The first sender still exists at this point, so the new one has to tell a sender on its way
  // out from one that stays; otherwise it would remove itself and none would be left after the
  // frame.
  FirebaseAnalyticsScript* next = add_sender();
  EXPECT_EQ(FirebaseAnalyticsScript::instance.get(), next);
  engine().frame(1.0f / 60.0f);
  // Checked again because the first sender's removal in that frame must not clear an instance that
  // is no longer its own.
  ASSERT_EQ(FirebaseAnalyticsScript::instance.get(), next);
  EXPECT_EQ(count_components<FirebaseAnalyticsScript>(), 1);
}

}  // namespace
}  // namespace gallows::analytics_test
