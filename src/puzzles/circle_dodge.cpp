/*
 * Runs the token's lives and its progress bar. Trigger and collision callbacks both lead to met,
 * which tells circles from the destination by tag and reports the outcome. A hit only raises a
 * flag there, and the next update turns it into a flash sequence. TokenTrack works apart from
 * this, placing the token when enabled and measuring its x position each frame.
 */
#include "puzzles/circle_dodge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "progress/formatting.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr int kLives = 3;
constexpr int kFlashes = 5;
constexpr float kFlashHalf = 0.1f;

}  // namespace

// Called from both on_enable and start, so it has to give the same fresh state when run twice.
void CirclePlayer::begin() {
  SurviveChance = kLives;
  SurviveChanceText->text = game::format::plain_number(SurviveChance);
  Hit = false;
  MovingBar->set_value(0);
  set_connector(gallows::Color::white());
}

void CirclePlayer::set_connector(const gallows::Color& color) {
  if (ConnectorImage) ConnectorImage->color = color;
}

void CirclePlayer::update() {
  if (!Hit) return;
  start_sequence(Flash(), "Flash");
  // Lowering the flag here makes one flash out of any number of hits since the last update.
  Hit = false;
}

gallows::Sequence CirclePlayer::Flash() {
  // Five rounds of two 0.1 s halves take about one second, and the connector ends white.
  for (int i = 0; i < kFlashes; ++i) {
    set_connector(gallows::Color::white());
    co_await gallows::seconds(kFlashHalf);
    set_connector(whateverColor);
    co_await gallows::seconds(kFlashHalf);
  }
  set_connector(gallows::Color::white());
}

void CirclePlayer::met(gallows::Collider2D& other) {
  const gallows::GameObject& what = other.game_object();
  if (what.compare_tag("CircleA")) {
    // Touches one to three bring the lives from 3 to 0, and the fourth one reports the failure.
    if (SurviveChance >= 1) {
      --SurviveChance;
      SurviveChanceText->text = game::format::plain_number(SurviveChance);
      Hit = true;
      game_object().engine().app().vibrate();
    } else {
      gallows::log::info("Wargae");
      game::puzzles::report_failed();
      set_connector(gallows::Color::white());
    }
  } else if (what.compare_tag("DestinationPoint")) {
    Complete_DestinationPoint();
    set_connector(gallows::Color::white());
  }
}

void CirclePlayer::Complete_DestinationPoint() {
  gallows::log::info("Complete..");
  game::puzzles::report_complete();
}

void TokenTrack::on_enable() {
  const gallows::Vec3 start = from->transform().position();
  gallows::Transform& t = token->transform();
  // Only x and y are taken from the start object; the token keeps its own z and so its depth.
  t.set_position({start.x, start.y, t.position().z});
}

void TokenTrack::update() {
  const float start = from->transform().position().x;
  const float span = to->transform().position().x - start;
  // Start and goal at nearly the same x would make the division below meaningless, so the bar
  // keeps its value.
  if (std::abs(span) < 1e-6f) return;
  // From start 2 to goal 10, a token at 6 gives 0.5. A goal to the left works too, as both
  // differences turn negative.
  bar->set_value(std::clamp((token->transform().position().x - start) / span, 0.0f, 1.0f));
}
