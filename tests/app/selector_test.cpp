// Selectors against scenes built in code, so each case sets up exactly the ambiguity it
// resolves.
#include <gtest/gtest.h>

#include "app/automation/selector.h"
#include "app/demo/demo_beacon.h"
#include "app/demo/demo_countdown.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

class SelectorTest : public RunnerTest {
 protected:
  // The base version silences the console and is hidden by this override, so it is called
  // explicitly, and before the engine exists.
  void SetUp() override {
    RunnerTest::SetUp();
    engine_ = std::make_unique<Engine>();
  }
  // A null parent puts the object at the scene root, where a bare name or the first part of a path
  // is looked up.
  GameObject* object(const std::string& name, GameObject* parent = nullptr) {
    return engine_->create_object(name, parent ? &parent->transform() : nullptr);
  }
  static DemoBeacon* beacon(GameObject* o) {
    auto* b = o->add_component<DemoBeacon>();
    b->pulseOnStart = false;
    return b;
  }
  SelectorTarget resolve(const std::string& selector) {
    return resolve_selector(*engine_, selector);
  }
  // Gives "" when the selector resolves. Only a ScenarioError is turned into text; another
  // exception escapes and fails the test.
  std::string failure(const std::string& selector) {
    try {
      resolve(selector);
    } catch (const ScenarioError& e) {
      return e.what();
    }
    return "";
  }
  std::unique_ptr<Engine> engine_;
};

// The beacons stand in the order Spare, Dim, Lamp, Later. Spare's object is inactive and Dim's
// component is disabled, so the first two exist without running.
TEST_F(SelectorTest, TypeNamePrefersARunningComponentInHierarchyOrder) {
  GameObject* spare = object("Spare");
  DemoBeacon* idle = beacon(spare);
  spare->set_active(false);
  GameObject* stage = object("Stage");
  DemoBeacon* disabled = beacon(object("Dim", stage));
  disabled->set_enabled(false);
  DemoBeacon* running = beacon(object("Lamp", stage));
  DemoBeacon* later = beacon(object("Later"));

  // Lamp wins twice over: the two beacons before it are not running, and Later, which is running,
  // comes after it.
  EXPECT_EQ(resolve("DemoBeacon").component, running);
  running->set_enabled(false);
  later->set_enabled(false);
  DemoBeacon* last = beacon(object("Last"));
  EXPECT_EQ(resolve("DemoBeacon").component, last)
      << "the next running one, however late in the order";
  last->set_enabled(false);
  // Idle sits on an inactive object, yet it is first in the order, and with nothing running the
  // order alone decides.
  EXPECT_EQ(resolve("DemoBeacon").component, idle) << "with none running, the first that exists";
}

TEST_F(SelectorTest, EachFormNamesItsTarget) {
  GameObject* stage = object("Stage");
  GameObject* lamp = object("Lamp", stage);
  DemoBeacon* lamp_beacon = beacon(lamp);
  GameObject* hidden = object("Hidden", stage);
  hidden->set_tag("Finish");
  auto* countdown = hidden->add_component<DemoCountdown>();
  // Hidden shares the tag "Finish" with Shown and was created first, so the tag lookup has to pass
  // over it to reach Shown.
  hidden->set_active(false);
  GameObject* shown = object("Shown");
  shown->set_tag("Finish");

  struct Case {
    const char* selector;
    GameObject* object;
    Component* component;
  };
  // A null component means the selector names just an object. "Stage/Lamp:Component" asks for the
  // base type, which every component matches, and gets the transform ahead of the beacon.
  const Case cases[] = {
      {"Stage", stage, nullptr},
      {"Stage/Lamp", lamp, nullptr},
      {"/Stage/Lamp", lamp, nullptr},
      {"Stage/Lamp:DemoBeacon", lamp, lamp_beacon},
      {"Stage/Lamp:Component", lamp, &lamp->transform()},
      {"Stage/Hidden:DemoCountdown", hidden, countdown},  // inactive objects are reachable by path
      {"tag:Finish", shown, nullptr},                     // only objects active in the hierarchy
      {"DemoBeacon", lamp, lamp_beacon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    const SelectorTarget target = resolve(c.selector);
    EXPECT_EQ(target.object, c.object);
    EXPECT_EQ(target.component, c.component);
    EXPECT_EQ(target.holder, nullptr);
  }
  // A static holder is the opposite case to the table above: the holder is set and there is no
  // object.
  const SelectorTarget holder = resolve("DemoStats");
  EXPECT_NE(holder.holder, nullptr);
  EXPECT_EQ(holder.object, nullptr);
}

TEST_F(SelectorTest, BareWordTriesTypeThenHolderThenRootObject) {
  // These root objects carry no component of their own; they are decoys whose names collide with a
  // type, a holder and a type that has no instance.
  GameObject* named_like_type = object("DemoBeacon");
  GameObject* named_like_holder = object("DemoStats");
  GameObject* named_like_idle_type = object("DemoCountdown");
  DemoBeacon* lamp = beacon(object("Lamp"));

  // The root object called DemoBeacon is passed over for the component on Lamp, so a type with a
  // live instance beats an object's name.
  EXPECT_EQ(resolve("DemoBeacon").component, lamp);
  EXPECT_NE(resolve("DemoStats").holder, nullptr);
  EXPECT_EQ(resolve("DemoStats").object, nullptr);
  // No DemoCountdown exists: the word falls through to the root object of that name.
  EXPECT_EQ(resolve("DemoCountdown").object, named_like_idle_type);
  EXPECT_EQ(resolve("DemoCountdown").component, nullptr);
  (void)named_like_type;
  (void)named_like_holder;
}

TEST_F(SelectorTest, SelectorsMatchingNothingSayWhy) {
  GameObject* stage = object("Stage");
  object("Lamp", stage);
  GameObject* dying = object("Dying");
  beacon(dying);
  // No frame runs after this call, so the lookup must already ignore a beacon whose object is
  // marked for destruction.
  engine_->destroy(dying);

  struct Case {
    const char* selector;
    const char* reason;
  };
  const Case cases[] = {
      {"", "the selector is empty"},
      {"Nowhere", "not a registered type, a static holder or a root object"},
      {"Lamp", "not a registered type"},  // not a root: names start at the scene root
      {"Stage/Nowhere", "there is no object at 'Stage/Nowhere'"},
      {"Stage/Lamp:DemoBeacon", "'Stage/Lamp' has no DemoBeacon"},
      {"Stage/Lamp:NoSuchType", "there is no registered type 'NoSuchType'"},
      {"Stage:", "expected path/to/object:TypeName"},
      {"tag:Player", "no object active in the hierarchy is tagged 'Player'"},
      {"DemoBeacon", "no component of that type exists"},  // the only one is being destroyed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    // A selector that resolves gives "", which contains none of the reasons, so a wrongly accepted
    // one fails here too.
    EXPECT_NE(failure(c.selector).find(c.reason), std::string::npos) << failure(c.selector);
  }
}

}  // namespace
}  // namespace gallows::app_test
