#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// The circle-dodge puzzle: a token with three lives must reach its destination past
// circles (tagged "CircleA") that cost a life on every touch. Each hit flashes the
// connector image and vibrates the device; a hit with no life left fails the puzzle and
// reaching the object tagged "DestinationPoint" completes it.
class CirclePlayer : public gallows::Component {
 public:
  int SurviveChance = 3;
  gallows::Ref<gallows::Text> SurviveChanceText;
  gallows::Ref<gallows::Image> ConnectorImage;  // its colour flashes on a hit
  bool Hit = false;
  gallows::Color whateverColor{1, 0, 0, 1};
  gallows::Ref<gallows::Scrollbar> MovingBar;

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  void on_trigger_enter_2d(gallows::Collider2D& other) override { met(other); }
  void on_collision_enter_2d(gallows::Collider2D& other) override { met(other); }

  void Complete_DestinationPoint();

 private:
  void begin();
  void met(gallows::Collider2D& other);
  void set_connector(const gallows::Color& color);
  gallows::Sequence Flash();
};

// The token's way in the circle-dodge puzzle: each opening puts the token back at its
// start, so that trying again starts fresh (the frame leaves this puzzle's token where it
// was), and a bar shows how far it has come toward its goal (by x, 0 to 1).
class TokenTrack : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> token;
  gallows::Ref<gallows::GameObject> from;
  gallows::Ref<gallows::GameObject> to;
  gallows::Ref<gallows::Scrollbar> bar;

  void on_enable() override;
  void update() override;
};
