/*
 * Checks that Health can be found and driven by its registered names, as scene data does, and that
 * killing and resetting move currentHealth between 0 and maxHealth.
 */
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/data/action_binding.h"
#include "platform/data/registry.h"
#include "platform/packages/character/health.h"

namespace gallows::testing {
namespace {

class HealthTest : public EngineTest {
 protected:
  Health& make(float current, float max) {
    auto* h = engine.create_object("Player")->add_component<Health>();
    h->currentHealth = current;
    h->maxHealth = max;
    return *h;
  }
};

TEST_F(HealthTest, SceneFilesAndScenariosReachItByItsNames) {
  const TypeInfo* type = Registry::instance().find("Health");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->field("currentHealth"), nullptr);
  EXPECT_NE(type->field("maxHealth"), nullptr);

  // Starts at 120 of 300, so neither the 0 after the kill nor the 300 after the reset can be a
  // leftover value.
  Health& h = make(120, 300);
  EXPECT_TRUE(call_action(h.game_object(), "Health", "InstantKill", {}));
  EXPECT_EQ(h.currentHealth, 0);
  EXPECT_TRUE(h.is_dead());
  EXPECT_TRUE(call_action(h.game_object(), "Health", "ResetHealth", {}));
  EXPECT_EQ(h.currentHealth, 300);
  EXPECT_FALSE(h.is_dead());
}

TEST_F(HealthTest, ResetFillsToTheConfiguredMaximum) {
  Health& h = make(10, 450);
  h.ResetHealth();
  EXPECT_EQ(h.currentHealth, 450);
  h.InstantKill();
  // A second kill must leave the value at 0 and not push it lower.
  h.InstantKill();
  EXPECT_EQ(h.currentHealth, 0);
}

}  // namespace
}  // namespace gallows::testing
