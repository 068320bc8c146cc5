/*
 * Judges a timed ring puzzle by polling shared counters that are compared here with
 * totalMatchedPatterens. Each update runs the countdown first, then reports completion if a
 * counter has reached the target with time left, or failure once the time is used up. Disabling
 * the frame puts its pieces back to a playable state, so the next opening starts from unmatched
 * rings.
 */
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_frames.h"
#include "puzzles/rings.h"

using game::puzzles::set_enabled_on;

void clockPuzzelCheck::begin() {
  Instance = this;
  PlayOn = false;
  puzzle_tym_left = Puzzle_Tym;
  game_object().engine().app().collect_memory();
}

void clockPuzzelCheck::update() {
  game::puzzles::run_countdown(puzzle_tym_left, PlayOn, Puzzle_tym_textDisplay);
  const int needed = totalMatchedPatterens;
  const bool time_left = puzzle_tym_left > 0;
  // The branches exclude one another, so one frame completes through at most one counter.
  // Requiring time left also keeps completion and the failure below from both happening in a
  // frame.
  if (Pattren_match::skull_twister_count == needed && time_left) {
    Complete_skull_twister_count();
    gallows::log::info("skull_twister_count");
  } else if (Pattren_match::Twist_of_hollow == needed && time_left) {
    Complete_Twist_of_hollow2();
    gallows::log::info("Twist_of_hollow2");
  } else if (Pattren_match::pathLength == static_cast<float>(needed) && time_left) {
    Complete_pathLength2();
    gallows::log::info("Complete_pathLength2");
  }
  if (puzzle_tym_left <= 0) {
    game::puzzles::report_failed();
    game::puzzles::reset_shared_counters();
  }
}

void clockPuzzelCheck::Complete_skull_twister_count() {
  game::puzzles::report_complete();
  // Clearing the counter after the report stops the same match from being reported again on the
  // next update; the two methods below do the same for their counters.
  Pattren_match::skull_twister_count = 0;
}

void clockPuzzelCheck::Complete_Twist_of_hollow2() {
  game::puzzles::report_complete();
  Pattren_match::Twist_of_hollow = 0;
}

void clockPuzzelCheck::Complete_pathLength2() {
  game::puzzles::report_complete();
  Pattren_match::pathLength = 0;
}

void clockPuzzelCheck::on_disable() {
  for (int k = 0; k < Bots.size(); ++k) {
    gallows::GameObject* piece = Bots[k].get();
    // An unset entry is logged and passed over so that the remaining pieces are still reset.
    if (!piece) {
      gallows::log::warn("clockPuzzelCheck on '{}': Bots[{}] is not set", game_object().path(), k);
      continue;
    }
    set_enabled_on<gallows::CircleCollider2D>(piece, true);
    set_enabled_on<Circle_rorator>(piece, true);
    Pattren_match::skull_twister_count = 0;
    Pattren_match::Twist_of_hollow = 0;
    Circle_rorator* orbit = piece->get_component<Circle_rorator>();
    // The ring is reached through the piece: its Circle_rorator names the ring in Circle, and the
    // Rotator sits on that ring. A gap anywhere in this chain yields null and skips the ring part
    // of the reset.
    gallows::GameObject* ring = orbit ? orbit->Circle.get() : nullptr;
    Rotator* rotator = ring ? ring->get_component<Rotator>() : nullptr;
    if (!rotator) continue;
    if (rotator->CompleteImage) rotator->CompleteImage->set_active(false);
    // A ring matched from its controller was switched off; it spins and takes presses
    // afresh at the next opening.
    rotator->set_enabled(true);
  }
}
