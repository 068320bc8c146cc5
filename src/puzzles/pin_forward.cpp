/*
 * Moves the pin along a discrete track: a forward press copies the x and z of the next entry in
 * Positions, while up and down presses change only the height. Trigger and collision contacts
 * share one handler, which steps back on a hazard or reports completion on the goal. Both paths
 * rely on curPositionId naming the station the pin last took.
 */
#include "puzzles/pin_forward.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr float kStep = 0.5f;
constexpr float kUpLimit = 5.0f;
constexpr float kDownLimit = 1.25f;

}  // namespace

void Player_lerping::begin() {
  StartingTransform = transform().position();
  curPositionId = 0;
}

void Player_lerping::MOveup() {
  gallows::Vec3 p = transform().position();
  p.y = std::clamp(p.y + kStep, -kUpLimit, kUpLimit);
  transform().set_position(p);
}

void Player_lerping::MOvedown() {
  gallows::Vec3 p = transform().position();
  p.y = std::clamp(p.y - kStep, -kDownLimit, kDownLimit);
  transform().set_position(p);
}

void Player_lerping::MOveforward() {
  if (indexe > Positions.size() || curPositionId >= Positions.size() - 1) return;
  ++curPositionId;
  // The pin keeps its own height: at y 1 it goes to a station at (4, 0, 0) as (4, 1, 0).
  const gallows::Vec3 station = Positions[curPositionId]->transform().position();
  transform().set_position({station.x, transform().position().y, station.z});
}

void Player_lerping::Complete_circlebots() {
  game::puzzles::report_complete();
}

void Player_lerping::met(gallows::Collider2D& other) {
  const gallows::GameObject& what = other.game_object();
  if (what.compare_tag(game::puzzles::kHazardTag)) {
    // Station 0 has no predecessor, so a hit there changes nothing. Elsewhere the pin takes the
    // earlier station's whole position, height included.
    if (curPositionId <= 0) return;
    transform().set_position(Positions[curPositionId - 1]->transform().position());
    --curPositionId;
  } else if (what.compare_tag(game::puzzles::kGoalTag)) {
    Complete_circlebots();
    gallows::log::info("Complete_circlebots");
  }
}

void collisionCheck::touch(gallows::Collider2D& other, bool touching) {
  if (!other.game_object().compare_tag(game::puzzles::kHazardTag)) return;
  entered = touching;
  game::puzzles::set_enabled_on<gallows::SpriteRenderer>(&other.game_object(), touching);
}
