/*
 * Sets up the level, buzzers and scene parts that the puzzle tests share, and clears the static
 * state that outlives a test. open() comes first, then the helpers hang objects under a puzzle
 * root before the puzzle is opened.
 */
#include "puzzles/puzzle_fixture.h"

#include "audio_game/sound_test_support.h"

#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_frames.h"

namespace gallows::testing {

PuzzleTest::PuzzleTest() {
  game::puzzles::reset_shared_counters();
}

PuzzleTest::~PuzzleTest() {
  game::puzzles::reset_shared_counters();
  // These statics would otherwise carry pointers from this test's scene into the next test.
  Puzzle_CompleteCheck::instance = nullptr;
  clockPuzzelCheck::Instance = nullptr;
  Level_Check::Instance = nullptr;
}

void PuzzleTest::open() {
  open_level(1, 3);
  GameObject* sounds = engine.create_object("Buzzers");
  sound_test::add_clip("puzzle_test_buzz", 0.5);
  correct = sounds->add_component<AudioSource>();
  // Match and miss share a clip but need a source each, so that correct_played() and
  // wrong_played() can tell them apart.
  wrong = engine.create_object("Wrong", &sounds->transform())->add_component<AudioSource>();
  correct->clip = AssetRef<AudioClip>("puzzle_test_buzz");
  wrong->clip = AssetRef<AudioClip>("puzzle_test_buzz");
  sound->buzz_Correct_Puzzel = correct;
  sound->buzz_Wrong_Puzzel = wrong;
}

GameObject* PuzzleTest::child(GameObject& parent, const std::string& name, bool active) {
  GameObject* o = engine.create_object(name, &parent.transform());
  o->set_active(active);
  return o;
}

Text* PuzzleTest::text(GameObject& parent, const std::string& name) {
  return child(parent, name)->add_component<Text>();
}

PuzzleTest::Ring PuzzleTest::make_ring(GameObject& parent, const std::string& name, Vec3 position) {
  Ring r{};
  r.ring = child(parent, name);
  r.ring->transform().set_position(position);
  r.ring->add_component<CircleCollider2D>()->set_radius(1.4f);
  r.piece = child(*r.ring, "Piece");
  auto* piece_collider = r.piece->add_component<CircleCollider2D>();
  piece_collider->set_radius(0.2f);
  piece_collider->set_trigger(true);
  r.orbit = r.piece->add_component<Circle_rorator>();
  r.orbit->Circle = r.ring;
  // With its own radius of 0.2 the piece reaches 1.2 from the centre, inside the ring's touch
  // collider of 1.4.
  r.orbit->Radius = 1;
  GameObject* marker = child(*r.ring, "Marker");
  marker->set_tag("end");
  r.done = child(*r.ring, "Done", false);
  r.rotator = r.ring->add_component<Rotator>();
  r.rotator->circle = r.piece;
  r.rotator->CompleteImage = r.done;
  r.rotator->speed = 30;
  return r;
}

}  // namespace gallows::testing
