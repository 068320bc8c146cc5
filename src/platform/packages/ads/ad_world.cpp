/*
 * Keeps the queue of delayed network answers and decides whether a load fills. schedule() stamps
 * an answer with the time it falls due and a running number, and deliver_due() runs those whose
 * time has come against the clock that advance() moves.
 */
#include "platform/packages/ads/ad_world.h"

#include <algorithm>
#include <exception>

#include "platform/core/engine.h"

namespace gallows::ads::detail {

// The command line's overrides are read once, here; later changes to them do not reach this world.
AdWorld::AdWorld(Engine& e)
    : engine(e), settings(with_command_line(AdSimulationSettings{})), overlay(e), banners(e) {}

void AdWorld::schedule(double delay, std::function<void()> delivery) {
  pending_.push_back({clock_ + std::max(0.0, delay), next_order_++, std::move(delivery)});
}

void AdWorld::deliver_due() {
  const uint64_t before = next_order_;
  // Due answers leave pending_ before the first one runs, because a delivery may call schedule()
  // and grow that vector.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.due > clock_ || p.order >= before) return false;
    due.push_back(std::move(p));
    return true;
  });
  // std::sort keeps no order among equals, so the running number decides between answers due at
  // the same moment, such as a reward and its close.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) {
    // A handler that throws must not cost the remaining answers their delivery.
    try {
      p.deliver();
    } catch (const std::exception& e) {
      log::error("an ad network answer failed: {}", e.what());
    }
  }
}

bool AdWorld::online() const {
  return engine.app().internet_reachability() == Reachability::kReachable;
}

std::optional<std::string> AdWorld::load_failure(const std::string& unit) {
  if (unit.empty()) return "Invalid ad unit id: it is empty.";
  if (!online()) return "Network error: the device is offline.";
  if (settings.fill >= 1) return std::nullopt;
  // With a fill rate of 0.7 a draw of 0.69 fills and one of 0.7 does not.
  if (settings.fill <= 0 || !(engine.random().value() < settings.fill)) return "No fill.";
  return std::nullopt;
}

}  // namespace gallows::ads::detail
