/*
 * Runs a timing lock from two components on one object: one slides the object between two points,
 * the other draws a target height and, on a touch, switches the slider off and compares the height
 * where it stopped. Drawing and resetting are separate steps: enabling does both, while start()
 * only resets, so the target already drawn stays. A match adds one to `pathLength`, which
 * Pattren_match holds for all triggers together.
 */
#include "puzzles/sketch_it.h"

#include <cmath>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr float kLowestTarget = 0.4f;
constexpr float kHighestTarget = 3.67f;
constexpr float kSamePoint = 0.00001f;
const gallows::Color kGreen{0, 1, 0, 1};
const gallows::Color kRed{1, 0, 0, 1};

// A remainder no longer than `step` lands exactly on `to`: over a distance of 1.0 at 0.3 a frame,
// three steps leave 0.1 and the fourth returns `to` itself. Puzzle_circle_behaviour::update()
// relies on that landing to notice the end of the track. The zero test keeps a negative step from
// dividing by zero.
gallows::Vec3 move_towards(const gallows::Vec3& from, const gallows::Vec3& to, float step) {
  const gallows::Vec3 along = to - from;
  const float distance = glm::length(along);
  if (distance <= step || distance == 0) return to;
  return from + along / distance * step;
}

}  // namespace

void Pointer_stop::draw_target() {
  MatchNumber = gallows::engine().random().range(kLowestTarget, kHighestTarget);
}

void Pointer_stop::on_enable() {
  draw_target();
  begin();
}

void Pointer_stop::begin() {
  matched = false;
  reclick = true;
  abcvre->text = game::puzzles::one_decimal(MatchNumber);
  // The marker is rounded to a tenth, but within() compares with the unrounded number: 2.34 puts
  // the marker at 2.3, while an errorrate of 0.3 accepts 2.04 to 2.64.
  StopingY = static_cast<float>(std::nearbyint(MatchNumber * 10.0) / 10.0);
  gallows::Vec3 marker = StopingPoint->position();
  marker.y = StopingY;
  StopingPoint->set_position(marker);
  m_SpriteRenderer = get_component<gallows::SpriteRenderer>();
  game::puzzles::set_enabled_on<Puzzle_circle_behaviour>(&game_object(), true);
  if (m_SpriteRenderer) m_SpriteRenderer->color = gallows::Color::white();
  a = 0;
}

bool Pointer_stop::within(float height) const {
  return MatchNumber - errorrate <= height && height <= MatchNumber + errorrate;
}

bool Pointer_stop::on_target() const {
  return within(transform().position().y);
}

void Pointer_stop::on_pointer_down() {
  MatchValue = transform().position().y;
  // Odd touches stop the trigger and even ones may release it; begin() sets the count back to 0,
  // so the first touch after it is a stop.
  if (++a % 2 == 1) {
    game::puzzles::set_enabled_on<Puzzle_circle_behaviour>(&game_object(), false);
    if (within(MatchValue)) {
      matched = true;
      // Clearing this keeps a later even touch from setting a matched trigger moving again.
      reclick = false;
      m_SpriteRenderer->color = kGreen;
      Pattren_match::pathLength += 1;
      game::puzzles::buzz_correct();
      game::puzzles::set_enabled_on<gallows::CircleCollider2D>(&game_object(), false);
      if (transform().child_count() > 0)
        game::puzzles::set_enabled_on<gallows::Animation>(&transform().child(0).game_object(),
                                                          false);
    } else {
      m_SpriteRenderer->color = kRed;
      reclick = true;
      game::puzzles::buzz_wrong();
    }
    return;
  }
  if (reclick) {
    game::puzzles::set_enabled_on<Puzzle_circle_behaviour>(&game_object(), true);
    m_SpriteRenderer->color = gallows::Color::white();
  }
}

void Puzzle_circle_behaviour::start() {
  // Start runs once: the trigger keeps its heading across openings.
  pointAPosition = {pointA->position().x, 0, 0};
  pointBPosition = {pointB->position().x, 0, 0};
  isreached = false;
}

void Puzzle_circle_behaviour::update() {
  const gallows::Vec3 here = transform().position();
  YaxiesValue->text = game::puzzles::one_decimal(here.y);
  const gallows::Vec3 c{here.x, 0, 0};
  const gallows::Ref<gallows::Transform>& target = isreached ? pointB : pointA;
  const gallows::Vec3& end = isreached ? pointBPosition : pointAPosition;
  transform().set_position(move_towards(here, target->position(), speed));
  // `here` is the position before this frame's move, so the turn comes one frame after the
  // landing. Only x counts, as read from the points in start(), so the two ends must differ in x
  // and keep it while the trigger runs.
  if (glm::length(c - end) < kSamePoint) isreached = !isreached;
}
