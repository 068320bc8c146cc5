#include <gtest/gtest.h>

#include "flow/guimanager.h"
#include "level/gameplay_fixture.h"
#include "platform/ui/text.h"

namespace gallows::testing {
namespace {

constexpr const char* kHint = "The fence door needs its key";

// Day 3's cell block A in the shipped "GamePlay1": the hint that the fence door needs its
// key goes from the screen when the key is taken; any other hint on screen then stays.
class KeyHintTest : public GameplayContentTest {
 protected:
  void SetUp() override {
    open_gameplay(3, 7);
    run_seconds(0.6);
  }
  bool hint_shown() { return gui().MajorHint->active_self(); }
  void pass_the_hint() {
    stand_in(std::string("Level/Day3/Mission7/") + kHint);
    stand_at({0, 0, 30});
    ASSERT_TRUE(hint_shown());
    ASSERT_EQ(gui().MajorText->text, kHint);
  }
  void take_the_key() { stand_in("Level/Day3/Mission7/Key"); }
};

TEST_F(KeyHintTest, TakingTheKeyTakesItsHintOffTheScreen) {
  pass_the_hint();
  take_the_key();
  EXPECT_FALSE(hint_shown());
  EXPECT_TRUE(find("Level/Day3/Mission7/1").active_self()) << "the fence door's lock is up";
}

TEST_F(KeyHintTest, AnotherHintOnScreenStaysWhenTheKeyIsTaken) {
  pass_the_hint();
  gui().GiveMajorhints("Crouch behind the crates");
  take_the_key();
  EXPECT_TRUE(hint_shown());
}

}  // namespace
}  // namespace gallows::testing
