/*
 * Checks what the game asks of the device through Application: opening web addresses, vibrating,
 * connectivity, sleep, memory collection and quitting. Each request leaves a trace in public
 * counters, flags or the list of opened addresses, and some also in the captured log, so the tests
 * make a call and read those back.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

class ApplicationTest : public MediaTest {
 protected:
  Application& app = engine.app();
};

TEST_F(ApplicationTest, OnlyWellFormedHttpAndHttpsAddressesAreOpened) {
  // The accepted rows vary the case of the scheme and add a user, a port or a bracketed host. The
  // refused ones have another scheme, lack the two slashes, have no host once user, port or
  // brackets are set aside, or contain a space or control character.
  struct Case {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://play.example.com/store/apps/details?id=com.example.gallows", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Privacy", true},
      {"hTtP://user@example.com:8080/a#b", true},
      {"https://[::1]/", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.example", false},
      {"mailto:someone@example.com", false},
      {"https:example.com", false},
      {"https://", false},
      {"https:///path-only", false},
      {"https://user@/", false},
      {"https://:80/", false},
      {"https://[]/", false},
      {"https://exa mple.com", false},
      {" https://example.com", false},
      {"https://example.com/\n", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\t", false},
      {"httpsx://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Without clearing, warnings from earlier rows would add up and the count below would not be
    // about this address.
    log::clear_capture();
    const size_t before = app.opened_addresses.size();
    EXPECT_EQ(app.open_url(c.address), c.opened) << c.address;
    EXPECT_EQ(app.opened_addresses.size(), before + (c.opened ? 1 : 0)) << c.address;
    EXPECT_EQ(logged(LogLevel::kWarning, "refused to open"), c.opened ? 0 : 1) << c.address;
  }
  EXPECT_EQ(app.opened_addresses.front(),
            "https://play.example.com/store/apps/details?id=com.example.gallows");
}

TEST_F(ApplicationTest, ARefusedAddressIsLoggedWithItsControlCharactersEscaped) {
  // Logged as it stands, the newline would make the rest of the address look like a log line of
  // its own.
  app.open_url("javascript:x\nFAKE LOG LINE");
  const auto& lines = log::capture();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text.find('\n'), std::string::npos);
  // The log holds the four characters \x0a in place of the newline, followed directly by the text
  // after it.
  EXPECT_NE(lines.back().text.find("\\x0aFAKE"), std::string::npos);
}

TEST_F(ApplicationTest, DeviceRequestsAreRecorded) {
  EXPECT_EQ(app.internet_reachability(), Reachability::kReachable);
  app.set_online(false);
  EXPECT_EQ(app.internet_reachability(), Reachability::kNotReachable);
  EXPECT_FALSE(app.online);

  app.vibrate();
  app.vibrate();
  EXPECT_EQ(app.vibrations, 2);
  EXPECT_EQ(logged(LogLevel::kInfo, "vibrates"), 2);

  app.collect_memory();
  EXPECT_EQ(app.memory_collections, 1);
  app.set_never_sleep(true);
  EXPECT_TRUE(app.never_sleep);
  EXPECT_FALSE(app.quit_requested);
  app.quit();
  EXPECT_TRUE(app.quit_requested);
}

TEST_F(ApplicationTest, AVibrationGoesToTheDevicesMotorAndIsOnlyLoggedWithoutOne) {
  int buzzes = 0;
  bool motor_works = true;
  // The callback's result says whether the motor ran. It captures motor_works by reference, so
  // flipping that variable later is enough to make the motor refuse.
  app.vibrator = [&] {
    ++buzzes;
    return motor_works;
  };
  app.vibrate();
  EXPECT_EQ(buzzes, 1);
  EXPECT_EQ(logged(LogLevel::kInfo, "vibrates"), 0) << "the motor buzzed: nothing to log";
  motor_works = false;  // a motor that refuses is as good as none
  app.vibrate();
  EXPECT_EQ(logged(LogLevel::kInfo, "vibrates"), 1);
  app.vibrator = nullptr;
  app.vibrate();
  EXPECT_EQ(app.vibrations, 3) << "every vibration the game asked for is counted";
  // Three vibrations were asked for; the refused one and the one without a motor are logged, the
  // one that buzzed is not.
  EXPECT_EQ(logged(LogLevel::kInfo, "vibrates"), 2);
}

}  // namespace
}  // namespace gallows::testing
