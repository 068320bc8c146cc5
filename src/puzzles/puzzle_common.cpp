/*
 * Passes a puzzle's outcome to the level manager and holds the small helpers that puzzles share
 * for timing, number text, counters and sounds. Both outcome reports go through one lookup, which
 * warns and yields null when there is no manager, so callers need no check of their own. The
 * counters are static, so a reset reaches every puzzle that reads them.
 */
#include "puzzles/puzzle_common.h"

#include <cmath>
#include <cstdio>

#include "audio/effect_sounds.h"
#include "flow/level_manger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "progress/formatting.h"
#include "progress/pattren_match.h"

namespace game::puzzles {
namespace {

constexpr int kGameplaySceneIndex = 1;

Level_Manger* level_manager(const char* outcome) {
  Level_Manger* manager = Level_Manger::instance.get();
  if (!manager)
    gallows::log::warn("no level manager in scene '{}': the puzzle's {} goes nowhere",
                       gallows::engine().scenes().active_scene_name(), outcome);
  return manager;
}

}  // namespace

void report_complete() {
  if (Level_Manger* manager = level_manager("completion")) manager->OnPuzzuleComplete();
}

void report_failed() {
  if (Level_Manger* manager = level_manager("failure")) manager->OnPuzzleFailed();
}

std::string countdown_text(double seconds) {
  return " " + format::minutes_seconds_truncated(seconds);
}

void run_countdown(float& left, bool paused, const gallows::Ref<gallows::Text>& display) {
  if (paused) return;
  // The remaining time is not held at zero here, so it goes negative once the time has run out.
  left -= gallows::game_time().delta_time;
  display->text = countdown_text(left);
}

bool in_gameplay_scene() {
  return gallows::engine().scenes().active_scene_index() == kGameplaySceneIndex;
}

void reset_shared_counters() {
  Pattren_match::pathLength = 0;
  Pattren_match::string_matcheing = 0;
  Pattren_match::skull_twister_count = 0;
  Pattren_match::Twist_of_hollow = 0;
}

std::string one_decimal(double value) {
  // Tenths, halves to the even neighbour, then the shortest form of that tenth.
  const double tenths = std::nearbyint(value * 10.0);
  const long whole = std::lround(tenths);
  // Whole tenths decide the form: 2.04 becomes 20 and prints "2", while 0.25 becomes 2.5, rounds
  // to the even 2 and prints "0.2".
  if (whole % 10 == 0) return std::to_string(whole / 10);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(whole) / 10.0);
  return buffer;
}

void buzz_correct() {
  play_effect_once(&SoundManager::buzz_Correct_Puzzel);
}

void buzz_wrong() {
  play_effect_once(&SoundManager::buzz_Wrong_Puzzel);
}

}  // namespace game::puzzles
