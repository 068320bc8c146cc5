#pragma once

#include "platform/core/component.h"

namespace gallows {

// A character's health: the player's bar reads it, the level fails when it runs out, a
// hazard kills at once and a bribe restores it to full.
class Health : public Component {
 public:
  float currentHealth = 300;
  float maxHealth = 300;

  bool is_dead() const { return currentHealth <= 0; }
  // Instant kill: the health drops to 0 whatever it held.
  void InstantKill() { currentHealth = 0; }
  void ResetHealth() { currentHealth = maxHealth; }
};

}  // namespace gallows
