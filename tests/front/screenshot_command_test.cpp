// The screenshot command end to end: options, scenario, PNG file.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "app/front/front_options.h"
#include "app/front/offscreen/screenshot.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

namespace fs = std::filesystem;

// Runs the screenshot command in-process on small scenario files and checks its return status, the
// PNG it writes and how it parses sizes. The fixture gives each test its own folder and fills in
// the options; a test writes a scenario with write, points options_ at it and calls
// run_screenshot. The size parser is tested without the fixture, as it needs no files.
class ScreenshotCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and emptied first, so a frame.png left by an
    // earlier run cannot satisfy a check.
    dir_ = fs::path(GALLOWS_BINARY_DIR) / "front-screenshots" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    options_.assets_dir = GALLOWS_SOURCE_DIR "/assets";
    options_.screenshot = dir_ / "frame.png";
  }
  fs::path write(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }

  fs::path dir_;
  FrontOptions options_;
};

TEST_F(ScreenshotCommand, WritesTheFrameAfterTheScenarioAtTheRequestedSize) {
  // The raw string is cut in two so that the fixtures macro can be joined in between; the JSON
  // quotes round the path open in one piece and close in the other.
  options_.scenario = write("open.json", R"({"steps": [{"open": ")" GALLOWS_TEST_FIXTURES
                                         R"(/front/ui_fixture.json"}, {"frames": 2}]})");
  options_.size = ScreenSize{320, 180};
  bool prepared = false;
  options_.prepare = [&](Engine&) { prepared = true; };
  ASSERT_EQ(run_screenshot(options_), 0);
  EXPECT_TRUE(prepared) << "device settings reach the engine";
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels gives four bytes per pixel whatever the PNG holds, which the offset
  // below relies on: row 45, column 53 starts at byte 57812.
  unsigned char* pixels =
      stbi_load(options_.screenshot.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "not a PNG";
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 180);
  // The fixture's red panel, top-left quarter.
  const unsigned char* panel = pixels + (static_cast<size_t>(height / 4) * width + width / 6) * 4;
  EXPECT_GT(panel[0], 180);
  EXPECT_LT(panel[1], 60);
  stbi_image_free(pixels);
}

TEST_F(ScreenshotCommand, FaultsAreReportedWithTheirOwnStatus) {
  // The first step is valid, so the fault lies in the second; status 2 must come without an image
  // file.
  options_.scenario = write("bad.json", R"({"steps": [{"frames": 1}, {"no_such_step": 3}]})");
  EXPECT_EQ(run_screenshot(options_), 2) << "a faulty scenario";
  EXPECT_FALSE(fs::exists(options_.screenshot));

  options_.scenario = write("ok.json", R"({"steps": [{"frames": 1}]})");
  // The scenario is now sound and only the target folder is missing, which separates status 1 from
  // status 2.
  options_.screenshot = dir_ / "no-such-folder" / "frame.png";
  EXPECT_EQ(run_screenshot(options_), 1) << "a file that cannot be written";
}

TEST(ScreenSizeOption, TakesWidthByHeightInASaneRange) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> size;
  };
  // Both 16 and 8192 are accepted as sides and a capital X separates as well; nullopt marks texts
  // that must be refused.
  const Case cases[] = {{"1280x720", std::pair{1280, 720}},
                        {"640X360", std::pair{640, 360}},
                        {"16x8192", std::pair{16, 8192}},
                        {"1280", std::nullopt},
                        {"x720", std::nullopt},
                        {"1280x", std::nullopt},
                        {"-1280x720", std::nullopt},
                        {"1280x720x3", std::nullopt},
                        {"0x0", std::nullopt},
                        {"99999x720", std::nullopt},
                        {"12 80x720", std::nullopt}};
  for (const Case& c : cases) {
    const auto parsed = parse_screen_size(c.text);
    ASSERT_EQ(parsed.has_value(), c.size.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->width, c.size->first) << c.text;
      EXPECT_EQ(parsed->height, c.size->second) << c.text;
    }
  }
}

}  // namespace
}  // namespace gallows::front
