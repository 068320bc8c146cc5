/*
 * Registers the loader tests' components and enum names, so that scene and prefab files can set
 * their fields by name and tests can read them back through the same registry.
 */
#include "data/loader_components.h"

#include "platform/data/type_builder.h"

// The names follow the order of LoaderMood's enumerators, so position 1, Alert, belongs to kAlert.
template <>
struct gallows::EnumNames<gallows::testing::LoaderMood> {
  static inline const std::vector<std::string> names{"Calm", "Alert", "Hunting"};
};

namespace gallows::testing {

// The hits counter is not registered: tests read it directly to see that a bound Hit call arrived.
GALLOWS_REGISTER(LoaderProbe) {
  type.field("count", &LoaderProbe::count)
      .field("speed", &LoaderProbe::speed)
      .field("armed", &LoaderProbe::armed)
      .field("label", &LoaderProbe::label)
      .field("tint", &LoaderProbe::tint)
      .field("offset", &LoaderProbe::offset)
      .field("spot", &LoaderProbe::spot)
      .field("mood", &LoaderProbe::mood)
      .field("target", &LoaderProbe::target)
      .field("partner", &LoaderProbe::partner)
      .field("counts", &LoaderProbe::counts)
      .field("waypoints", &LoaderProbe::waypoints)
      .field("listeners", &LoaderProbe::listeners)
      .read_only("level", &LoaderProbe::level)
      .action("Hit", &LoaderProbe::Hit);
}

GALLOWS_REGISTER(LoaderHealth) {
  // Files must use the name given here, maxHealth, and not the C++ member's name.
  type.field("maxHealth", &LoaderHealth::max_health)
      .field("owner", &LoaderHealth::owner)
      .field("weapon", &LoaderHealth::weapon);
}

GALLOWS_REGISTER(LoaderLog) {
  type.field("peer", &LoaderLog::peer);
}

}  // namespace gallows::testing
