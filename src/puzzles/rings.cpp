/*
 * Runs the ring-stop puzzles: Rotator spins a ring and judges each stop by its piece, whose
 * entered flag follows contacts with the marker. A correct stop raises a counter in Pattren_match,
 * one for touches and another for controller presses. Presses alternate between stop and resume by
 * the parity of a. The piece's Working flag links the classes: parentcheck copies it to a child
 * piece, and RoundCompleteCheck reads it to bring on the next staged ring.
 */
#include "puzzles/rings.h"

#include <cmath>
#include <stdexcept>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr const char* kStagedRingsTag = "AlphaBots";
constexpr const char* kMarkerTag = "end";
// Child indexes start at 0, so index 3 needs a child count above 3, which is what the match code
// tests before it asks for the child.
constexpr int kRingGlowChild = 3;  // a ring's fourth child may carry a glow animation

bool parent_tagged(const gallows::Component& c, const char* tag) {
  const gallows::Transform* parent = c.transform().parent();
  return parent && parent->game_object().compare_tag(tag);
}

// Point 0 and 1 of a line renderer at two objects' x and y, z = 0.
void set_line_point(gallows::LineRenderer& line, int index, const gallows::GameObject& at) {
  if (line.position_count() < 2) line.set_position_count(2);
  const gallows::Vec3 p = at.transform().position();
  line.SetPosition(index, {p.x, p.y, 0});
}

}  // namespace

namespace game::puzzles {

void spin(gallows::Transform& transform, float& angle, int speed, bool reverse) {
  const float step = gallows::game_time().delta_time * static_cast<float>(speed);
  angle += reverse ? -step : step;
  transform.set_rotation(gallows::quat_from_euler({0, 0, angle}));
}

}  // namespace game::puzzles

// --- Rotator -------------------------------------------------------------------------------

void Rotator::begin() {
  // This runs on enable and again on start, so it must give the same result when repeated.
  reclick = true;
  spin_again = true;
  a = 0;
  controller_match_ = false;
  // Staged rings come on one after another during a puzzle and keep its count.
  if (!parent_tagged(*this, kStagedRingsTag)) {
    Pattren_match::skull_twister_count = 0;
    Pattren_match::Twist_of_hollow = 0;
  }
  if (CompleteImage) CompleteImage->set_active(false);
}

void Rotator::update() {
  if (spin_again) game::puzzles::spin(transform(), x, speed, Reverse);
}

// The piece is looked up on each call, and a missing component throws instead of counting as a
// miss.
Circle_rorator& Rotator::piece() const {
  Circle_rorator* rorator = circle->get_component<Circle_rorator>();
  if (!rorator)
    throw std::runtime_error("the ring's piece '" + circle->path() +
                             "' has no Circle_rorator, so the ring cannot be judged");
  return *rorator;
}

void Rotator::resume() {
  // A match clears reclick, so a later resume press leaves the matched ring stopped.
  if (!reclick) return;
  spin_again = true;
  piece().Working = true;
}

void Rotator::miss() {
  // With reclick set, the next press is an even one and starts ring and piece again.
  reclick = true;
  spin_again = false;
  piece().Working = false;
  game::puzzles::buzz_wrong();
}

void Rotator::on_pointer_down() {
  // The first press makes a 1 and is judged as a stop; the second makes it 2 and resumes.
  if (++a % 2 == 0) {
    resume();
    return;
  }
  Circle_rorator& orbit = piece();
  if (!orbit.entered) {
    miss();
    return;
  }
  reclick = false;
  spin_again = false;
  orbit.Working = false;
  // The matched ring takes no more touches.
  game::puzzles::set_enabled_on<gallows::CircleCollider2D>(&game_object(), false);
  ++Pattren_match::skull_twister_count;
  game::puzzles::buzz_correct();
  if (CompleteImage) CompleteImage->set_active(true);
  if (transform().child_count() > kRingGlowChild)
    game::puzzles::set_enabled_on<gallows::Animation>(
        &transform().child(kRingGlowChild).game_object(), false);
}

void Rotator::Stopit() {
  // A ring matched from its controller counts once: its controller takes no more presses
  // until the puzzle opens again.
  if (controller_match_) return;
  if (++a % 2 == 0) {
    resume();
    return;
  }
  Circle_rorator& orbit = piece();
  if (!orbit.entered || !reclick) {
    miss();
    return;
  }
  reclick = false;
  spin_again = false;
  controller_match_ = true;
  // Disabling the piece leaves its Working flag true, unlike a touch match, which clears it.
  orbit.set_enabled(false);  // the piece stops where it is
  if (CompleteImage) CompleteImage->set_active(true);
  set_enabled(false);
  ++Pattren_match::Twist_of_hollow;
  gallows::log::info("{}", Pattren_match::Twist_of_hollow);
  game::puzzles::buzz_correct();
  if (Handel) game::puzzles::set_enabled_on<gallows::Animation>(Handel.get(), false);
}

// --- Circle_rorator --------------------------------------------------------------------------

void Circle_rorator::begin() {
  entered = false;
  Working = true;
  const gallows::Vec3 centre = Circle->transform().position();
  // The centre is sampled here only, so moving Circle later has no effect on the orbit until begin
  // runs again.
  _centre = {centre.x, centre.y};
  if (DrawLineOnScreen) {
    l = get_component<gallows::LineRenderer>();
    set_line_point(*l, 0, *targets[0]);
  }
}

void Circle_rorator::update() {
  if (!Working) return;
  _angle += RotateSpeed * gallows::game_time().delta_time;
  // The position is worked out from the centre each time, so no error builds up along the path.
  // With centre (0, 0) and radius 0.93, angle 0 gives (0, 0.93) and a quarter turn gives (0.93,
  // 0), which is clockwise.
  transform().set_position(
      {_centre.x + Radius * std::sin(_angle), _centre.y + Radius * std::cos(_angle), 0});
}

void Circle_rorator::fixed_update() {
  if (!DrawLineOnScreen) return;
  // Both ends are set again on every physics step, so the line follows its targets as they move.
  set_line_point(*l, 0, *targets[0]);
  set_line_point(*l, 1, *targets[1]);
}

void Circle_rorator::touch_marker(gallows::Collider2D& other, bool touching) {
  // The latest marker contact decides the flag: entering sets it and leaving clears it. Objects
  // with other tags are ignored.
  if (other.game_object().compare_tag(kMarkerTag)) entered = touching;
}

void Circle_rorator::on_trigger_enter_2d(gallows::Collider2D& other) {
  touch_marker(other, true);
}
void Circle_rorator::on_trigger_exit_2d(gallows::Collider2D& other) {
  touch_marker(other, false);
}
void Circle_rorator::on_collision_enter_2d(gallows::Collider2D& other) {
  touch_marker(other, true);
}
void Circle_rorator::on_collision_exit_2d(gallows::Collider2D& other) {
  touch_marker(other, false);
}

// --- parentcheck, RoundCompleteCheck, Rotation -----------------------------------------------

void parentcheck::start() {
  gallows::Transform* parent = transform().parent();
  ParentRotator = parent ? parent->game_object().get_component<Circle_rorator>() : nullptr;
  own_ = get_component<Circle_rorator>();
}

void parentcheck::update() {
  // The parent needs a Circle_rorator whenever this object has one, because its flag is read every
  // frame.
  if (own_) own_->set_enabled(ParentRotator->Working);
}

void RoundCompleteCheck::start() {
  CurrentObject = get_component<Circle_rorator>();
  Done = false;
}

void RoundCompleteCheck::update() {
  // Stopped on its marker: the ring has just been matched by touch (a controller match
  // leaves the piece working and ends no stage).
  if (CurrentObject->Working || !CurrentObject->entered || Done) return;
  // Done is set before anything is switched, so the stage advances once.
  Done = true;
  if (NextRound) NextRound->set_active(true);
  game::puzzles::set_enabled_on<gallows::CircleCollider2D>(ThisRound.get(), false);
  game::puzzles::set_enabled_on<Rotator>(ThisRound.get(), false);
  game::puzzles::set_enabled_on<gallows::SpriteRenderer>(ThisRound.get(), false);
  // This object goes off last, after the next ring is on. ThisRound itself stays active and only
  // loses its collider, spin and sprite.
  game_object().set_active(false);
}

void Rotation::update() {
  if (spin_again) game::puzzles::spin(transform(), x, speed, Reverse);
}
