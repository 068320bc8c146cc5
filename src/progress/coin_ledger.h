#pragma once

// Every change of the coin balance reads the stored value, adds and writes it back at
// once, so a change is never lost to a stale copy.

namespace game::coins {

inline constexpr int kLevelCompleted = 200;
inline constexpr int kPuzzleCompleted = 100;
inline constexpr int kGuardKilled = 25;
inline constexpr int kHintReward = 100;
inline constexpr int kHintCost = 50;
inline constexpr int kBribeCost = 500;

int balance();
void add(int amount);
// Takes `cost` only when the balance is above it (cost + 1 or more), so the balance never
// goes below zero; returns whether it was taken.
bool spend_if_above(int cost);

}  // namespace game::coins
