/*
 * Keeps one on-screen strip per tracked banner, keyed by banner id. A banner has to be tracked
 * before refresh has any effect on it; its strip is then built the first time it is refreshed
 * while visible, and later refreshes move, resize, show or hide that same object. Sweep drops the
 * entries whose banner reports itself destroyed, along with their strips.
 */
#include "platform/packages/ads/ad_banner_strips.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/packages/ads/ad_ui_parts.h"
#include "platform/packages/ads/primary_ad_sdk.h"
#include "platform/ui/rect_transform.h"

namespace gallows::ads {
namespace {

constexpr Color kStrip{0.16f, 0.35f, 0.62f, 0.95f};
// Canvas units per density-independent pixel on the 1920 x 1080 reference screen.
constexpr float kUnitsPerDp = 2;

// Anchors and pivot share one point, so a strip sits flush with its edge or corner: kTopRight puts
// the strip's own top right corner on the canvas's. A 320 x 50 banner becomes 640 x 100 canvas
// units.
ui_parts::Place place_of(const BannerView& banner) {
  ui_parts::Place p;
  Vec2 anchor{0.5f, 0.5f};
  switch (banner.position()) {
    case AdPosition::kTop:
      anchor = {0.5f, 1};
      break;
    case AdPosition::kBottom:
      anchor = {0.5f, 0};
      break;
    case AdPosition::kTopLeft:
      anchor = {0, 1};
      break;
    case AdPosition::kTopRight:
      anchor = {1, 1};
      break;
    case AdPosition::kBottomLeft:
      anchor = {0, 0};
      break;
    case AdPosition::kBottomRight:
      anchor = {1, 0};
      break;
    case AdPosition::kCenter:
      break;
  }
  p.anchor_min = p.anchor_max = p.pivot = anchor;
  const AdSize size = banner.size();
  p.size = {static_cast<float>(size.width) * kUnitsPerDp,
            static_cast<float>(size.height) * kUnitsPerDp};
  // A full-width banner spans the canvas through its anchors, 0 to 1, so its own width adds
  // nothing; kFullWidth is a marker and not a width to scale.
  if (size.width == AdSize::kFullWidth) {
    p.anchor_min.x = 0;
    p.anchor_max.x = 1;
    p.size.x = 0;
  }
  return p;
}

}  // namespace

// The canvas is made on first need, so a game that shows no banner gets none.
GameObject* BannerStrips::root() {
  if (!root_)
    root_ = ui_parts::make_persistent_canvas(engine_, "AdBanners", ui_parts::kBannerSortingOrder);
  return root_.get();
}

void BannerStrips::track(std::shared_ptr<const BannerView> banner) {
  // The id can be read here because std::move is only a cast; the pointer is emptied later, by the
  // assignment itself.
  entries_[banner->id()].banner = std::move(banner);
}

void BannerStrips::refresh(const BannerView& banner) {
  const auto found = entries_.find(banner.id());
  if (found == entries_.end()) return;
  Entry& entry = found->second;
  if (!entry.strip && !banner.is_visible()) return;  // nothing to draw yet
  if (!entry.strip) {
    RectTransform* rect = ui_parts::make_element(engine_, "Banner " + std::to_string(banner.id()),
                                                 *root(), place_of(banner));
    ui_parts::add_image(rect->game_object(), kStrip, false);
    ui_parts::add_text(engine_, rect->game_object(), "Label", "Advert", 36, false);
    entry.strip = &rect->game_object();
  }
  GameObject& strip = *entry.strip;
  if (RectTransform* rect = strip.get_component<RectTransform>())
    ui_parts::place(*rect, place_of(banner));
  // A hidden banner keeps its strip, inactive, for the next time it is shown.
  strip.set_active(banner.is_visible());
}

// Erasing yields the next iterator, so the loop advances by hand only past entries it keeps. A
// banner that was never visible has no strip to destroy.
void BannerStrips::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.banner->is_destroyed()) {
      ++it;
      continue;
    }
    if (GameObject* strip = it->second.strip.get()) engine_.destroy(strip);
    it = entries_.erase(it);
  }
}

}  // namespace gallows::ads
