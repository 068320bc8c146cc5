/*
 * Runs one subtraction between two scene objects, found by name, as the level starts. The
 * tolerance and all the options are set before perform is called, and its result is used only for
 * a log line.
 */
#include "effects/runtime_csg.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/csg/csg_operation.h"

GALLOWS_REGISTER(RuntimeCSG) {}

void RuntimeCSG::start() {
  gallows::csg::set_global_tolerance(0.00001);
  gallows::csg::CsgOperation operation;
  operation.brush = gallows::engine().find("Sphere");
  operation.target = gallows::engine().find("Cube");
  operation.operation = gallows::csg::Operation::kSubtract;
  auto material = std::make_shared<gallows::Material>();
  material->set_shader("Standard");
  operation.custom_material = material;
  // The material built above is handed over but switched off by this flag.
  operation.use_custom_material = false;
  operation.hide_sources = true;
  operation.keep_submeshes = true;
  // perform may give back null, and then nothing is logged.
  if (gallows::GameObject* made = operation.perform()) gallows::log::info("{}", made->name());
}
