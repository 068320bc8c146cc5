/*
 * Passes three scene-given texts to the flow manager in one call when the player leaves the
 * trigger. An empty text is passed on unchanged.
 */
#include "tutorial/hint_update_trigger.h"

#include "flow/guimanager.h"
#include "platform/data/type_builder.h"
#include "tutorial/player_trigger.h"

GALLOWS_REGISTER(hintUpdateTrigger) {
  type.field("Hint1", &hintUpdateTrigger::Hint1)
      .field("Hint2", &hintUpdateTrigger::Hint2)
      .field("Hint3", &hintUpdateTrigger::Hint3);
}

void hintUpdateTrigger::on_trigger_exit(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  Guimanager::instance->HintPanelTextFnc(Hint1, Hint2, Hint3);
}
