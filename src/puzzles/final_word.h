#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// The last lock of the game: the player types a word with on-screen letter keys into a
// row of slots and presses the check button. The right word opens the lock; three wrong
// checks fail it. No countdown.
class FinalPuzzelManager : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::Text>> TextToEnter;  // the letter slots, left to right
  int Counter = 0;                                         // the slot for the next letter
  int TriesLeft = 3;
  std::string OrignalString = "ENDGAME";
  std::string EnteredString;
  gallows::Ref<gallows::Text> TriesLeftText;

  void on_enable() override { begin(); }
  void start() override { begin(); }

  void AlphabetEntered(std::string Alpha);
  void Matchstring();
  void Complete_TextComparing();

 private:
  void begin();
  void clear_slots(int from);
};
