#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/packages/dialogue/rpg_talk.h"

// Listens to the choices the player makes in a conversation and logs which answer he
// took: the first, or another one.
class fuckaloo : public gallows::Component {
 public:
  gallows::Ref<gallows::RPGTalk> rpgTalk;

  void start() override;
  void OnMadeChoice(int questionId, int choiceID);
};
