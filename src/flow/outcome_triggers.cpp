/*
 * Turns events of a mission into calls on the shared Guimanager: walking into a volume, waking up
 * or waiting out a delay ends in OnlevelComplete or OnlevelFailed. Two other components poll a
 * count in update and only show an object, without calling the Guimanager themselves.
 */
#include "flow/outcome_triggers.h"

#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/collider.h"
#include "progress/pattren_match.h"

GALLOWS_REGISTER(FinishPoint) {}
GALLOWS_REGISTER(levelfailCheck) {}
GALLOWS_REGISTER(levelcomplete) {}
GALLOWS_REGISTER(levelcompletewithdelay) {}
GALLOWS_REGISTER(levelcompletecheck) {
  type.field("Complete", &levelcompletecheck::Complete);
}
GALLOWS_REGISTER(LevelDone) {
  type.field("instance", &LevelDone::instance)
      .field("ChildCountcheck", &LevelDone::ChildCountcheck)
      .field("ParticalShow", &LevelDone::ParticalShow);
}

namespace {

constexpr int kFailedPanel = 4;
constexpr int kHudPanel = 12;
constexpr double kCompletionDelay = 2.0;
constexpr float kPointerPuzzleDone = 8;
constexpr int kKillsForTheEffect = 6;

}  // namespace

namespace game {
bool is_player(const gallows::Collider& other) {
  return other.game_object().compare_tag("Player");
}
}  // namespace game

void FinishPoint::on_trigger_enter(gallows::Collider& other) {
  if (!game::is_player(other)) return;
  Guimanager::instance->OnlevelComplete();
}

void levelfailCheck::on_trigger_enter(gallows::Collider& other) {
  if (!game::is_player(other)) return;
  Guimanager::instance->OnlevelFailed();
}

void levelcomplete::awake() {
  Guimanager& gui = *Guimanager::instance;
  // After a failure the HUD is put back and the description turned off first, so that completion
  // does not start from the failed panel.
  if (gui.currentpanel == kFailedPanel) {
    gui.setuipanel(kHudPanel);
    gui.DescriptionOff();
  }
  gui.OnlevelComplete();
}

void levelcompletewithdelay::on_enable() {
  start_sequence(CompleteAfterDelay(), "CompleteAfterDelay");
}

gallows::Sequence levelcompletewithdelay::CompleteAfterDelay() {
  co_await gallows::seconds(kCompletionDelay);
  Guimanager::instance->OnlevelComplete();
}

void levelcompletecheck::update() {
  // An exact match: 7 or 9 does nothing. pathLength is static, so the reset below is seen by
  // everything that shares the count.
  if (Pattren_match::pathLength != kPointerPuzzleDone) return;
  Complete->set_active(true);
  Pattren_match::pathLength = 0;
}

void LevelDone::start() {
  instance = this;
  ParticalShow->set_active(false);
}

void LevelDone::update() {
  // True on each frame the count stays at 6, so the log line repeats; at 7 the effect stays shown,
  // as nothing here hides it again.
  if (ChildCountcheck != kKillsForTheEffect) return;
  ParticalShow->set_active(true);
  gallows::log::info("Counter....{}", ChildCountcheck);
}
