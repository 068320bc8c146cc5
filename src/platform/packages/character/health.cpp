/*
 * Registers Health's two numbers as fields and its kill and refill methods as actions, under their
 * C++ names.
 */
#include "platform/packages/character/health.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(Health) {
  type.field("currentHealth", &Health::currentHealth)
      .field("maxHealth", &Health::maxHealth)
      .action("InstantKill", &Health::InstantKill)
      .action("ResetHealth", &Health::ResetHealth);
}

}  // namespace gallows
