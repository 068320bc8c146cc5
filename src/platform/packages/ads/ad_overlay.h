#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace gallows {
class Engine;
}

namespace gallows::ads {

class AdOverlayView;

enum class AdNetwork { kPrimary, kVideo };
const char* network_name(AdNetwork network);

// What ends a full-screen advert: it played to its end, the player skipped it (video
// network) or closed it (primary network).
enum class AdAction { kFinish, kSkip, kClose };
std::optional<AdAction> ad_action_from_name(std::string_view name);
const char* ad_action_name(AdAction action);

struct ShowingAdvert {
  AdNetwork network = AdNetwork::kPrimary;
  std::string format;  // "interstitial", "rewarded_video", or the video placement
  std::string unit;    // unit id or placement
  bool rewarded = false;
  double length = 0;  // seconds of real time
  double played = 0;
};

// The one full-screen advert that may be up at a time. While it is up the game's frames
// are held (see AdSimulation::holds_frame); the overlay is drawn from UI objects kept
// outside every scene, so it stays up across scene loads.
class AdOverlay {
 public:
  // Called once when the advert ends, with how it ended and whether it played to its end.
  using Ending = std::function<void(AdAction how, bool played_to_end)>;

  explicit AdOverlay(Engine& engine);
  ~AdOverlay();
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  bool is_up() const { return showing_.has_value(); }
  const ShowingAdvert* showing() const { return showing_ ? &*showing_ : nullptr; }

  // False (and nothing shows) while another advert is up.
  bool open(ShowingAdvert advert, Ending ending);
  // An action of the player or of a scenario. Empty when it ended the advert; otherwise
  // why it does not apply.
  std::string act(AdAction action);
  // Real time passing; at its length the advert finishes by itself.
  void play(double seconds);
  // The pointer events of a held frame: a press and release on the same button acts.
  void take_pointer(const std::vector<PointerSample>& samples);

 private:
  std::unique_ptr<AdOverlayView> view_;
  std::optional<ShowingAdvert> showing_;
  Ending ending_;
  std::map<int, AdAction> pressed_;  // pointer id -> button under its press
};

}  // namespace gallows::ads
