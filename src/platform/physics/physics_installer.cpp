// Every engine gets the 3D and the 2D world; the 3D one steps first.
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_2d.h"

namespace gallows {
namespace {

[[maybe_unused]] const bool installed = register_engine_installer([](Engine& engine) {
  engine.add_subsystem(std::make_unique<PhysicsWorld>());
  engine.add_subsystem(std::make_unique<PhysicsWorld2D>());
});

}  // namespace
}  // namespace gallows
