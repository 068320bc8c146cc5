#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/core/subsystem.h"

namespace gallows {
class Engine;
}

namespace gallows::localization {

class Dictionary;

// The player's language and the translation of the game's texts. Every engine has one;
// it starts with the language of the system locale, which the command line (`--lang`) or a
// scenario's "lang" setting may override, and the game may set it at any time.
// Translations come from the dictionaries in `assets/i18n/`, one per language, each
// mapping the game's English texts to that language.
class Localization : public Subsystem {
 public:
  Localization();

  // The current language code ("en", "en-US", "de").
  const std::string& language() const { return language_; }
  // Sets the current language; a text that is not a language code is refused with a
  // warning and changes nothing. Returns whether the code was taken.
  bool set_language(const std::string& code);

  // `text` in language `to`, taking it as written in language `from`; a text that the
  // dictionaries do not know (or an unknown language) comes back unchanged.
  std::string translate(const std::string& text, const std::string& from, const std::string& to);

  // The language the command line asked for, which a scenario's setting does not replace.
  void set_override(const std::string& code);
  bool overridden() const { return overridden_; }

  // The localization of the running engine, or null when no engine runs.
  static Localization* current();

 private:
  // The dictionary for a code: its own, else its base language's ("de" for "de-AT").
  const Dictionary* dictionary_for(const std::string& code);

  std::string language_;
  bool overridden_ = false;
  std::set<std::string> reported_missing_;
};

// The localization of an engine (installed into every engine).
Localization& localization_of(Engine& engine);

// What `--lang CODE` does: takes the code as the player's language for this engine, over
// the system locale and over a scenario's "lang" setting. An invalid code is refused with
// a warning.
void set_language_override(Engine& engine, const std::string& code);

// What a scenario's "lang" setting does: the same as the game setting the language, unless
// the command line already chose one (that choice wins, as `--seed` does over "seed").
void set_scenario_language(Engine& engine, const std::string& code);

}  // namespace gallows::localization
