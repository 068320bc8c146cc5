#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/packages/ads/ad_overlay.h"

namespace gallows {
class Engine;
class GameObject;
class RectTransform;
class Text;
}  // namespace gallows

namespace gallows::ads {

// The full-screen advert as UI objects under a canvas of its own ("AdOverlay", kept
// outside every scene): a dark backdrop, what is showing, the time left, and the
// player's buttons: "Finish", and "Close" (primary network) or "Skip" (video network).
// The window front end draws it like any canvas. Built on first use and kept, switched
// off, between adverts.
class AdOverlayView {
 public:
  explicit AdOverlayView(Engine& engine) : engine_(engine) {}

  void open(const ShowingAdvert& advert);
  void refresh(const ShowingAdvert& advert);
  void close();
  // The button under a screen point, if any.
  std::optional<AdAction> button_at(Vec2 point) const;

 private:
  void build();

  Engine& engine_;
  Ref<GameObject> root_;
  Ref<Text> title_;
  Ref<Text> source_;
  Ref<Text> countdown_;
  Ref<RectTransform> finish_button_;
  Ref<RectTransform> end_button_;
  Ref<Text> end_label_;
  AdAction end_action_ = AdAction::kClose;
};

}  // namespace gallows::ads
