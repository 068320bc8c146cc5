#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/data/value.h"
#include "platform/packages/ads/ad_overlay.h"
#include "platform/packages/ads/ad_settings.h"
#include "platform/packages/ads/primary_ad_sdk.h"
#include "platform/packages/ads/video_ad_sdk.h"

namespace gallows {
class Engine;
}

namespace gallows::ads {

namespace detail {
class AdWorld;
}

// The two simulated ad networks of one engine (installed into every engine).
//
// Timing. Loads answer after the latency, in real time; the answer fills with the fill
// rate, drawn from the engine's random generator. Every SDK event - loaded, failed to
// load, rewarded, closed, a video's show result - reaches the game on the main thread in
// one place of the frame: this subsystem's input phase (before_update), after the
// physics steps and before the components' frame steps. An event never arrives inside
// the call that caused it.
//
// Full-screen adverts. A shown interstitial, rewarded video or video placement is an
// overlay of `length` seconds. While it is up the engine's frames are held: no game time
// passes and no component runs, as for an app in the background; the overlay counts the
// real time, takes the player's presses on its buttons and ends by itself at its length.
// The first frame after it ends delivers its events.
class AdSimulation : public Subsystem {
 public:
  explicit AdSimulation(Engine& engine);
  ~AdSimulation() override;

  // The simulation of an engine, or of the current one; throws EngineError without one.
  static AdSimulation& of(Engine& engine);
  static AdSimulation& current();

  PrimaryAdSdk& primary() { return primary_; }
  VideoAdSdk& video() { return video_; }

  const AdSimulationSettings& settings() const;
  // Throws std::invalid_argument when problem_with finds one.
  void set_settings(const AdSimulationSettings& settings);

  bool advert_showing() const;
  const ShowingAdvert* showing() const;
  // Finishes, skips or closes the advert that is up. Empty when done; otherwise why not.
  std::string act(AdAction action);

  // The calls and events since the previous call, for the runner's snapshots.
  std::vector<Value> take_journal();
  const std::deque<Value>& journal() const;

  bool holds_frame(float unscaled_dt) override;
  void before_update() override;
  void end_of_frame() override;

 private:
  Engine& engine_;
  std::shared_ptr<detail::AdWorld> world_;
  PrimaryAdSdk primary_;
  VideoAdSdk video_;
};

// The networks of the current engine, as game code reaches them.
PrimaryAdSdk& primary_sdk();
VideoAdSdk& video_sdk();

}  // namespace gallows::ads
