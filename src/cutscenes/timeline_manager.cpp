/*
 * Plays a level's cutscenes by switching on their objects and, where needed, driving their
 * directors. awake() looks up each director from its object, start() then switches the objects
 * off, and each play method passes its pair to play_cutscene(). StealthAnimPlay() picks between
 * the two kill cutscenes by the text in Situation at the moment of the call.
 */
#include "cutscenes/timeline_manager.h"

#include "cutscenes/timeline_objects.h"
#include "platform/data/type_builder.h"

using game::cutscenes::director_of;
using game::cutscenes::live_director;
using game::cutscenes::set_active;

GALLOWS_REGISTER(TimelineManager) {
  type.field("Situation", &TimelineManager::Situation)
      .field("TimelineNeckBreakGameObject", &TimelineManager::TimelineNeckBreakGameObject)
      .field("_TimelineNeckBreak", &TimelineManager::_TimelineNeckBreak)
      .field("TimelineNeckBreak1GameObject", &TimelineManager::TimelineNeckBreak1GameObject)
      .field("_TimelineNeckBreak1", &TimelineManager::_TimelineNeckBreak1)
      .field("TimelineKitchenEat", &TimelineManager::TimelineKitchenEat)
      .field("_TimelineKitchenEat", &TimelineManager::_TimelineKitchenEat)
      .field("TimelineLevel5Talk", &TimelineManager::TimelineLevel5Talk)
      .field("_TimelineLevel5Talk", &TimelineManager::_TimelineLevel5Talk)
      .field("TimelineLevel7Map", &TimelineManager::TimelineLevel7Map)
      .field("_TimelineLevel7Map", &TimelineManager::_TimelineLevel7Map)
      .field("TimelineLevel8Mission", &TimelineManager::TimelineLevel8Mission)
      .field("_TimelineLevel8Mission", &TimelineManager::_TimelineLevel8Mission);
  type.action("StealthAnimPlay", &TimelineManager::StealthAnimPlay)
      .action("PlayNeckbreak1ANIM", &TimelineManager::PlayNeckbreak1ANIM)
      .action("WeaponeAttackANIM", &TimelineManager::WeaponeAttackANIM)
      .action("KitchenEatAnimPlay", &TimelineManager::KitchenEatAnimPlay)
      .action("Level5AnimPlay", &TimelineManager::Level5AnimPlay)
      .action("Level7MapAnimPlay", &TimelineManager::Level7MapAnimPlay)
      .action("Level8MissionAnimPlay", &TimelineManager::Level8MissionAnimPlay);
}

namespace {

constexpr const char* kOwner = "TimelineManager";
constexpr float kUnarmedKillSpeed = 0.9f;
constexpr float kArmedKillSpeed = 1.5f;
constexpr float kMapSpeed = 7;

// Switches a cutscene on and, if asked, plays its director; then sets the running graph's
// speed when one is given.
void play_cutscene(const TimelineManager::GameObjectRef& object,
                   const TimelineManager::DirectorRef& director, const char* field, bool play,
                   float speed = 0) {
  // An unset object has already been logged by set_active, so the director is not tried and no
  // second warning follows.
  if (!set_active(object, true, kOwner, field)) return;
  // With neither a play request nor a speed, as for the level-8 mission, switching the object on
  // is the whole job, and a missing director goes unremarked.
  if (!play && speed == 0) return;
  gallows::PlayableDirector* d = live_director(director, kOwner, field);
  if (!d) return;
  // Play comes before SetSpeed because the speed is set on the running graph. The map uses both
  // steps: it plays, then goes to speed 7. The kill cutscenes pass play as false and only set a
  // speed, 0.9 or 1.5, while the kitchen scene leaves speed at 0, which means unchanged.
  if (play) d->Play();
  if (speed != 0) d->SetSpeed(speed);
}

}  // namespace

void TimelineManager::awake() {
  instance = this;
  // These lookups overwrite any directors the scene assigned to the fields. An unset object yields
  // a null director without a warning, so optional cutscenes stay quiet here.
  _TimelineNeckBreak =
      director_of(TimelineNeckBreakGameObject, kOwner, "TimelineNeckBreakGameObject");
  _TimelineNeckBreak1 =
      director_of(TimelineNeckBreak1GameObject, kOwner, "TimelineNeckBreak1GameObject");
  _TimelineKitchenEat = director_of(TimelineKitchenEat, kOwner, "TimelineKitchenEat");
  _TimelineLevel5Talk = director_of(TimelineLevel5Talk, kOwner, "TimelineLevel5Talk");
  _TimelineLevel7Map = director_of(TimelineLevel7Map, kOwner, "TimelineLevel7Map");
  _TimelineLevel8Mission = director_of(TimelineLevel8Mission, kOwner, "TimelineLevel8Mission");
}

void TimelineManager::start() {
  set_active(TimelineNeckBreakGameObject, false, kOwner, "TimelineNeckBreakGameObject");
  set_active(TimelineNeckBreak1GameObject, false, kOwner, "TimelineNeckBreak1GameObject");
  // Optional objects are tested directly, since set_active would log a warning for each cutscene
  // the level does not have. The two kill cutscenes above do go through it, so a level lacking
  // them is reported.
  for (const GameObjectRef* optional :
       {&TimelineKitchenEat, &TimelineLevel5Talk, &TimelineLevel7Map, &TimelineLevel8Mission}) {
    if (gallows::GameObject* object = optional->get()) object->set_active(false);
  }
}

// The comparison is exact, including case, so a misspelt Situation plays nothing and logs nothing.
void TimelineManager::StealthAnimPlay() {
  if (Situation == "Weaponsituation") {
    WeaponeAttackANIM();
  } else if (Situation == "UnArmedsituation") {
    PlayNeckbreak1ANIM();
  }
}

// Mind the numbering: this method plays the pair without a 1 in its name, and WeaponeAttackANIM
// plays the NeckBreak1 pair.
void TimelineManager::PlayNeckbreak1ANIM() {
  play_cutscene(TimelineNeckBreakGameObject, _TimelineNeckBreak, "TimelineNeckBreakGameObject",
                false, kUnarmedKillSpeed);
}

void TimelineManager::WeaponeAttackANIM() {
  play_cutscene(TimelineNeckBreak1GameObject, _TimelineNeckBreak1, "TimelineNeckBreak1GameObject",
                false, kArmedKillSpeed);
}

void TimelineManager::KitchenEatAnimPlay() {
  play_cutscene(TimelineKitchenEat, _TimelineKitchenEat, "TimelineKitchenEat", true);
}

void TimelineManager::Level5AnimPlay() {
  play_cutscene(TimelineLevel5Talk, _TimelineLevel5Talk, "TimelineLevel5Talk", true);
}

void TimelineManager::Level7MapAnimPlay() {
  play_cutscene(TimelineLevel7Map, _TimelineLevel7Map, "TimelineLevel7Map", true, kMapSpeed);
}

// Never asks for the director, so starting the scene is left to the object once it is active.
void TimelineManager::Level8MissionAnimPlay() {
  play_cutscene(TimelineLevel8Mission, _TimelineLevel8Mission, "TimelineLevel8Mission", false);
}
