/*
 * Runs the single full-screen advert from open to its end. Time from play and button releases from
 * take_pointer both lead to act, which checks that the action suits the network, takes the advert
 * down and then reports to the ending callback. The view only draws and tells which button lies at
 * a point; the state of the advert is kept here.
 */
#include "platform/packages/ads/ad_overlay.h"

#include "platform/packages/ads/ad_overlay_view.h"

namespace gallows::ads {
namespace {

// Float sums of frame times land a hair short of a whole length.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

const char* network_name(AdNetwork network) {
  return network == AdNetwork::kPrimary ? "primary" : "video";
}

std::optional<AdAction> ad_action_from_name(std::string_view name) {
  if (name == "finish") return AdAction::kFinish;
  if (name == "skip") return AdAction::kSkip;
  if (name == "close") return AdAction::kClose;
  return std::nullopt;
}

const char* ad_action_name(AdAction action) {
  switch (action) {
    case AdAction::kFinish:
      return "finish";
    case AdAction::kSkip:
      return "skip";
    case AdAction::kClose:
      return "close";
  }
  return "finish";
}

AdOverlay::AdOverlay(Engine& engine) : view_(std::make_unique<AdOverlayView>(engine)) {}

AdOverlay::~AdOverlay() = default;

// When refused, the ending is dropped without being called, so the caller has to act on the false
// result.
bool AdOverlay::open(ShowingAdvert advert, Ending ending) {
  if (showing_) return false;
  showing_ = std::move(advert);
  ending_ = std::move(ending);
  pressed_.clear();
  view_->open(*showing_);
  return true;
}

std::string AdOverlay::act(AdAction action) {
  if (!showing_) return "no advert is showing";
  const AdNetwork network = showing_->network;
  if (action == AdAction::kSkip && network == AdNetwork::kPrimary)
    return "the primary network's adverts are closed, not skipped";
  if (action == AdAction::kClose && network == AdNetwork::kVideo)
    return "the video network's adverts are skipped, not closed";
  // A skip or close also counts as played to the end once the full length has run: at 30 of 30
  // seconds it does, at 10 of 30 it does not.
  const bool played_to_end =
      action == AdAction::kFinish || showing_->played + kTimeTolerance >= showing_->length;
  // The advert is down before anyone hears of its end, so a handler may show the next.
  Ending ending = std::move(ending_);
  // The ending now sits in a local, because the handler may call open, which assigns ending_ while
  // the old callback is still running.
  showing_.reset();
  pressed_.clear();
  view_->close();
  if (ending) ending(action, played_to_end);
  return "";
}

void AdOverlay::play(double seconds) {
  if (!showing_) return;
  showing_->played += seconds;
  if (showing_->played + kTimeTolerance >= showing_->length) {
    // After this call showing_ may be empty or hold a new advert, hence the return before the
    // refresh.
    act(AdAction::kFinish);
    return;
  }
  view_->refresh(*showing_);
}

void AdOverlay::take_pointer(const std::vector<PointerSample>& samples) {
  for (const PointerSample& sample : samples) {
    // Checked for each sample, since an earlier one may have ended the advert. If its handler
    // opened another, the remaining samples go to that one, but with pressed_ cleared an old press
    // cannot trigger its buttons.
    if (!showing_) return;
    switch (sample.action) {
      case PointerAction::kDown:
        if (auto button = view_->button_at(sample.position)) {
          pressed_[sample.pointer_id] = *button;
        } else {
          // A press beside the buttons forgets what the same pointer pressed before.
          pressed_.erase(sample.pointer_id);
        }
        break;
      case PointerAction::kUp: {
        const auto pressed = pressed_.find(sample.pointer_id);
        if (pressed == pressed_.end()) break;
        const AdAction action = pressed->second;
        // The action is copied and the entry erased first, because act clears the whole map.
        pressed_.erase(pressed);
        // Sliding off the button before release cancels the press; an empty result from button_at
        // equals no action.
        if (view_->button_at(sample.position) == action) act(action);
        break;
      }
      case PointerAction::kCancel:
        pressed_.erase(sample.pointer_id);
        break;
      case PointerAction::kMove:
        break;
    }
  }
}

}  // namespace gallows::ads
