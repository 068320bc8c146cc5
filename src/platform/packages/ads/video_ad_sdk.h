#pragma once

#include <functional>
#include <map>
#include <string>

namespace gallows::ads {

namespace detail {
class AdWorld;
}

enum class ShowResult { kFailed, kSkipped, kFinished };
const char* show_result_name(ShowResult result);

struct ShowOptions {
  std::function<void(ShowResult)> result_callback;
};

// The video ad network: a game id initialises it (after the network's latency), then
// named placements are loaded and shown. A shown placement loads its next advert by
// itself, ready again after the latency.
class VideoAdSdk {
 public:
  static constexpr const char* kDefaultPlacement = "video";

  explicit VideoAdSdk(detail::AdWorld& world) : world_(world) {}

  bool is_initialized() const { return state_ == State::kReady; }
  void initialize(const std::string& game_id);
  // The default placement, or a named one.
  bool is_ready() const { return is_ready(kDefaultPlacement); }
  bool is_ready(const std::string& placement) const;
  void load(const std::string& placement);
  void show() { show(kDefaultPlacement); }
  void show(const std::string& placement) { show(placement, ShowOptions{}); }
  // Without a result handler the result is still recorded, but nobody hears it.
  void show(const std::string& placement, ShowOptions options);

 private:
  enum class State { kNone, kInitializing, kReady };
  enum class Placement { kEmpty, kLoading, kReady, kShowing };

  void initialized(const std::string& game_id);
  void answer(const std::string& placement);
  void deliver_result(const std::string& placement, ShowResult result, const std::string& why,
                      std::function<void(ShowResult)> callback);

  detail::AdWorld& world_;
  State state_ = State::kNone;
  std::string game_id_;
  std::map<std::string, Placement> placements_;
};

}  // namespace gallows::ads
