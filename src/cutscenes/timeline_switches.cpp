/*
 * Two scene hooks around cutscenes. One switches its assigned object off in awake, and the other
 * answers a collider tagged "Player" by asking the level's shared TimelineManager to play.
 */
#include "cutscenes/timeline_switches.h"

#include "cutscenes/timeline_manager.h"
#include "cutscenes/timeline_objects.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/collider.h"

GALLOWS_REGISTER(timelineoff) {
  type.field("Timeline", &timelineoff::Timeline);
}

GALLOWS_REGISTER(timeLinePlay) {}

void timelineoff::awake() {
  game::cutscenes::set_active(Timeline, false, "timelineoff", "Timeline");
}

void timeLinePlay::on_trigger_enter(gallows::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  TimelineManager* manager = TimelineManager::instance.get();
  if (!manager) {
    // Without a manager the trigger only logs this warning, which carries the object's path so the
    // misplaced trigger can be found.
    gallows::log::warn("timeLinePlay on '{}': the level has no TimelineManager to play the talk",
                       game_object().path());
    return;
  }
  manager->Level5AnimPlay();
}
