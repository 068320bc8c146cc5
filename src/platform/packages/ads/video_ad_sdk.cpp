/*
 * Runs the video network against the shared ad world, which supplies the journal, the latency, the
 * online state and the overlay. Requests are journalled first, and their answers arrive later
 * through the world's schedule: `initialize` leads to `initialized`, `load` to `answer`, and a
 * closed overlay to `deliver_result` and a fresh load. `state_` gates the whole network, while
 * `placements_` holds the progress of each named placement. The scheduled closures capture a raw
 * `this`, so the object has to outlive whatever it has queued.
 */
#include "platform/packages/ads/video_ad_sdk.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_world.h"

namespace gallows::ads {

const char* show_result_name(ShowResult result) {
  switch (result) {
    case ShowResult::kFailed:
      return "failed";
    case ShowResult::kSkipped:
      return "skipped";
    case ShowResult::kFinished:
      return "finished";
  }
  // Reached only by a value outside the enumerators.
  return "failed";
}

void VideoAdSdk::initialize(const std::string& game_id) {
  Value details = {{"game_id", game_id}};
  if (state_ != State::kNone) {
    details["ignored"] = state_ == State::kReady ? "already initialised" : "initialising";
    world_.journal.call(detail::kVideo, "initialize", std::move(details));
    return;
  }
  world_.journal.call(detail::kVideo, "initialize", std::move(details));
  state_ = State::kInitializing;
  // The id is copied into the closure, since the caller's string may be gone when the answer
  // comes.
  world_.schedule(world_.settings.latency, [this, game_id] { initialized(game_id); });
}

// Connectivity is judged when the answer is due, not when it was asked for. An empty id is
// reported ahead of an offline device.
void VideoAdSdk::initialized(const std::string& game_id) {
  std::string problem;
  if (game_id.empty())
    problem = "Invalid game id: it is empty.";
  else if (!world_.online())
    problem = "Network error: the device is offline.";
  if (!problem.empty()) {
    // Back to kNone, so the game can try again; left at kInitializing, later calls would be
    // ignored.
    state_ = State::kNone;
    log::warn("the video ad network could not be initialised: {}", problem);
    world_.journal.event(detail::kVideo, "initialize_failed",
                         {{"game_id", game_id}, {"message", problem}});
    return;
  }
  state_ = State::kReady;
  game_id_ = game_id;
  world_.journal.event(detail::kVideo, "initialized", {{"game_id", game_id}});
}

bool VideoAdSdk::is_ready(const std::string& placement) const {
  if (state_ != State::kReady) return false;
  // `find` rather than `[]`: asking about an unknown placement adds no entry and simply yields
  // false.
  const auto found = placements_.find(placement);
  return found != placements_.end() && found->second == Placement::kReady;
}

void VideoAdSdk::load(const std::string& placement) {
  Value details = {{"placement", placement}};
  // The first mention of a name creates its entry, which starts as kEmpty, the enumerator with
  // value zero.
  Placement& state = placements_[placement];
  // The first reason that applies is journalled. Only a ready network with a kEmpty placement
  // gives null and starts a load.
  const char* ignored = state_ != State::kReady        ? "not initialised"
                        : state == Placement::kLoading ? "already loading"
                        : state == Placement::kReady   ? "already loaded"
                        : state == Placement::kShowing ? "showing"
                                                       : nullptr;
  if (ignored) details["ignored"] = ignored;
  world_.journal.call(detail::kVideo, "load", std::move(details));
  if (ignored) return;
  state = Placement::kLoading;
  world_.schedule(world_.settings.latency, [this, placement] { answer(placement); });
}

void VideoAdSdk::answer(const std::string& placement) {
  Placement& state = placements_[placement];
  if (state != Placement::kLoading) return;
  // Placements are named by the game, not configured: any name is a valid unit here.
  const auto failure = world_.load_failure(placement);
  // A failure returns the placement to kEmpty, from where the game may load it again.
  state = failure ? Placement::kEmpty : Placement::kReady;
  if (failure) {
    world_.journal.event(detail::kVideo, "failed_to_load",
                         {{"placement", placement}, {"message", *failure}});
  } else {
    world_.journal.event(detail::kVideo, "loaded", {{"placement", placement}});
  }
}

void VideoAdSdk::show(const std::string& placement, ShowOptions options) {
  world_.journal.call(detail::kVideo, "show", {{"placement", placement}});
  std::string why;
  // `is_ready` is also false before initialisation, so the network's state is tested first to name
  // the real reason.
  if (state_ != State::kReady)
    why = "not initialised";
  else if (!is_ready(placement))
    why = "placement not ready";
  else if (world_.overlay.is_up())
    why = "another advert is showing";
  if (!why.empty()) {
    log::warn("the video ad network shows no '{}': {}", placement, why);
    // A refusal takes the same scheduled path as a shown advert, so the handler hears of it too.
    deliver_result(placement, ShowResult::kFailed, why, std::move(options.result_callback));
    return;
  }
  placements_[placement] = Placement::kShowing;
  ShowingAdvert advert;
  advert.network = AdNetwork::kVideo;
  advert.format = placement;
  advert.unit = placement;
  // Any name other than "video" counts as rewarded.
  advert.rewarded = placement != kDefaultPlacement;
  advert.length = world_.settings.length;
  // The lambda is mutable because it moves the handler out when the overlay closes.
  world_.overlay.open(advert, [this, placement, callback = std::move(options.result_callback)](
                                  AdAction how, bool) mutable {
    const ShowResult result = how == AdAction::kSkip ? ShowResult::kSkipped : ShowResult::kFinished;
    deliver_result(placement, result, "", std::move(callback));
    // Like the real network, a placement that was shown fetches its next advert by
    // itself; the game's own loads only start what was never loaded.
    placements_[placement] = Placement::kLoading;
    // If this fetch fails, the placement stays kEmpty and nothing retries it; the next load is up
    // to the game.
    world_.schedule(world_.settings.latency, [this, placement] { answer(placement); });
  });
}

void VideoAdSdk::deliver_result(const std::string& placement, ShowResult result,
                                const std::string& why, std::function<void(ShowResult)> callback) {
  world_.schedule(0, [this, placement, result, why, callback = std::move(callback)] {
    Value details = {{"placement", placement}};
    if (!why.empty()) details["message"] = why;
    world_.journal.event(detail::kVideo, show_result_name(result), std::move(details));
    if (!callback) return;
    // A handler's exception is logged here, so it does not travel on into the world's schedule.
    try {
      callback(result);
    } catch (const std::exception& e) {
      log::error("the result handler of the video placement '{}' failed: {}", placement, e.what());
    }
  });
}

}  // namespace gallows::ads
