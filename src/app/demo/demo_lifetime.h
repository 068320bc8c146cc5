#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gallows {

// Destroys its object `lifetime` seconds of game time after start (0: never), and can
// destroy other objects after a delay.
class DemoLifetime : public Component {
 public:
  float lifetime = 1.0f;
  Ref<GameObject> target;

  void start() override;
  void on_destroy() override;

  // Destroys `target` after `delay`; with no target set this is a missing reference.
  void DestroyTarget(float delay);
  void DestroyObject(Ref<GameObject> object, float delay);

 private:
  double started_at_ = 0;
};

}  // namespace gallows
