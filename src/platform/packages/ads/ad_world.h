#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/ads/ad_banner_strips.h"
#include "platform/packages/ads/ad_journal.h"
#include "platform/packages/ads/ad_overlay.h"
#include "platform/packages/ads/ad_settings.h"

namespace gallows {
class Engine;
}

namespace gallows::ads::detail {

inline constexpr const char* kPrimary = "primary";
inline constexpr const char* kVideo = "video";

// What both simulated networks share within one engine: the settings, the clock of real
// time, the answers on their way to the game, the overlay, the banner strips and the
// journal. SDK objects hold it weakly, so one that outlives its engine goes quiet.
class AdWorld {
 public:
  explicit AdWorld(Engine& engine);

  Engine& engine;
  AdSimulationSettings settings;
  AdJournal journal;
  AdOverlay overlay;
  BannerStrips banners;

  // Seconds of real time since the engine started, as the frames report it.
  double now() const { return clock_; }
  void advance(double seconds) { clock_ += seconds; }

  // Something the network will tell the game once `delay` seconds have passed. Every
  // answer reaches the game in one place of the frame: deliver_due.
  void schedule(double delay, std::function<void()> delivery);
  // Delivers, in the order they fell due, the answers due by now that were on their way
  // when the call began (answers they lead to wait for the next frame).
  void deliver_due();
  size_t pending() const { return pending_.size(); }

  bool online() const;
  // Why a load of this unit does not fill now, or nothing when it fills. Draws on the
  // engine's random generator only when the fill rate lies strictly between 0 and 1.
  std::optional<std::string> load_failure(const std::string& unit);

 private:
  struct Pending {
    double due = 0;
    uint64_t order = 0;
    std::function<void()> deliver;
  };

  double clock_ = 0;
  uint64_t next_order_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace gallows::ads::detail
