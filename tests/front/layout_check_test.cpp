// The screen layout of every scene at the three phone shapes: no two visible controls or
// texts overlap, nothing leaves the screen, no control lies under the advert banner.
#include "app/layout_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/front/render/font.h"

namespace gallows {
namespace {

const std::filesystem::path kAssets = GALLOWS_SOURCE_DIR "/assets";

TEST(LayoutCheck, EveryScreenOfEverySceneFitsTheThreeShapes) {
  const auto problems = check_layout(kAssets, front::default_font_file(kAssets));
  std::ostringstream report;
  EXPECT_TRUE(report_layout(problems, report)) << report.str();
}

// A scratch set of assets with one scene, to show the check finds what it must.
class LayoutCheckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("gallows-layout-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes" / "build.json") << R"({"scenes": ["Check.json"]})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<LayoutProblem> check(const std::string& children, int build_index = 0) {
    std::ofstream(dir_ / "scenes" / "Check.json")
        << R"({"name": "Check", "buildIndex": )" << build_index
        << R"(, "objects": [{"name": "Canvas", "components": [
          {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
           "matchWidthOrHeight": 0.5}}], "children": [)"
        << children << "]}]}";
    return check_layout(dir_, front::default_font_file(kAssets));
  }
  static std::string button(const std::string& name, int x, int y, int w = 300, int h = 90,
                            bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5],
           "anchorMax": [0.5, 0.5], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" +
           std::to_string(w) + "," + std::to_string(h) +
           R"(]}}, {"type": "Image"}, {"type": "Button"}]})";
  }

  // A health bar: a filled image, or a plain one (a backdrop) when `filled` is false.
  static std::string gauge(const std::string& name, int x, int y, bool filled = true) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "fields": {
           "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [460, 40]}},
           {"type": "Image", "fields": {"type": ")" +
           (filled ? "Filled" : "Simple") + R"("}}]})";
  }
  static std::string ad_manager(const std::string& position,
                                const std::string& type = "AdaptiveBanner") {
    return R"({"name": "Ads", "components": [{"type": "AdsManager", "fields": {
           "selectedBannerPosition": ")" +
           position + R"(", "selectedBannerType": ")" + type + R"("}}]})";
  }
  static std::string text(const std::string& name, int x, int y) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "fields": {
           "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [760, 70]}},
           {"type": "Text", "fields": {"text": "Find the key in the last cell", "fontSize": 30,
           "alignment": "MiddleCenter"}}]})";
  }

  std::filesystem::path dir_;
};

TEST_F(LayoutCheckFixture, FindsOverlapsLeavingTheScreenAndTheBannerStrip) {
  struct Case {
    const char* what;
    std::string children;
    const char* expected;  // in some problem's message; nullptr: no problem
  } cases[] = {
      {"apart", button("A", -400, 0) + "," + button("B", 400, 0), nullptr},
      {"overlapping", button("A", 0, 0) + "," + button("B", 100, 0), "overlaps"},
      {"off the right edge", button("A", 1000, 0), "leaves the screen"},
      {"under the bottom banner", button("A", 0, -480), "under the advert banner at the bottom"},
      {"at the top, without an ad manager to put the banner there", button("A", 0, 440), nullptr},
      {"at the top, under the menu's banner", ad_manager("Top") + "," + button("A", 0, 440),
       "under the advert banner at the top"},
      {"clear of a normal banner's 320 dp",
       ad_manager("Top", "NormalBanner") + "," + button("A", -500, 440), nullptr},
      {"a text over a health bar", gauge("Bar", -150, 0) + "," + text("Hint", 0, 0), "overlaps"},
      {"a text over a plain backdrop", gauge("Back", -150, 0, false) + "," + text("Hint", 0, 0),
       nullptr},
  };
  for (const Case& c : cases) {
    const auto problems = check(c.children);
    std::ostringstream report;
    report_layout(problems, report);
    if (!c.expected) {
      EXPECT_TRUE(problems.empty()) << c.what << "\n" << report.str();
      continue;
    }
    EXPECT_NE(report.str().find(c.expected), std::string::npos) << c.what << "\n" << report.str();
  }
}

TEST_F(LayoutCheckFixture, APanelIsCheckedWhenShownAndCoversWhatLiesUnderIt) {
  // The panel's own button overlaps the one under it only if the panel did not cover it.
  const std::string panel =
      R"({"name": "Panel", "active": false, "components": [{"type": "RectTransform", "fields": {
      "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"color": [0, 0, 0, 0.9]}}], "children": [)" +
      button("Inside", 0, 0) + "," + button("InsideToo", 50, 0) + "]}";
  const auto problems = check(button("Under", 0, 0) + "," + panel);
  ASSERT_EQ(problems.size(), 3u);  // one per screen shape
  for (const LayoutProblem& p : problems) {
    EXPECT_EQ(p.state, "Panel");
    EXPECT_NE(p.message.find("Inside"), std::string::npos) << p.message;
    EXPECT_EQ(p.message.find("Under"), std::string::npos) << p.message;
  }
}

TEST_F(LayoutCheckFixture, ASeeThroughFlowPanelComesOverTheHudAndAnOpaqueOneReplacesIt) {
  // The flow's panels: the HUD (up), a clear countdown panel and an opaque pause panel,
  // each with a button where the HUD has its own.
  const auto flow_panel = [](const std::string& name, const std::string& color) {
    return R"({"name": ")" + name + R"(", "active": false, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}}, {"type": "Image", "fields": {"color": )" +
           color + "}}], \"children\": [" + button("Inside", 0, 0) + "]}";
  };
  const std::string hud = R"({"name": "Hud", "components": [{"type": "RectTransform",
      "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"color": [0, 0, 0, 0]}}], "children": [)" +
                          button("Attack", 0, 0) + "]}";
  // The HUD is panel 12, the one a level opens on.
  std::string panels = R"("Canvas/Countdown")";
  for (int i = 1; i < 12; ++i) panels += R"(, "Canvas/Pause")";
  panels += R"(, "Canvas/Hud")";
  const std::string flow = R"({"name": "Flow", "components": [{"type": "Guimanager",
      "fields": {"uipanel": [)" +
                           panels + "]}}]}";
  const auto problems = check(flow + "," + hud + "," + flow_panel("Countdown", "[0, 0, 0, 0]") +
                              "," + flow_panel("Pause", "[0, 0, 0, 1]"));
  std::ostringstream report;
  report_layout(problems, report);
  ASSERT_FALSE(problems.empty()) << report.str();
  for (const LayoutProblem& p : problems) {
    EXPECT_EQ(p.state, "Countdown") << report.str();
    EXPECT_NE(p.message.find("Attack"), std::string::npos) << p.message;
  }
}

// The camera views are looked at as the game shows them, a few frames after they open: what
// the game puts away under them is not held against them, and what it leaves is.
TEST_F(LayoutCheckFixture, TheCameraViewsAreCheckedAfterTheGameHasHiddenTheHudUnderThem) {
  // The views only put the HUD away in a level, a scene after the first of the build list.
  std::ofstream(dir_ / "scenes" / "build.json") << R"({"scenes": ["Menu.json", "Check.json"]})";
  std::ofstream(dir_ / "scenes" / "Menu.json")
      << R"({"name": "Menu", "buildIndex": 0, "objects": []})";
  const auto full_screen = [](const std::string& name, const std::string& extra, bool active,
                              const std::string& children) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
           "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image", "fields": {"color":
           [0, 0, 0, 0]}})" +
           extra + "], \"children\": [" + children + "]}";
  };
  const std::string flow = R"({"name": "Flow", "components": [{"type": "Guimanager", "fields": {
      "cameraPanel": "Canvas/Views", "Parentcamera": "Canvas/Rig",
      "CanvasAlphaAdjust": "Canvas/Hud"}}]}, {"name": "Rig", "active": false})";
  const std::string views = full_screen("Views", "", false, button("Next", -820, 90));
  struct Case {
    const char* what;
    std::string hud;
    bool reported;
  } cases[] = {
      {"the HUD under the game's own group",
       full_screen("Hud", R"(, {"type": "CanvasGroup"})", true, button("Pause", -820, 90)), false},
      {"a HUD button the game leaves up",
       full_screen("Hud", R"(, {"type": "CanvasGroup"})", true, "") + "," +
           button("Inventory", -820, 90),
       true},
  };
  for (const Case& c : cases) {
    const auto problems = check(flow + "," + c.hud + "," + views, 1);
    std::ostringstream report;
    report_layout(problems, report);
    const bool found = report.str().find("(Views, opened): ") != std::string::npos &&
                       report.str().find("overlaps Canvas/Views/Next") != std::string::npos;
    EXPECT_EQ(found, c.reported) << c.what << "\n" << report.str();
  }
}

}  // namespace
}  // namespace gallows
