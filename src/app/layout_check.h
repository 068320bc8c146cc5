#pragma once

// The screen-layout check: every scene of the build list is laid out at the phone shapes
// the game ships for (16:9, 19.5:9 and 4:3, landscape), in the state it opens in and with
// each of its panels shown in turn; in each, every visible control (button, slider,
// joystick, on-screen button), gauge (a filled image) and text (its ink, as the front end
// lays it out) gets its
// screen rectangle, and the check reports two that overlap, one that leaves the screen,
// and one under the advert banner's strip: at the bottom in every scene (the menu's Play
// moves it there before a level opens) and also where a scene's own ad manager creates it,
// at the size of that manager's banner kind.
// What a full-screen panel covers is hidden and not checked against what lies over it; a
// see-through panel of the screen flow is checked over the panel that is up (the HUD).
// The security-camera views are opened as the game opens them and looked at after a few
// frames, so that what the game hides under them is hidden: open, after their Back, and
// open a second time.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace gallows {

struct LayoutScreen {
  const char* name;
  int width, height;
};

inline constexpr LayoutScreen kLayoutScreens[] = {
    {"16:9", 1920, 1080}, {"19.5:9", 2340, 1080}, {"4:3", 1440, 1080}};

struct LayoutProblem {
  std::string scene;
  std::string screen;  // the shape's name
  std::string state;   // "as opened" or the panel shown
  std::string message;
};

// Checks every scene of the build list under `assets_dir`; `font_file` measures the
// texts.
std::vector<LayoutProblem> check_layout(const std::filesystem::path& assets_dir,
                                        const std::filesystem::path& font_file);

// "Layout check: N problem(s)" and a line per problem; true when there were none.
bool report_layout(const std::vector<LayoutProblem>& problems, std::ostream& out);

}  // namespace gallows
