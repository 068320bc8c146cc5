/*
 * Hooks the dialogue's choice event at start and logs a line per choice: choiceID 0 gives "Choosed
 * 1", any other value "Choosed 2".
 */
#include "tutorial/dialogue_choice_log.h"

#include "platform/core/log.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(fuckaloo) {
  type.field("rpgTalk", &fuckaloo::rpgTalk);
  type.action("OnMadeChoice", &fuckaloo::OnMadeChoice);
}

void fuckaloo::start() {
  rpgTalk->OnMadeChoice.add_listener(
      *this, [this](int questionId, int choiceID) { OnMadeChoice(questionId, choiceID); });
}

void fuckaloo::OnMadeChoice(int /*questionId*/, int choiceID) {
  gallows::log::info("{}", choiceID == 0 ? "Choosed 1" : "Choosed 2");
}
