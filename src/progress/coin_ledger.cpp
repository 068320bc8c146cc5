/*
 * Keeps the coin balance in the settings store alone, with no copy held between calls.
 */
#include "progress/coin_ledger.h"

#include "platform/core/engine.h"
#include "progress/keys.h"

namespace game::coins {

int balance() {
  return gallows::prefs().get_int(keys::kTotalCoin);
}

void add(int amount) {
  gallows::prefs().set_int(keys::kTotalCoin, gallows::prefs().get_int(keys::kTotalCoin) + amount);
}

bool spend_if_above(int cost) {
  const int held = gallows::prefs().get_int(keys::kTotalCoin);
  // With a cost of 50, a balance of 50 is refused and 51 leaves 1.
  if (held <= cost) return false;
  gallows::prefs().set_int(keys::kTotalCoin, held - cost);
  return true;
}

}  // namespace game::coins
