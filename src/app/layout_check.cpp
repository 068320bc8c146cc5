#include "app/layout_check.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <stb_truetype.h>

#include "ads/ads_manager.h"
#include "app/front/render/text_layout.h"
#include "app/front/render/utf8.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/joystick.h"
#include "platform/packages/ads/primary_ad_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace gallows {
namespace {

// Canvas units per density-independent pixel on the 1920 x 1080 reference canvas, as the
// ad network draws its banner strips.
constexpr float kBannerUnitsPerDp = 2;
// Rectangles that share less than this (in pixels) do not count as overlapping: edges
// that touch, and rounding.
constexpr float kSlack = 1.5f;
// A panel covering this much of the screen with an image this opaque hides what is drawn
// before it.
constexpr float kCoverShare = 0.95f;
constexpr float kCoverAlpha = 0.5f;
constexpr int kSettleFrames = 3;

// Text widths from the font file itself, without any GL.
class FileMetrics : public front::FontMetrics {
 public:
  bool load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), {});
    return !data_.empty() &&
           stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) != 0;
  }
  void set_size(float pixels) {
    scale_ = stbtt_ScaleForPixelHeight(&info_, pixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    line_height_ = static_cast<float>(ascent - descent + gap) * scale_;
  }
  float ascent() const override { return ascent_; }
  float line_height() const override { return line_height_; }
  float advance(char32_t c) const override {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &bearing);
    return static_cast<float>(advance) * scale_;
  }

 private:
  std::vector<unsigned char> data_;
  stbtt_fontinfo info_{};
  float scale_ = 1, ascent_ = 0, line_height_ = 0;
};

struct Element {
  const GameObject* object;
  ScreenRect rect;
  bool control;
  std::string path;
};

std::string path_of(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->game_object().name() + "/" + path;
  return path;
}

float group_alpha(const GameObject& object) {
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const CanvasGroup* group : t->game_object().get_components<CanvasGroup>())
      if (group->enabled()) alpha *= group->alpha();
  return alpha;
}

bool is_control(const GameObject& object) {
  const auto on = [](const Component* c) { return c && c->enabled(); };
  return on(object.get_component<Button>()) || on(object.get_component<Slider>()) ||
         on(object.get_component<Joystick>()) || on(object.get_component<OnScreenButton>());
}

front::TextPlacement placement_of(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// The ink of a text: its laid-out lines' extent, in screen pixels (y up).
std::optional<ScreenRect> ink_of(const Text& text, const ScreenRect& box, FileMetrics& metrics) {
  if (text.text.empty() || text.color.a <= 0) return std::nullopt;
  const float scale = ui_scale_of(text.game_object());
  metrics.set_size(
      std::clamp(std::round(static_cast<float>(text.font_size) * scale), 4.0f, 256.0f));
  const Vec2 size = box.size();
  const auto lines =
      front::lay_out_text(metrics, text.text, size.x, size.y, placement_of(text.alignment));
  bool any = false;
  ScreenRect ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const auto& line : lines) {
    if (line.width <= 0) continue;
    any = true;
    const float top = box.max.y - (line.baseline - metrics.ascent());
    const float bottom = top - metrics.line_height();
    ink.min = glm::min(ink.min, Vec2(box.min.x + line.x, bottom));
    ink.max = glm::max(ink.max, Vec2(box.min.x + line.x + line.width, top));
  }
  if (!any) return std::nullopt;
  return ink;
}

float overlap(const ScreenRect& a, const ScreenRect& b) {
  const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return std::min(w, h);
}

bool related(const GameObject& a, const GameObject& b) {
  return a.transform().is_child_of(b.transform()) || b.transform().is_child_of(a.transform());
}

bool covers(const GameObject& object, Vec2 screen) {
  const Image* image = object.get_component<Image>();
  const RectTransform* rect = object.get_component<RectTransform>();
  if (!image || !image->enabled() || image->color.a < kCoverAlpha || !rect) return false;
  const Vec2 size = rect->screen_rect().size();
  return size.x * size.y >= kCoverShare * screen.x * screen.y;
}

// What the screen shows now: the visible controls and texts in draw order, less what a
// full-screen panel drawn later covers.
// A filled image is a gauge the player reads (health, a door's progress): a text over it
// is as unreadable as one over a button.
bool is_gauge(const Image* image) {
  return image && image->enabled() && image->type == ImageType::kFilled && image->color.a > 0;
}

std::vector<Element> visible_elements(Engine& engine, Vec2 screen, FileMetrics& metrics) {
  std::vector<Element> shown;
  for (Canvas* canvas : root_canvases_in_draw_order(engine)) {
    if (!canvas->is_active_and_enabled()) continue;
    walk_canvas(*canvas, screen, [&](GameObject& object, const LayoutFrame& frame) {
      if (!object.active_in_hierarchy() || object.being_destroyed()) return false;
      if (group_alpha(object) <= 0) return false;
      const ScreenRect rect = screen_rect_of(object.transform(), frame);
      const Image* image = object.get_component<Image>();
      const Vec2 size = rect.size();
      if (image && image->enabled() && image->color.a >= kCoverAlpha &&
          size.x * size.y >= kCoverShare * screen.x * screen.y)
        shown.clear();  // a screen-filling panel hides what was drawn before it
      if (is_control(object)) {
        shown.push_back({&object, rect, true, path_of(object)});
      } else if (is_gauge(image)) {
        shown.push_back({&object, rect, false, path_of(object)});
      } else if (const Text* text = object.get_component<Text>(); text && text->enabled()) {
        if (auto ink = ink_of(*text, rect, metrics))
          shown.push_back({&object, *ink, false, path_of(object)});
      }
      return true;
    });
  }
  return shown;
}

// Where the advert banner stands in a scene, and how big it is: the ad manager's banner
// kind (it survives scene loads, so the menu's manager serves every later scene).
struct BannerModel {
  BannerType type = BannerType::AdaptiveBanner;
  std::vector<BannerPosition> positions;
};

ScreenRect banner_rect(BannerType type, BannerPosition position, Vec2 screen) {
  namespace sdk = gallows::ads;
  sdk::AdSize size =
      sdk::AdSize::anchored_adaptive_for_current_orientation(sdk::AdSize::kFullWidth);
  if (type == BannerType::SmartBanner) size = sdk::AdSize::smart_banner();
  if (type == BannerType::NormalBanner) size = sdk::AdSize::banner();
  // The banner's canvas scales like the game's: halfway between width and height.
  const float scale =
      std::exp2(0.5f * (std::log2(screen.x / 1920.0f) + std::log2(screen.y / 1080.0f)));
  const float height = static_cast<float>(size.height) * kBannerUnitsPerDp * scale;
  const float width = size.width == sdk::AdSize::kFullWidth
                          ? screen.x
                          : static_cast<float>(size.width) * kBannerUnitsPerDp * scale;
  const float left = 0.5f * (screen.x - width);
  if (position == BannerPosition::Top) return {{left, screen.y - height}, {left + width, screen.y}};
  return {{left, 0}, {left + width, height}};
}

const char* name_of(BannerPosition position) {
  return position == BannerPosition::Top ? "top" : "bottom";
}

std::string describe(const ScreenRect& r) {
  std::ostringstream s;
  s << "[" << std::lround(r.min.x) << "," << std::lround(r.min.y) << " - " << std::lround(r.max.x)
    << "," << std::lround(r.max.y) << "]";
  return s.str();
}

void check_state(Engine& engine, Vec2 screen, const BannerModel& banner, FileMetrics& metrics,
                 const LayoutProblem& where, std::vector<LayoutProblem>& problems) {
  const std::vector<Element> shown = visible_elements(engine, screen, metrics);
  const auto add = [&](std::string message) {
    // Said once per scene and shape: the first state that shows it names it.
    for (const LayoutProblem& known : problems)
      if (known.scene == where.scene && known.screen == where.screen && known.message == message)
        return;
    LayoutProblem p = where;
    p.message = std::move(message);
    problems.push_back(std::move(p));
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    const Element& a = shown[i];
    const ScreenRect& r = a.rect;
    if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > screen.x + kSlack ||
        r.max.y > screen.y + kSlack)
      add(a.path + " " + describe(r) + " leaves the screen");
    for (BannerPosition position : banner.positions)
      if (a.control && overlap(r, banner_rect(banner.type, position, screen)) > kSlack)
        add(a.path + " " + describe(r) + " lies under the advert banner at the " +
            name_of(position));
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Element& b = shown[j];
      if (related(*a.object, *b.object)) continue;
      if (overlap(a.rect, b.rect) > kSlack)
        add(a.path + " " + describe(a.rect) + " overlaps " + b.path + " " + describe(b.rect));
    }
  }
}

// The panels of a scene: full-screen images under a canvas that are switched off when
// the scene opens (they are shown one at a time).
std::vector<GameObject*> panels_of(Engine& engine) {
  std::vector<GameObject*> panels;
  for (Canvas* canvas : root_canvases_in_draw_order(engine)) {
    if (!canvas->is_active_and_enabled()) continue;
    for (Transform* child : canvas->transform().children()) {
      GameObject& o = child->game_object();
      if (!o.active_self() && o.get_component<Image>()) panels.push_back(&o);
    }
  }
  return panels;
}

// The panels open now that hide what is under them.
std::vector<GameObject*> covering_panels(Engine& engine, Vec2 screen) {
  std::vector<GameObject*> panels;
  for (Canvas* canvas : root_canvases_in_draw_order(engine)) {
    if (!canvas->is_active_and_enabled()) continue;
    for (Transform* child : canvas->transform().children()) {
      GameObject& o = child->game_object();
      if (o.active_in_hierarchy() && covers(o, screen)) panels.push_back(&o);
    }
  }
  return panels;
}

// The flow manager's panels that are up now. Its panels are exclusive: showing one of them
// puts the others away (the HUD goes when the pause panel comes), as the game does.
std::vector<GameObject*> open_flow_panels() {
  std::vector<GameObject*> open;
  if (!Guimanager::instance) return open;
  for (const auto& panel : Guimanager::instance->uipanel)
    if (GameObject* o = panel.get(); o && o->active_self()) open.push_back(o);
  return open;
}

bool is_flow_panel(const GameObject& object) {
  if (!Guimanager::instance) return false;
  for (const auto& panel : Guimanager::instance->uipanel)
    if (panel.get() == &object) return true;
  return false;
}

// The security-camera views as the game shows them: opened as the camera room's door
// opens them, with a few frames run so that the game puts away what it hides under them;
// then the HUD after their Back button, and a second look, which must be the same as the
// first.
void check_camera_views(Engine& engine, Vec2 screen, const BannerModel& banner,
                        FileMetrics& metrics, const LayoutProblem& where,
                        std::vector<LayoutProblem>& problems) {
  Guimanager* gui = Guimanager::instance.get();
  if (!gui || !gui->cameraPanel || !gui->Parentcamera) return;
  const std::string views = gui->cameraPanel->name();
  const auto settle = [&] {
    for (int i = 0; i < kSettleFrames; ++i) engine.frame(1.0f / 60);
  };
  const auto look = [&](const std::string& state) {
    gui->cameraPanel->set_active(true);
    gui->Parentcamera->set_active(true);
    settle();
    LayoutProblem at = where;
    at.state = state;
    check_state(engine, screen, banner, metrics, at, problems);
  };
  look(views + ", opened");
  gui->CameraBAck();
  settle();
  LayoutProblem back = where;
  back.state = views + ", after Back";
  check_state(engine, screen, banner, metrics, back, problems);
  look(views + ", opened again");
  gui->CameraBAck();
  settle();
}

}  // namespace

std::vector<LayoutProblem> check_layout(const std::filesystem::path& assets_dir,
                                        const std::filesystem::path& font_file) {
  std::vector<LayoutProblem> problems;
  FileMetrics metrics;
  if (!metrics.load(font_file)) {
    problems.push_back({"", "", "", "the font " + font_file.string() + " cannot be read"});
    return problems;
  }
  std::vector<std::string> scenes;
  {
    Engine reader(EngineOptions{assets_dir, ""});
    for (const BuildEntry& entry : reader.scenes().build_list()) scenes.push_back(entry.name);
  }
  BannerType banner_type = BannerType::AdaptiveBanner;
  for (const std::string& scene : scenes) {
    for (const LayoutScreen& shape : kLayoutScreens) {
      Engine engine(EngineOptions{assets_dir, ""});
      const Vec2 screen(static_cast<float>(shape.width), static_cast<float>(shape.height));
      if (UiSystem* ui = engine.subsystem<UiSystem>()) ui->set_screen_size(screen);
      if (!engine.scenes().load(scene)) {
        problems.push_back({scene, shape.name, "", "the scene does not load"});
        continue;
      }
      for (int i = 0; i < kSettleFrames; ++i) engine.frame(1.0f / 60);
      // The menu's Play puts the banner at the bottom before any level opens, and a level
      // keeps it there; a scene with its own ad manager also shows it where that manager
      // creates it (the menu's Back puts it there again).
      BannerModel banner;
      banner.positions = {BannerPosition::Bottom};
      if (const AdsManager* manager = AdsManager::Instance.get()) {
        if (manager->selectedBannerPosition != BannerPosition::Bottom)
          banner.positions.push_back(manager->selectedBannerPosition);
        banner_type = manager->selectedBannerType;
      }
      banner.type = banner_type;
      check_state(engine, screen, banner, metrics, {scene, shape.name, "as opened", ""}, problems);
      const std::vector<GameObject*> covering = covering_panels(engine, screen);
      const std::vector<GameObject*> flow_open = open_flow_panels();
      for (GameObject* panel : panels_of(engine)) {
        // The camera views are looked at as the game opens them, below.
        if (Guimanager::instance && panel == Guimanager::instance->cameraPanel.get()) continue;
        // The game shows one screen-filling panel at a time: the one open now steps aside.
        // A see-through flow panel (a countdown, a takedown's title) comes over the HUD
        // instead, as the flow switches it on beside the panel that is up.
        std::vector<GameObject*> aside = covering;
        if (is_flow_panel(*panel) && covers(*panel, screen))
          aside.insert(aside.end(), flow_open.begin(), flow_open.end());
        for (GameObject* other : aside) other->set_active(false);
        panel->set_active(true);
        check_state(engine, screen, banner, metrics, {scene, shape.name, panel->name(), ""},
                    problems);
        panel->set_active(false);
        for (GameObject* other : aside) other->set_active(true);
      }
      check_camera_views(engine, screen, banner, metrics, {scene, shape.name, "", ""}, problems);
    }
  }
  return problems;
}

bool report_layout(const std::vector<LayoutProblem>& problems, std::ostream& out) {
  out << "layout: " << problems.size() << " problem(s) at";
  for (const LayoutScreen& shape : kLayoutScreens) out << " " << shape.name;
  out << "\n";
  for (const LayoutProblem& p : problems)
    out << "  " << p.scene << " " << p.screen << " (" << p.state << "): " << p.message << "\n";
  return problems.empty();
}

}  // namespace gallows
