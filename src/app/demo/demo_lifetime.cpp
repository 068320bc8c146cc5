/*
 * Asks the engine for delayed destruction, of its own object at start and of others on request.
 * When its own object is destroyed, it updates the shared demo statistics and logs how long the
 * object lasted, measured from the game time noted at start.
 */
#include "app/demo/demo_lifetime.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(DemoLifetime) {
  type.field("lifetime", &DemoLifetime::lifetime)
      .field("target", &DemoLifetime::target)
      .action("DestroyTarget", &DemoLifetime::DestroyTarget)
      .action("DestroyObject", &DemoLifetime::DestroyObject);
}

void DemoLifetime::start() {
  // Noted before the early return, so an object with no lifetime of its own that something else
  // destroys still reports its age.
  started_at_ = game_object().engine().time().time;
  if (lifetime <= 0) return;
  log::info("{} DemoLifetime: '{}' will be destroyed in {:.2f} s", demo_moment(),
            game_object().path(), lifetime);
  game_object().engine().destroy(&game_object(), lifetime);
}

void DemoLifetime::on_destroy() {
  ++DemoStats::destroyed;
  DemoStats::lastEvent = "destroyed " + game_object().path();
  log::info("{} '{}' is destroyed, {:.2f} s after it started", demo_moment(), game_object().path(),
            game_object().engine().time().time - started_at_);
}

void DemoLifetime::DestroyTarget(float delay) {
  // Dereferencing here makes an unset target fail as a missing reference before the engine is
  // asked for anything.
  GameObject& object = *target;
  game_object().engine().destroy(&object, delay);
}

void DemoLifetime::DestroyObject(Ref<GameObject> object, float delay) {
  game_object().engine().destroy(object.get(), delay);
}

}  // namespace gallows
