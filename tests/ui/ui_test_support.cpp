/*
 * Records each button action twice, in the shared Trail and in the component's own text, which
 * registration exposes for snapshots to read.
 */
#include "ui/ui_test_support.h"

#include "platform/data/type_builder.h"

namespace gallows::testing {

void ClickJournal::Note(std::string word) {
  Trail::add(word);
  // No separator precedes the first entry, so "a" then "b" gives "a; b".
  entries += (entries.empty() ? "" : "; ") + word;
}

void ClickJournal::Count(std::string what, int amount) {
  const std::string entry = what + " +" + std::to_string(amount);
  Trail::add(entry);
  entries += (entries.empty() ? "" : "; ") + entry;
}

ActionBinding note_binding(GameObject& journal, const std::string& word) {
  ActionBinding binding;
  binding.target = &journal;
  // Matches the action name registered below.
  binding.action = "Note";
  binding.args = {word};
  return binding;
}

GALLOWS_REGISTER(ClickJournal) {
  type.field("entries", &ClickJournal::entries)
      .action("Note", &ClickJournal::Note)
      .action("Count", &ClickJournal::Count);
}

}  // namespace gallows::testing
