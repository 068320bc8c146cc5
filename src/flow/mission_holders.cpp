/*
 * Registers four components, three of them without fields; the MissionDoneCheck that woke last is
 * the one its shared instance points to.
 */
#include "flow/mission_holders.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER(MissionDoneCheck) {
  type.field("instance", &MissionDoneCheck::instance)
      .field("MissionText", &MissionDoneCheck::MissionText)
      .field("DonePoints", &MissionDoneCheck::DonePoints)
      .field("FailedPoints", &MissionDoneCheck::FailedPoints);
}
GALLOWS_REGISTER(LevelManagerPrisonGame) {}
GALLOWS_REGISTER(DayManager) {}
GALLOWS_REGISTER(Gui_menu) {}

void MissionDoneCheck::awake() {
  instance = this;
}
