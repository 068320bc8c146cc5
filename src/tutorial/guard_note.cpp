/*
 * Logs the note's text once at start and hands the same text to the flow manager each time the
 * player enters the trigger.
 */
#include "tutorial/guard_note.h"

#include "flow/guimanager.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "tutorial/player_trigger.h"

GALLOWS_REGISTER(guardnote) {
  type.field("GuardNoteTExt", &guardnote::GuardNoteTExt);
}

void guardnote::start() {
  gallows::log::info("{}", GuardNoteTExt);
}

void guardnote::on_trigger_enter(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  Guimanager::instance->Note(GuardNoteTExt);
}
