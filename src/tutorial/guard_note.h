#pragma once

#include <string>

#include "platform/core/component.h"

namespace gallows {
class Collider;
}

// A note the guards left lying about: walking onto it opens the note panel, and the game
// crawls until the player closes it. Every entry shows it again.
class guardnote : public gallows::Component {
 public:
  // The prison's death sentence of Dario Kessun, unless the scene gives another note.
  std::string GuardNoteTExt =
      "Prisoner Death Pleantly Note \n The Managment of Prison here by Sentence Dario Kessun "
      "to a plenty of Death Sentence for breaking into the Highly Authorized Prision. All other "
      "information will be delieverd to The Guards by controll room . \n Your Respectedly , \n "
      "Prison Managment";

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
};
