/*
 * Plays the primary network's side of banners, interstitials and rewarded videos. A load is
 * written to the journal, then scheduled on the shared AdWorld; its answer() later asks
 * load_failure() for the outcome, updates the advert's state and raises the matching event.
 * Full-screen adverts go from empty through loading and loaded to showing, and back to empty in
 * ended(), which schedules the closing events. Adverts hold the world weakly and scheduled answers
 * hold the adverts weakly, so each side checks that the other still exists before it acts.
 */
#include "platform/packages/ads/primary_ad_sdk.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_world.h"

namespace gallows::ads {
namespace {

// Ids start at 1 and are shared by all engines of the process, so no two banners get the same one.
uint64_t next_banner_id() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace

const char* position_name(AdPosition position) {
  switch (position) {
    case AdPosition::kTop:
      return "Top";
    case AdPosition::kBottom:
      return "Bottom";
    case AdPosition::kTopLeft:
      return "TopLeft";
    case AdPosition::kTopRight:
      return "TopRight";
    case AdPosition::kBottomLeft:
      return "BottomLeft";
    case AdPosition::kBottomRight:
      return "BottomRight";
    case AdPosition::kCenter:
      return "Center";
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // when a new position is not handled above.
  return "Top";
}

const char* AdSize::name() const {
  switch (kind) {
    case Kind::kBanner:
      return "banner";
    case Kind::kSmartBanner:
      return "smart_banner";
    case Kind::kAnchoredAdaptive:
      return "anchored_adaptive";
  }
  return "banner";
}

// --- banners ---------------------------------------------------------------------------

BannerView::BannerView(std::weak_ptr<detail::AdWorld> world, std::string unit_id, AdSize size,
                       AdPosition position)
    : world_(std::move(world)),
      unit_id_(std::move(unit_id)),
      size_(size),
      position_(position),
      id_(next_banner_id()) {}

void BannerView::record(const char* call, bool ignored) {
  auto world = world_.lock();
  if (!world) return;
  Value details = {{"ad", "banner"}, {"unit", unit_id_}};
  // Compares the characters; comparing the two pointers would depend on where the literals are
  // stored.
  if (std::string_view(call) == "load") {
    details["size"] = size_.name();
    details["position"] = position_name(position_);
  }
  if (std::string_view(call) == "move") details["position"] = position_name(position_);
  // Only load() passes `ignored` for a banner that is not destroyed, so the other reason can only
  // be a load under way.
  if (ignored) details["ignored"] = destroyed_ ? "destroyed" : "already loading";
  world->journal.call(detail::kPrimary, call, std::move(details));
}

void BannerView::refresh_strip() {
  if (auto world = world_.lock()) world->banners.refresh(*this);
}

void BannerView::load(const AdRequest&) {
  auto world = world_.lock();
  if (!world) return;
  // One load at a time. A banner that has already loaded may load again, and keeps its state until
  // the new answer comes.
  if (destroyed_ || loading_) {
    record("load", true);
    return;
  }
  record("load");
  loading_ = true;
  // The weak pointer lets the game drop the banner while the answer is on its way; the answer then
  // does nothing. It requires the banner to be owned by a shared_ptr, as create_banner() arranges.
  std::weak_ptr<BannerView> self = weak_from_this();
  world->schedule(world->settings.latency, [self] {
    if (auto banner = self.lock()) banner->answer();
  });
}

void BannerView::answer() {
  // Cleared before the events are raised, so a handler can call load() again straight away.
  loading_ = false;
  auto world = world_.lock();
  // destroy() does not take the scheduled answer back, so an answer for a destroyed banner ends
  // here without an event.
  if (!world || destroyed_) return;
  const auto failure = world->load_failure(unit_id_);
  // A failed reload also clears the loaded state of an earlier success. The strip is refreshed
  // before the event, so handlers run with it up to date.
  loaded_ = !failure;
  refresh_strip();
  if (failure) {
    world->journal.event(detail::kPrimary, "failed_to_load",
                         {{"ad", "banner"}, {"unit", unit_id_}, {"message", *failure}});
    on_failed_to_load.raise("banner failed to load", *failure);
  } else {
    world->journal.event(detail::kPrimary, "loaded", {{"ad", "banner"}, {"unit", unit_id_}});
    on_loaded.raise("banner loaded");
  }
}

void BannerView::show() {
  record("show", destroyed_);
  if (destroyed_) return;
  hidden_ = false;
  refresh_strip();
}

void BannerView::hide() {
  record("hide", destroyed_);
  if (destroyed_) return;
  hidden_ = true;
  refresh_strip();
}

void BannerView::set_position(AdPosition position) {
  // The position changes before the call is recorded, because record() writes the current one to
  // the journal. A destroyed banner keeps its last position.
  if (!destroyed_) position_ = position;
  record("move", destroyed_);
  if (!destroyed_) refresh_strip();
}

void BannerView::destroy() {
  if (destroyed_) {
    record("destroy", true);
    return;
  }
  record("destroy");
  destroyed_ = true;
  loading_ = false;
  refresh_strip();
}

// --- full-screen adverts -------------------------------------------------------------

FullScreenAd::FullScreenAd(std::weak_ptr<detail::AdWorld> world, const char* format, bool rewarded,
                           std::string unit_id)
    : world_(std::move(world)),
      format_(format),
      rewarded_(rewarded),
      unit_id_(std::move(unit_id)) {}

// Accepts a load only in the empty state. A refused one is still written to the journal with the
// unit it asked for, but leaves the advert's own unit and state alone.
void FullScreenAd::request(const std::string& unit_id) {
  auto world = world_.lock();
  if (!world) return;
  Value details = {{"ad", format_}, {"unit", unit_id}};
  const char* ignored = state_ == State::kLoading   ? "already loading"
                        : state_ == State::kLoaded  ? "already loaded"
                        : state_ == State::kShowing ? "showing"
                                                    : nullptr;
  if (ignored) {
    details["ignored"] = ignored;
    world->journal.call(detail::kPrimary, "load", std::move(details));
    return;
  }
  world->journal.call(detail::kPrimary, "load", std::move(details));
  unit_id_ = unit_id;
  state_ = State::kLoading;
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  // The latency is read now, while the fill rate and the connection are looked at when the answer
  // falls due.
  world->schedule(world->settings.latency, [self] {
    if (auto ad = self.lock()) ad->answer();
  });
}

void FullScreenAd::answer() {
  auto world = world_.lock();
  if (!world || state_ != State::kLoading) return;
  const auto failure = world->load_failure(unit_id_);
  state_ = failure ? State::kEmpty : State::kLoaded;
  if (failure) {
    world->journal.event(detail::kPrimary, "failed_to_load",
                         {{"ad", format_}, {"unit", unit_id_}, {"message", *failure}});
    on_failed_to_load.raise("failed to load", *failure);
  } else {
    world->journal.event(detail::kPrimary, "loaded", {{"ad", format_}, {"unit", unit_id_}});
    on_loaded.raise("loaded");
  }
}

void FullScreenAd::show() {
  auto world = world_.lock();
  if (!world) return;
  Value details = {{"ad", format_}, {"unit", unit_id_}};
  // The overlay holds one advert at a time. An advert refused because another is up stays loaded
  // and can be shown later.
  if (state_ != State::kLoaded || world->overlay.is_up()) {
    details["ignored"] = state_ != State::kLoaded ? "not loaded" : "another advert is showing";
    // Has to come before the journal call, which moves `details` away.
    log::warn("the primary ad network shows no {}: {}", format_,
              details["ignored"].get<std::string>());
    world->journal.call(detail::kPrimary, "show", std::move(details));
    return;
  }
  world->journal.call(detail::kPrimary, "show", std::move(details));
  state_ = State::kShowing;
  ShowingAdvert advert;
  advert.network = AdNetwork::kPrimary;
  advert.format = format_;
  advert.unit = unit_id_;
  advert.rewarded = rewarded_;
  // The length is fixed here, so changing the settings during the advert does not change how long
  // it runs.
  advert.length = world->settings.length;
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  world->overlay.open(advert, [self](AdAction, bool played_to_end) {
    if (auto ad = self.lock()) ad->ended(played_to_end);
  });
}

void FullScreenAd::ended(bool played_to_end) {
  // Loadable again at once, so a closed handler can ask for the next one.
  state_ = State::kEmpty;
  auto world = world_.lock();
  if (!world) return;
  // A rewarded video that is ended early gives only the closed event.
  const bool reward = rewarded_ && played_to_end;
  const bool reward_last = world->settings.reward_after_close;
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  // Both events carry a copy of the unit. The advert is already empty, so a closed handler may
  // load another unit, and a reward delivered after it must still name the one that was watched.
  const std::string unit = unit_id_;
  auto closed = [self, unit, format = format_] {
    auto ad = self.lock();
    auto world = ad ? ad->world_.lock() : nullptr;
    if (!world) return;
    world->journal.event(detail::kPrimary, "closed", {{"ad", format}, {"unit", unit}});
    ad->on_closed.raise("closed");
  };
  auto rewarded = [self, unit, format = format_] {
    auto ad = self.lock();
    auto world = ad ? ad->world_.lock() : nullptr;
    if (!world) return;
    world->journal.event(detail::kPrimary, "rewarded", {{"ad", format}, {"unit", unit}});
    ad->deliver_reward();
  };
  // Both events fall due at the same moment, and deliver_due() breaks the tie by the order of
  // scheduling. These lines alone therefore decide which comes first, and a delay of 0 still
  // leaves them to the next delivery instead of raising them inside this call.
  if (reward && !reward_last) world->schedule(0, rewarded);
  world->schedule(0, closed);
  if (reward && reward_last) world->schedule(0, rewarded);
}

// The base class is initialised first and takes a copy; only then is the argument moved into
// configured_unit_. Moving it in the base's initialiser would leave nothing for the member.
InterstitialAd::InterstitialAd(std::weak_ptr<detail::AdWorld> world, std::string unit_id)
    : FullScreenAd(std::move(world), "interstitial", false, unit_id),
      configured_unit_(std::move(unit_id)) {}

void InterstitialAd::load(const AdRequest&) {
  request(configured_unit_);
}

RewardBasedVideoAd::RewardBasedVideoAd(std::weak_ptr<detail::AdWorld> world)
    : FullScreenAd(std::move(world), "rewarded_video", true, "") {}

void RewardBasedVideoAd::load(const AdRequest&, const std::string& unit_id) {
  request(unit_id);
}

// Reached through the base class's rewarded event, which ended() schedules only for rewarded
// formats, so interstitials never get here.
void RewardBasedVideoAd::deliver_reward() {
  on_rewarded.raise("rewarded", Reward{});
}

// --- the network -----------------------------------------------------------------------

void PrimaryAdSdk::initialize(const std::string& app_id) {
  auto world = world_.lock();
  if (!world) return;
  Value details = {{"app_id", app_id}};
  // An empty id is recorded and warned about but changes nothing: an id and initialised state from
  // an earlier call remain.
  if (app_id.empty()) {
    details["ignored"] = "no application id";
    log::warn("the primary ad network cannot be initialised without an application id");
  } else {
    app_id_ = app_id;
    initialized_ = true;
  }
  world->journal.call(detail::kPrimary, "initialize", std::move(details));
}

std::shared_ptr<BannerView> PrimaryAdSdk::create_banner(const std::string& unit_id, AdSize size,
                                                        AdPosition position) {
  // When the engine is gone the caller still gets a banner, one whose calls do nothing visible
  // because its world cannot be locked.
  auto banner = std::make_shared<BannerView>(world_, unit_id, size, position);
  if (auto world = world_.lock()) world->banners.track(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> PrimaryAdSdk::create_interstitial(const std::string& unit_id) {
  return std::make_shared<InterstitialAd>(world_, unit_id);
}

// Created on first use and then shared, so event handlers stay attached from one video to the
// next, and a load made while one is loading, loaded or showing is ignored.
std::shared_ptr<RewardBasedVideoAd> PrimaryAdSdk::rewarded_video() {
  if (!rewarded_) rewarded_ = std::make_shared<RewardBasedVideoAd>(world_);
  return rewarded_;
}

}  // namespace gallows::ads
