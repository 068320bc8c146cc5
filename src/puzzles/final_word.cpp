/*
 * Collects letters into a row of slots and compares the joined word with the answer on request.
 * AlphabetEntered fills the slots and EnteredString side by side, and Matchstring either completes
 * the puzzle or uses up a try. Enabling the object restores the tries and blanks the slots.
 */
#include "puzzles/final_word.h"

#include "platform/core/log.h"
#include "progress/formatting.h"
#include "puzzles/puzzle_common.h"

namespace {

constexpr int kTries = 3;
constexpr const char* kEmptySlot = "-";

}  // namespace

void FinalPuzzelManager::begin() {
  Counter = 0;
  TriesLeft = kTries;
  TriesLeftText->text = game::format::plain_number(TriesLeft);
  clear_slots(0);
}

void FinalPuzzelManager::clear_slots(int from) {
  for (int i = from; i < TextToEnter.size(); ++i) TextToEnter[i]->text = kEmptySlot;
}

void FinalPuzzelManager::AlphabetEntered(std::string Alpha) {
  // With no slots set, 0 >= 0 returns before the list is indexed.
  if (Counter >= TextToEnter.size()) return;
  if (Counter == 0) {
    // The previous word is kept until a new one begins, because Matchstring still needs it after
    // Counter has wrapped to 0.
    EnteredString.clear();
    clear_slots(1);
  }
  TextToEnter[Counter]->text = Alpha;
  ++Counter;
  EnteredString += Alpha;
  if (Counter == TextToEnter.size()) Counter = 0;  // the next letter starts a new word
}

void FinalPuzzelManager::Matchstring() {
  if (OrignalString == EnteredString) {
    Complete_TextComparing();
    gallows::log::info("CompleteTheEnd");
    return;
  }
  --TriesLeft;
  TriesLeftText->text = game::format::plain_number(TriesLeft);
  clear_slots(0);
  if (TriesLeft == 0) game::puzzles::report_failed();
}

void FinalPuzzelManager::Complete_TextComparing() {
  game::puzzles::report_complete();
  gallows::log::info("CompleteTheEnd BySkip..");
}
