#include "platform/ui/ui_system.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/input/input.h"
#include "platform/ui/ui_layout.h"

namespace gallows {
namespace {

// Input comes first: the UI routes the pointer events it took in during the same phase.
[[maybe_unused]] const bool installed = register_engine_installer([](Engine& engine) {
  engine.add_subsystem(std::make_unique<Input>(engine));
  engine.add_subsystem(std::make_unique<UiSystem>(engine));
});

}  // namespace

void UiSystem::set_screen_size(Vec2 size) {
  screen_size_ = glm::max(size, Vec2(0, 0));
  lay_out_canvases(engine_);
}

void UiSystem::before_update() {
  if (Input* input = engine_.subsystem<Input>()) events_.route(input->pointer_events());
}

void UiSystem::after_late_update() {
  lay_out_canvases(engine_);
}

UiSystem& ui_of(Engine& engine) {
  UiSystem* found = engine.subsystem<UiSystem>();
  if (!found) throw EngineError("this engine has no user interface");
  return *found;
}

UiSystem& ui() {
  return ui_of(Engine::current());
}

}  // namespace gallows
