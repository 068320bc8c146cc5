#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/packages/ads/ad_event.h"

namespace gallows::ads {

namespace detail {
class AdWorld;
}

// The primary ad network's screen anchors.
enum class AdPosition {
  kTop = 0,
  kBottom = 1,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kCenter
};
const char* position_name(AdPosition position);

// A banner's size in density-independent pixels; kFullWidth spans the screen.
struct AdSize {
  enum class Kind { kBanner, kSmartBanner, kAnchoredAdaptive };
  static constexpr int kFullWidth = -1;

  Kind kind = Kind::kBanner;
  int width = 320;
  int height = 50;

  static AdSize banner() { return {Kind::kBanner, 320, 50}; }
  static AdSize smart_banner() { return {Kind::kSmartBanner, kFullWidth, 50}; }
  // The anchored adaptive banner for the current orientation at that width.
  static AdSize anchored_adaptive_for_current_orientation(int width) {
    return {Kind::kAnchoredAdaptive, width, 60};
  }
  const char* name() const;
};

// Ad requests carry no targeting in this game.
struct AdRequest {};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

// A banner view: created from a unit id, a size and a position, it loads once asked and
// shows itself as soon as it has loaded (unless hidden). It stays on the screen until it
// is destroyed, even once the game lets go of it; a destroyed banner is gone for good: it
// delivers no more events and ignores every call.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::weak_ptr<detail::AdWorld> world, std::string unit_id, AdSize size,
             AdPosition position);

  AdEvent<> on_loaded;
  AdEvent<const std::string&> on_failed_to_load;  // with the network's message

  void load(const AdRequest& request);
  void show();
  void hide();
  void set_position(AdPosition position);
  void destroy();

  const std::string& unit_id() const { return unit_id_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool is_loaded() const { return loaded_; }
  bool is_destroyed() const { return destroyed_; }
  // On the screen now: loaded, not hidden, not destroyed.
  bool is_visible() const { return loaded_ && !hidden_ && !destroyed_; }
  uint64_t id() const { return id_; }

 private:
  void record(const char* call, bool ignored = false);
  void answer();
  void refresh_strip();

  std::weak_ptr<detail::AdWorld> world_;
  std::string unit_id_;
  AdSize size_;
  AdPosition position_;
  uint64_t id_;
  bool loading_ = false;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

// What interstitials and rewarded videos share: one advert at a time is loaded, shown as
// a full-screen overlay, and must be loaded again after it was shown.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  AdEvent<> on_loaded;
  AdEvent<const std::string&> on_failed_to_load;
  AdEvent<> on_closed;

  bool is_loaded() const { return state_ == State::kLoaded; }
  bool is_showing() const { return state_ == State::kShowing; }
  // Shows the loaded advert; without one (or while another advert is up) nothing shows.
  void show();
  // The unit of the last load.
  const std::string& unit_id() const { return unit_id_; }

 protected:
  FullScreenAd(std::weak_ptr<detail::AdWorld> world, const char* format, bool rewarded,
               std::string unit_id);
  void request(const std::string& unit_id);
  // A finished rewarded video delivers its reward around "closed".
  virtual void deliver_reward() {}

 private:
  enum class State { kEmpty, kLoading, kLoaded, kShowing };

  void answer();
  void ended(bool played_to_end);

  std::weak_ptr<detail::AdWorld> world_;
  const char* format_;
  bool rewarded_;
  std::string unit_id_;
  State state_ = State::kEmpty;
};

class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(std::weak_ptr<detail::AdWorld> world, std::string unit_id);
  void load(const AdRequest& request);

 private:
  std::string configured_unit_;
};

// The network's one rewarded-video object; the unit is named with each load.
class RewardBasedVideoAd : public FullScreenAd {
 public:
  explicit RewardBasedVideoAd(std::weak_ptr<detail::AdWorld> world);

  AdEvent<const Reward&> on_rewarded;

  void load(const AdRequest& request, const std::string& unit_id);

 private:
  void deliver_reward() override;
};

// The primary ad network: application initialisation, banners, interstitials and the
// shared rewarded-video object.
class PrimaryAdSdk {
 public:
  explicit PrimaryAdSdk(std::weak_ptr<detail::AdWorld> world) : world_(std::move(world)) {}

  void initialize(const std::string& app_id);
  bool is_initialized() const { return initialized_; }
  const std::string& app_id() const { return app_id_; }

  std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                            AdPosition position);
  std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit_id);
  // The same object for every caller.
  std::shared_ptr<RewardBasedVideoAd> rewarded_video();

 private:
  std::weak_ptr<detail::AdWorld> world_;
  std::shared_ptr<RewardBasedVideoAd> rewarded_;
  std::string app_id_;
  bool initialized_ = false;
};

}  // namespace gallows::ads
