/*
 * Checks that a goal object is switched on once the listed guards are dead or removed, and only
 * once. goal() creates the hidden object and the component that watches the list, and kill()
 * brings a guard down through his kill script and waits for the death to register.
 */
#include "stealth/guards_down.h"

#include "stealth/stealth_fixture.h"

namespace gallows::testing {
namespace {

class GuardsDownTest : public StealthTest {
 protected:
  GuardsDown* goal(std::initializer_list<GameObject*> guards) {
    cleared = engine.create_object("Cleared");
    // Starts hidden, so finding it active later means that GuardsDown switched it on.
    cleared->set_active(false);
    auto* g = engine.create_object("Goal")->add_component<GuardsDown>();
    for (GameObject* guard : guards) g->Guards.push_back(guard);
    g->Cleared = cleared;
    frames(1);
    return g;
  }
  void kill(const Guard& g) {
    g.kill->_Randomkill = true;  // the cutscene kill: the guard dies at once
    frames(3);
    ASSERT_TRUE(g.kill->Death);
  }

  GameObject* cleared = nullptr;
};

TEST_F(GuardsDownTest, TheGoalComesOnOnlyOnceEveryGuardIsDownOrGone) {
  place_player({0, 0, -30});
  Guard west = guard("West", {-10, 0, 10});
  Guard east = guard("East", {10, 0, 10});
  goal({west.root, east.root});
  kill(west);
  frames(2);
  EXPECT_FALSE(cleared->active_self()) << "one guard still stands";
  // Once the root is removed, the list entry refers to a guard that no longer exists. It must
  // still count as down without completing the goal while East stands.
  run_seconds(12);  // the dead guard's root is removed meanwhile
  ASSERT_EQ(engine.find("West"), nullptr);
  EXPECT_FALSE(cleared->active_self());
  kill(east);
  frames(1);
  EXPECT_TRUE(cleared->active_self());
  cleared->set_active(false);
  frames(2);
  EXPECT_FALSE(cleared->active_self()) << "it comes on once, and is not forced back";
}

TEST_F(GuardsDownTest, AnEntryThatIsNoGuardIsNotWaitedFor) {
  place_player({0, 0, -30});
  Guard east = guard("East", {10, 0, 10});
  // The crate carries no guard components, so the goal must hang on East alone.
  goal({engine.create_object("Crate"), east.root});
  EXPECT_FALSE(cleared->active_self());
  kill(east);
  frames(1);
  EXPECT_TRUE(cleared->active_self());
}

}  // namespace
}  // namespace gallows::testing
