/*
 * Gives the cutscene components null-tolerant access to timeline objects and their directors. The
 * owner and field arguments serve only the log text.
 */
#include "cutscenes/timeline_objects.h"

#include "platform/core/log.h"

namespace game::cutscenes {

gallows::Ref<gallows::PlayableDirector> director_of(const gallows::Ref<gallows::GameObject>& object,
                                                    const char* owner, const char* field) {
  gallows::GameObject* o = object.get();
  // Quiet on an unset object, because optional cutscenes are looked up too; set_active reports it
  // if someone tries to play one.
  if (!o) return nullptr;
  auto* director = o->get_component<gallows::PlayableDirector>();
  if (!director)
    gallows::log::warn("{}: {} '{}' has no PlayableDirector; its cutscene cannot play", owner,
                       field, o->path());
  return director;
}

// The result tells callers whether there is an object to go on with, as play_cutscene() does
// before it turns to the director.
bool set_active(const gallows::Ref<gallows::GameObject>& object, bool active, const char* owner,
                const char* field) {
  gallows::GameObject* o = object.get();
  if (!o) {
    gallows::log::warn("{}: {} is not set in this scene; nothing to switch {}", owner, field,
                       active ? "on" : "off");
    return false;
  }
  o->set_active(active);
  return true;
}

// Callers must still test the result: the warning does not replace the null.
gallows::PlayableDirector* live_director(const gallows::Ref<gallows::PlayableDirector>& director,
                                         const char* owner, const char* field) {
  gallows::PlayableDirector* d = director.get();
  if (!d) gallows::log::warn("{}: {} has no director to play", owner, field);
  return d;
}

}  // namespace game::cutscenes
