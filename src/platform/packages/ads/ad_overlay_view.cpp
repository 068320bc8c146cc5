/*
 * Builds the advert's canvas once, then only rewrites its texts and switches it on and off. open()
 * settles what the end button means and fills in the texts before it shows the canvas, refresh()
 * rewrites the countdown, and button_at() turns a screen point into the action of the button
 * there, leaving it to the caller to carry that action out.
 */
#include "platform/packages/ads/ad_overlay_view.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/packages/ads/ad_ui_parts.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gallows::ads {
namespace {

constexpr Color kBackdrop{0.05f, 0.05f, 0.08f, 0.94f};
constexpr Color kButton{0.85f, 0.62f, 0.12f, 1};

// The anchor is the middle of the bottom edge and `x` moves the button's centre. build() passes
// -220 and 220, so the 360 wide buttons cover -400 to -40 and 40 to 400, with 80 units between
// them.
RectTransform* make_button(Engine& engine, GameObject& parent, const char* name, const char* label,
                           float x) {
  ui_parts::Place p;
  p.anchor_min = p.anchor_max = {0.5f, 0};
  p.pivot = {0.5f, 0};
  p.position = {x, 120};
  p.size = {360, 110};
  RectTransform* rect = ui_parts::make_element(engine, name, parent, p);
  ui_parts::add_image(rect->game_object(), kButton, true);
  rect->game_object().add_component<Button>();
  // The label must stay the button's first child: build() finds it again as child(0).
  ui_parts::add_text(engine, rect->game_object(), "Label", label, 44, false);
  return rect;
}

Text* make_line(Engine& engine, GameObject& parent, const char* name, float y, int size) {
  ui_parts::Place p;
  p.anchor_min = {0, 0.5f};
  p.anchor_max = {1, 0.5f};
  p.position = {0, y};
  // The anchors span the parent's width and the size is added to that span: under a 1920 wide
  // parent the line is 1720 wide.
  p.size = {-200, 90};
  RectTransform* rect = ui_parts::make_element(engine, name, parent, p);
  return ui_parts::add_text(engine, rect->game_object(), "Text", "", size, false);
}

std::string countdown_text(const ShowingAdvert& advert) {
  const double left = std::max(0.0, advert.length - advert.played);
  // Rounds up, so the count reaches 0 only when the time is over: 2.3 s played of 5 leaves 2.7 and
  // shows 3. Taking off 1e-9 keeps a rounding error such as 3.0000000001 from showing 4.
  const int seconds = static_cast<int>(std::ceil(left - 1e-9));
  return advert.rewarded ? fmt::format("Reward in {} s", seconds)
                         : fmt::format("Ends in {} s", seconds);
}

}  // namespace

void AdOverlayView::build() {
  GameObject* root =
      ui_parts::make_persistent_canvas(engine_, "AdOverlay", ui_parts::kOverlaySortingOrder);
  root_ = root;
  RectTransform* backdrop =
      ui_parts::make_element(engine_, "Backdrop", *root, ui_parts::stretched());
  ui_parts::add_image(backdrop->game_object(), kBackdrop, true);
  title_ = make_line(engine_, *root, "Title", 180, 72);
  source_ = make_line(engine_, *root, "Source", 60, 36);
  countdown_ = make_line(engine_, *root, "Countdown", -60, 48);
  finish_button_ = make_button(engine_, *root, "FinishButton", "Finish", -220);
  end_button_ = make_button(engine_, *root, "EndButton", "Close", 220);
  end_label_ = end_button_->game_object().transform().child(0).game_object().get_component<Text>();
}

void AdOverlayView::open(const ShowingAdvert& advert) {
  if (!root_) build();
  // button_at() returns this same field, so the button's label and its effect stay in step.
  end_action_ = advert.network == AdNetwork::kPrimary ? AdAction::kClose : AdAction::kSkip;
  if (Text* label = end_label_.get())
    label->text = end_action_ == AdAction::kClose ? "Close" : "Skip";
  if (Text* title = title_.get()) title->text = advert.rewarded ? "Rewarded video" : "Advert";
  if (Text* source = source_.get())
    source->text =
        fmt::format("{} network, {} {}", network_name(advert.network),
                    advert.network == AdNetwork::kPrimary ? "unit" : "placement", advert.unit);
  refresh(advert);
  root_->set_active(true);
}

void AdOverlayView::refresh(const ShowingAdvert& advert) {
  if (Text* countdown = countdown_.get()) countdown->text = countdown_text(advert);
}

void AdOverlayView::close() {
  if (GameObject* root = root_.get()) root->set_active(false);
}

std::optional<AdAction> AdOverlayView::button_at(Vec2 point) const {
  const GameObject* root = root_.get();
  // The buttons outlive close(), so without this test a press could still hit one that is switched
  // off.
  if (!root || !root->active_in_hierarchy()) return std::nullopt;
  if (const RectTransform* finish = finish_button_.get();
      finish && finish->screen_rect().contains(point))
    return AdAction::kFinish;
  if (const RectTransform* end = end_button_.get(); end && end->screen_rect().contains(point))
    return end_action_;
  return std::nullopt;
}

}  // namespace gallows::ads
