/*
 * Checks invocations that name an action as text and run it later, once or repeatedly, on the
 * engine's game time. The ticker notes the frame index of each run, so a test can turn delays into
 * frames of 1/60 s and compare. An invocation finds its action through the type's registration,
 * which is why the component is registered here.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/data/type_builder.h"

namespace gallows::testing {

// A registered component whose actions can be invoked by name.
class CoreTicker : public Component {
 public:
  // Static, so it can still be read after the ticker has been destroyed.
  static inline int all_ticks = 0;
  std::vector<uint64_t> ticks;
  void Tick() {
    ++all_ticks;
    ticks.push_back(engine().frame_index());
  }
  // Exists to be refused, because an invocation has no argument to give it.
  void Add(int) {}
};

GALLOWS_REGISTER(CoreTicker) {
  type.action("Tick", &CoreTicker::Tick).action("Add", &CoreTicker::Add);
}

namespace {

class InvocationTest : public EngineTest {
 protected:
  CoreTicker* ticker = engine.create_object("Ticker")->add_component<CoreTicker>();
};

TEST_F(InvocationTest, RepeatsAfterAFirstDelayInGameTime) {
  ticker->invoke_repeating("Tick", 0.5f, 0.25f);  // at 30, 45, 60, ... frames of 1/60 s
  frames(60);
  EXPECT_EQ(ticker->ticks, std::vector<uint64_t>({30, 45, 60}));
  EXPECT_TRUE(ticker->is_invoking("Tick"));
  ticker->cancel_invoke("Tick");
  frames(60);
  EXPECT_EQ(ticker->ticks.size(), 3u);
  EXPECT_FALSE(ticker->is_invoking("Tick"));
}

TEST_F(InvocationTest, AOnceOffInvocationWaitsWhileTheGameIsStopped) {
  ticker->invoke("Tick", 0.1f);
  engine.set_time_scale(0);
  frames(100);
  EXPECT_TRUE(ticker->ticks.empty());
  engine.set_time_scale(1);
  // Six frames are the whole 0.1 s delay; the 100 frames at time scale 0 took nothing off it.
  frames(6);
  EXPECT_EQ(ticker->ticks.size(), 1u);
  frames(60);
  EXPECT_EQ(ticker->ticks.size(), 1u);
}

TEST_F(InvocationTest, StartingANameThatRunsAddsASecondSchedule) {
  ticker->invoke_repeating("Tick", 0, 1.0f);
  ticker->invoke_repeating("Tick", 0, 1.0f);
  frames(1);
  EXPECT_EQ(ticker->ticks.size(), 2u);
  // Without a name it ends both schedules.
  ticker->cancel_invoke();
  frames(120);
  EXPECT_EQ(ticker->ticks.size(), 2u);
}

TEST_F(InvocationTest, UnknownNamesAndActionsWithArgumentsWarnAndDoNothing) {
  ticker->invoke("Tock", 0);
  ticker->invoke_repeating("Add", 0, 1);
  frames(2);
  EXPECT_EQ(logged(LogLevel::kWarning, "has no action named 'Tock'"), 1);
  EXPECT_EQ(logged(LogLevel::kWarning, "Add takes arguments"), 1);
  EXPECT_FALSE(ticker->is_invoking("Tock"));
}

TEST_F(InvocationTest, KeepRunningWhileDisabledAndEndWithTheirComponent) {
  ticker->invoke_repeating("Tick", 0, 0.1f);
  ticker->set_enabled(false);  // a disabled component keeps its invocations
  // Seven frames are about 0.117 s: enough for the runs at 0 and 0.1 s, too short for one at 0.2
  // s.
  frames(7);
  EXPECT_EQ(ticker->ticks.size(), 2u);
  engine.destroy(&ticker->game_object());
  const int before = CoreTicker::all_ticks;
  frames(30);
  EXPECT_EQ(CoreTicker::all_ticks, before);
}

}  // namespace
}  // namespace gallows::testing
