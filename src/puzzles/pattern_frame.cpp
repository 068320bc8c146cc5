/*
 * Judges several kinds of timed ring puzzle through one set of shared counters. Each update runs
 * the countdown, compares the counters with totalMatchedPatterens and reports completion or
 * failure. The tag of the puzzle object plays no part in that; it matters on disable, when
 * reset_pieces uses it to choose what has to be restored on each ring and its first child. The
 * counters outlive this object, so they are cleared on completion, on failure and on disable.
 */
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_frames.h"
#include "puzzles/rings.h"

using game::puzzles::set_enabled_on;

namespace {

// A ring of the "4SkullPuzzle" or the staged rings: the ring itself and its piece.
gallows::GameObject* first_child(const gallows::GameObject& ring) {
  return ring.transform().child_count() > 0 ? &ring.transform().child(0).game_object() : nullptr;
}

}  // namespace

void Puzzle_CompleteCheck::begin() {
  instance = this;
  puzzle_tym_left = Puzzle_Tym;
  game_object().engine().app().collect_memory();
  gallows::Camera* main = gallows::Camera::main();
  // There may be no main camera at this moment, in which case the reference is left empty.
  MainCamera = main ? &main->game_object() : nullptr;
  PlayOn = false;
}

void Puzzle_CompleteCheck::update() {
  // Runs before the checks so that they judge the time left in this frame.
  game::puzzles::run_countdown(puzzle_tym_left, PlayOn, Puzzle_tym_textDisplay);
  const int needed = totalMatchedPatterens;
  const bool time_left = puzzle_tym_left > 0;
  // With a target of 4, the fourth match completes the puzzle only if time remains. At zero time
  // all three branches are closed and the failure below applies instead.
  if (Pattren_match::skull_twister_count == needed && time_left) {
    Complete_twister_count();
    gallows::log::info("skull_twister_count");
  } else if (Pattren_match::Twist_of_hollow == needed && time_left) {
    Complete_Twist_of_hollow();
    gallows::log::info("Twist_of_hollow");
  } else if (Pattren_match::pathLength == static_cast<float>(needed) && time_left) {
    // The pathLength counter is a float, so the whole-number target is cast for the comparison.
    Complete_pathLength();
    gallows::log::info("pathLength");
  }
  if (puzzle_tym_left <= 0) {
    game::puzzles::report_failed();
    game::puzzles::reset_shared_counters();
  }
  // The first correct move of a trigger or controller puzzle takes the hint away.
  if (game::puzzles::in_gameplay_scene() &&
      (Pattren_match::pathLength == 1 || Pattren_match::Twist_of_hollow == 1) && Tutorial)
    Tutorial->set_active(false);
}

void Puzzle_CompleteCheck::Complete_twister_count() {
  game::puzzles::report_complete();
  // Left at the target value, the counter would report completion again on the next update.
  Pattren_match::skull_twister_count = 0;
}

void Puzzle_CompleteCheck::Complete_Twist_of_hollow() {
  game::puzzles::report_complete();
  Pattren_match::Twist_of_hollow = 0;
}

void Puzzle_CompleteCheck::Complete_pathLength() {
  game::puzzles::report_complete();
  Pattren_match::pathLength = 0;
}

void Puzzle_CompleteCheck::on_disable() {
  // Clears progress from a puzzle closed half way, which would otherwise count toward the next one
  // opened.
  game::puzzles::reset_shared_counters();
  reset_pieces();
}

void Puzzle_CompleteCheck::reset_pieces() {
  // The tag names the kind of puzzle. A tag that matches no branch below leaves the rings as they
  // are.
  const std::string& kind = game_object().tag();
  for (int k = 0; k < Bots.size(); ++k) {
    gallows::GameObject* ring = Bots[k].get();
    // A missing ring is logged and skipped before its children are looked up, and the rest are
    // still reset.
    if (!ring) {
      gallows::log::warn("Puzzle_CompleteCheck on '{}': Bots[{}] is not set", game_object().path(),
                         k);
      continue;
    }
    gallows::GameObject* piece = first_child(*ring);
    if (kind == "4SkullPuzzle") {
      set_enabled_on<gallows::CircleCollider2D>(ring, true);
      set_enabled_on<Rotator>(ring, true);
      set_enabled_on<Circle_rorator>(piece, true);
      Pattren_match::skull_twister_count = 0;
    } else if (kind == "MusicPuzzel") {
      // For this kind the ring's collider is the one thing switched back on.
      set_enabled_on<gallows::CircleCollider2D>(ring, true);
    } else if (kind == "4inbetweenPuzzel") {
      set_enabled_on<gallows::CircleCollider2D>(ring, true);
      set_enabled_on<Rotator>(ring, true);
      // The ring's sprite and its piece are restored separately, since enabling the renderer does
      // not activate a child object.
      set_enabled_on<gallows::SpriteRenderer>(ring, true);
      if (piece) piece->set_active(true);
      Pattren_match::Twist_of_hollow = 0;
    } else if (kind == "ChinessLanguagePuzzel") {
      set_enabled_on<gallows::CircleCollider2D>(ring, true);
      Rotator* rotator = ring->get_component<Rotator>();
      // The completion image hangs on the Rotator, so a ring without one has no image to hide.
      if (rotator && rotator->CompleteImage) rotator->CompleteImage->set_active(false);
      set_enabled_on<gallows::SpriteRenderer>(ring, true);
      if (rotator) rotator->set_enabled(true);
      if (piece) {
        piece->set_active(true);
        // These flags are plain fields that activating the piece does not clear by itself, so a
        // staged ring would still count as entered or done.
        if (auto* orbit = piece->get_component<Circle_rorator>()) orbit->entered = false;
        if (auto* stage = piece->get_component<RoundCompleteCheck>()) stage->Done = false;
      }
      Pattren_match::Twist_of_hollow = 0;
      Pattren_match::skull_twister_count = 0;
      // Brings the stages back to the first: with four rings, MainRings 1 to 3 are hidden and
      // entry 0 is left alone. MainRings therefore needs an entry for each index of Bots above 0.
      if (k >= 1) MainRings[k]->set_active(false);
    }
  }
}
