/*
 * Declares a holder of mission texts and result objects that publishes itself on waking, and three
 * component types that add neither data nor behaviour to their base.
 */
#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// Components that scenes carry for their lists and names only; nothing reads them.

class MissionDoneCheck : public gallows::Component {
 public:
  static inline gallows::Ref<MissionDoneCheck> instance;
  gallows::List<gallows::Ref<gallows::Text>> MissionText;
  gallows::List<gallows::Ref<gallows::GameObject>> DonePoints;
  gallows::List<gallows::Ref<gallows::GameObject>> FailedPoints;

  void awake() override;
};

// Empty, yet each is a type of its own so that it can be registered separately.
class LevelManagerPrisonGame : public gallows::Component {};
class DayManager : public gallows::Component {};
class Gui_menu : public gallows::Component {};
