/*
 * Enters the batch marker in the drawable lists while enabled; it registers only the enabled
 * switch, having no data of its own.
 */
#include "platform/render/static_batch.h"

#include "platform/data/type_builder.h"
#include "platform/render/drawables.h"

namespace gallows {

void StaticBatch::on_enable() {
  if (Drawables* lists = drawables()) lists->add(this);
}

void StaticBatch::on_disable() {
  if (Drawables* lists = drawables()) lists->remove(this);
}

GALLOWS_REGISTER(StaticBatch) {
  type.property("enabled", &Component::enabled, &Component::set_enabled);
}

}  // namespace gallows
