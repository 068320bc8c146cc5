/*
 * Keeps the player's language and turns texts from one language into another with English as the
 * pivot, since each dictionary pairs one language with English. Loading the module registers an
 * installer that adds a `Localization` to an engine. The command line and a scenario both end in
 * `set_language`, and the override flag decides between them. A failed lookup hands the text back
 * as it came, so a caller gets something to show either way.
 */
#include "platform/packages/localization/localization.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/localization/dictionary.h"
#include "platform/packages/localization/language_code.h"

namespace gallows::localization {
namespace {

// Nothing reads this variable: its initialisation, while the program starts, is what registers the
// installer.
[[maybe_unused]] const bool installed = register_engine_installer(
    [](Engine& engine) { engine.add_subsystem(std::make_unique<Localization>()); });

}  // namespace

Localization::Localization() : language_(system_language_code()) {}

bool Localization::set_language(const std::string& code) {
  // The canonical spelling is what gets stored, so "de_DE" and "de-DE" are one language to the
  // comparison below and to the dictionary lookups.
  const std::optional<std::string> canonical = canonical_language_code(code);
  if (!canonical) {
    log::warn("localization: \"{}\" is not a language code; the language stays {}", code,
              language_);
    return false;
  }
  if (*canonical != language_) log::info("localization: the language is now {}", *canonical);
  language_ = *canonical;
  return true;
}

void Localization::set_override(const std::string& code) {
  // A refused code leaves the flag down, so a mistyped `--lang` does not stop a scenario from
  // setting its own language.
  if (set_language(code)) overridden_ = true;
}

const Dictionary* Localization::dictionary_for(const std::string& code) {
  auto& library = AssetLibrary::instance();
  if (const auto* own = library.find<Dictionary>(code)) return own;
  // The fallback goes straight to the language subtag: "zh-Hant-TW" tries "zh" next, not
  // "zh-Hant".
  const std::string base = base_language(code);
  if (base != code)
    if (const auto* shared = library.find<Dictionary>(base)) return shared;
  // `insert` reports true just the first time a code goes in, so a missing dictionary is logged
  // once and not for every text that asks for it.
  if (reported_missing_.insert(code).second)
    log::warn(
        "localization: there is no dictionary for {} (assets/i18n/{}.json); its texts stay "
        "as written",
        code, code);
  return nullptr;
}

std::string Localization::translate(const std::string& text, const std::string& from,
                                    const std::string& to) {
  const std::optional<std::string> source = canonical_language_code(from);
  const std::optional<std::string> target = canonical_language_code(to);
  if (!source || !target) {
    log::warn("localization: cannot translate from \"{}\" to \"{}\": not a language code", from,
              to);
    return text;
  }
  if (*source == *target) return text;

  // Every dictionary maps from English, so any other pair goes by way of English.
  std::string english = text;
  // From "de" to "fr" a text passes through `to_english` and then `from_english`. Regional English
  // skips the first step and is taken as plain English.
  if (!is_source_language(*source)) {
    const Dictionary* dictionary = dictionary_for(*source);
    const auto found = dictionary ? dictionary->to_english(text) : std::nullopt;
    if (!found) return text;
    english = *found;
  }
  if (is_source_language(*target)) {
    // Regional English may carry its own spellings; plain English is the source itself.
    if (base_language(*target) != *target)
      if (const auto* regional = AssetLibrary::instance().find<Dictionary>(*target))
        if (auto spelt = regional->from_english(english)) return *spelt;
    return english;
  }
  const Dictionary* dictionary = dictionary_for(*target);
  const auto found = dictionary ? dictionary->from_english(english) : std::nullopt;
  // A miss here returns the original text, not the English halfway form: a German text with no
  // French entry stays German.
  return found ? *found : text;
}

Localization* Localization::current() {
  // Asked first because `Engine::current()` needs an engine to return.
  if (!Engine::exists()) return nullptr;
  return Engine::current().subsystem<Localization>();
}

Localization& localization_of(Engine& engine) {
  Localization* localization = engine.subsystem<Localization>();
  // Engines get theirs from the installer; one made before this module was linked in
  // (never in the game) gets it here.
  if (!localization) localization = &engine.add_subsystem(std::make_unique<Localization>());
  return *localization;
}

void set_language_override(Engine& engine, const std::string& code) {
  localization_of(engine).set_override(code);
}

void set_scenario_language(Engine& engine, const std::string& code) {
  Localization& localization = localization_of(engine);
  // The flag makes the order of the two calls unimportant: an override made later replaces the
  // scenario's language, and one made earlier is kept here.
  if (localization.overridden()) {
    log::info("localization: the scenario's language {} gives way to the command line's {}", code,
              localization.language());
    return;
  }
  localization.set_language(code);
}

}  // namespace gallows::localization
