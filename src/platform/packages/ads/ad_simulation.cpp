#include "platform/packages/ads/ad_simulation.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/input/input.h"
#include "platform/packages/ads/ad_world.h"

namespace gallows::ads {
namespace {

[[maybe_unused]] const bool installed = register_engine_installer(
    [](Engine& engine) { engine.add_subsystem(std::make_unique<AdSimulation>(engine)); });

}  // namespace

AdSimulation::AdSimulation(Engine& engine)
    : engine_(engine),
      world_(std::make_shared<detail::AdWorld>(engine)),
      primary_(world_),
      video_(*world_) {}

AdSimulation::~AdSimulation() = default;

AdSimulation& AdSimulation::of(Engine& engine) {
  AdSimulation* found = engine.subsystem<AdSimulation>();
  if (!found) throw EngineError("this engine has no ad networks");
  return *found;
}

AdSimulation& AdSimulation::current() {
  return of(Engine::current());
}

const AdSimulationSettings& AdSimulation::settings() const {
  return world_->settings;
}

void AdSimulation::set_settings(const AdSimulationSettings& settings) {
  if (const std::string problem = problem_with(settings); !problem.empty())
    throw std::invalid_argument(problem);
  world_->settings = settings;
}

bool AdSimulation::advert_showing() const {
  return world_->overlay.is_up();
}

const ShowingAdvert* AdSimulation::showing() const {
  return world_->overlay.showing();
}

std::string AdSimulation::act(AdAction action) {
  return world_->overlay.act(action);
}

std::vector<Value> AdSimulation::take_journal() {
  return world_->journal.take_recent();
}

const std::deque<Value>& AdSimulation::journal() const {
  return world_->journal.recent();
}

bool AdSimulation::holds_frame(float unscaled_dt) {
  // The same clamp as the engine's frames, so a stall (a debugger, a dragged window)
  // does not jump an advert or a load to its end.
  const double dt = std::clamp(static_cast<double>(unscaled_dt), 0.0,
                               static_cast<double>(engine_.time().maximum_delta_time));
  world_->advance(dt);
  detail::AdWorld& world = *world_;
  if (!world.overlay.is_up()) return false;
  // Presses during the advert belong to it: take them out of the game's input so none
  // reaches the game once the advert is gone.
  if (Input* input = engine_.subsystem<Input>()) {
    input->before_update();
    world.overlay.take_pointer(input->pointer_events());
  }
  world.overlay.play(dt);
  return world.overlay.is_up();
}

void AdSimulation::before_update() {
  world_->deliver_due();
}

void AdSimulation::end_of_frame() {
  world_->banners.sweep();
}

PrimaryAdSdk& primary_sdk() {
  return AdSimulation::current().primary();
}

VideoAdSdk& video_sdk() {
  return AdSimulation::current().video();
}

}  // namespace gallows::ads
