#pragma once

#include "platform/anim/playable_director.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// What the cutscene components do to a timeline object, with a warning naming the object
// (by its field) and the owner instead of a failure when the scene lacks it.
namespace game::cutscenes {

// The director on a configured timeline object; a warning when the object carries none.
gallows::Ref<gallows::PlayableDirector> director_of(const gallows::Ref<gallows::GameObject>& object,
                                                    const char* owner, const char* field);

// Switches the object on or off; false (and a warning) when it is not configured.
bool set_active(const gallows::Ref<gallows::GameObject>& object, bool active, const char* owner,
                const char* field);

// The director, or null with a warning naming what was to be done with it.
gallows::PlayableDirector* live_director(const gallows::Ref<gallows::PlayableDirector>& director,
                                         const char* owner, const char* field);

}  // namespace game::cutscenes
