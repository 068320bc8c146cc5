/*
 * Moves 2D puzzle tokens in several independent ways and handles what they run into. Swipeit
 * judges a touch once, when it ends; swipe instead rebuilds its flags every frame during a drag,
 * and Puzzle_Player_Behaviour turns those flags into steps of the same sizes. PlayerMove sets a
 * physics velocity, and player_throw places its object along a line by elapsed time. Where a
 * component has a met(), trigger and collision contacts both go through it.
 */
#include "puzzles/token_controls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "puzzles/pin_forward.h"

namespace {

constexpr float kVerticalStep = 0.5f;
constexpr float kSidewaysStep = 1.5f;
constexpr float kAxisSpeed = 10;

void step(const gallows::Ref<gallows::Transform>& token, const gallows::Vec3& by) {
  token->set_position(token->position() + by);
}

}  // namespace

void Swipeit::update() {
  const gallows::Input& in = gallows::input();
  if (in.touch_count() == 0) return;
  const gallows::Touch& touch = in.get_touch(0);
  if (touch.phase == gallows::TouchPhase::kBegan) startPos = touch.position;
  if (touch.phase != gallows::TouchPhase::kEnded) return;
  const gallows::Vec2 moved = touch.position - startPos;
  // The axes are tested separately, so one slanted swipe can move the token twice: with both
  // minimums at 50, a swipe of (-80, 60) steps 0.5 up and then 1.5 left. The comparison is strict,
  // so even with a minimum of 0 a touch that did not move does nothing.
  if (std::abs(moved.y) > minSwipeDistY)
    step(player, {0, moved.y > 0 ? kVerticalStep : -kVerticalStep, 0});
  if (std::abs(moved.x) > minSwipeDistX)
    step(player, {moved.x > 0 ? kSidewaysStep : -kSidewaysStep, 0, 0});
}

void swipe::update() {
  const gallows::Input& in = gallows::input();
  // Cleared before any input is read, so a flag lives only for the frame that set it.
  tap = swipeleft = swiperight = swipeup = swipedown = false;
  // The start point is taken when the pointer goes down, not again while it is held: a
  // drag is measured from where it began.
  if (in.pointer_went_down()) {
    tap = isdragging = true;
    starttouch = in.pointer_position();
  } else if (in.pointer_went_up()) {
    isdragging = false;
    Reset();
  }
  // The touch is read after the pointer, so where both report a press the touch position becomes
  // the start. That matches the delta below, which prefers the touch as well.
  if (in.touch_count() > 0) {
    const gallows::Touch& touch = in.get_touch(0);
    if (touch.phase == gallows::TouchPhase::kBegan) {
      tap = isdragging = true;
      starttouch = touch.position;
    } else if (touch.phase == gallows::TouchPhase::kEnded ||
               touch.phase == gallows::TouchPhase::kCanceled) {
      isdragging = false;
      Reset();
    }
  }
  swipedelta = {0, 0};
  if (isdragging) {
    if (in.touch_count() > 0)
      swipedelta = in.get_touch(0).position - starttouch;
    else if (in.pointer_held())
      swipedelta = in.pointer_position() - starttouch;
  }
  if (std::abs(swipedelta.x) > std::abs(swipedelta.y)) {
    (swipedelta.x < 0 ? swipeleft : swiperight) = true;
    (swipedelta.y < 0 ? swipedown : swipeup) = true;
  }
}

void swipe::Reset() {
  isdragging = false;
  starttouch = swipedelta = {0, 0};
}

void Puzzle_Player_Behaviour::update() {
  if (swipecontrols->SwipeLeft()) step(player, {-kSidewaysStep, 0, 0});
  if (swipecontrols->SwipeRight()) step(player, {kSidewaysStep, 0, 0});
  if (swipecontrols->SwipeUp()) step(player, {0, kVerticalStep, 0});
  if (swipecontrols->SwipeDown()) step(player, {0, -kVerticalStep, 0});
}

// Removes the object this component sits on, which need not be the one `player` points to.
void Puzzle_Player_Behaviour::met(gallows::Collider2D& other) {
  if (other.game_object().compare_tag(game::puzzles::kHazardTag))
    game_object().engine().destroy(&game_object());
}

void PlayerMove::start() {
  rb = get_component<gallows::Rigidbody2D>();
}

void PlayerMove::update() {
  directionX = gallows::input().get_axis("Horizontal");
  // The vertical speed is put back to 0 every frame, so gravity cannot build up a fall. An axis
  // value of 0.5 gives a sideways speed of 5.
  rb->set_velocity({directionX * kAxisSpeed, 0});
}

void player_throw::start() {
  startTime = static_cast<float>(gallows::game_time().time);
  // Measured once, while update() reads the markers afresh: moving a marker later changes the
  // path, but progress is still measured against this length.
  journeyLength = glm::distance(startMarker->position(), endMarker->position());
}

void player_throw::update() {
  if (!throwP) return;
  const gallows::Vec3 from = startMarker->position();
  const gallows::Vec3 to = endMarker->position();
  // Markers in one place make a line of no length: the scene is wrong, and there is no
  // fraction of the way to go.
  if (!(journeyLength > 0)) {
    // Once thrown, update() comes here every frame, so the flag limits the error to one log entry.
    if (!reported_empty_line_)
      gallows::log::error(
          "player_throw on '{}': its start and end markers stand at the same place; the token "
          "is not thrown",
          game_object().path());
    reported_empty_line_ = true;
    return;
  }
  const float travelled = (static_cast<float>(gallows::game_time().time) - startTime) * speed;
  // With a length of 4 and a speed of 2, one second after startTime gives 2 / 4 = 0.5, the middle
  // of the line. The clamp holds the token at the end marker once `travelled` exceeds the length.
  const float f = std::clamp(travelled / journeyLength, 0.0f, 1.0f);
  transform().set_position(from + (to - from) * f);
}

// Contacts count before the throw too, since throwP is not consulted. `complete` may be left
// unset, and reaching the goal then does nothing.
void player_throw::met(gallows::Collider2D& other) {
  const gallows::GameObject& what = other.game_object();
  if (what.compare_tag(game::puzzles::kHazardTag))
    game_object().engine().destroy(&game_object());
  else if (what.compare_tag(game::puzzles::kGoalTag) && complete)
    complete->set_active(true);
}
