/*
 * Checks how texts are translated between language codes and which source decides the current
 * language. The fixture fills the asset library with small dictionaries keyed by English text, and
 * the tests then query the localization subsystem of the fixture's engine. Translation goes
 * through English, and a text without an entry comes back as it was given. For the language, the
 * command line beats the scenario, while a direct call from the game beats both. Codes that are
 * not well formed leave the current language alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine_fixture.h"
#include "platform/data/assets.h"
#include "platform/packages/localization/dictionary.h"
#include "platform/packages/localization/language_code.h"
#include "platform/packages/localization/localization.h"

namespace gallows::testing {
namespace {

using localization::Dictionary;
using localization::Localization;

// Two made-up languages, so these cases never depend on the dictionaries the game ships.
class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // "qb" has no entry for "Run!" on purpose: the cases for a missing entry depend on that gap.
    add_dictionary("qa", {{"Open the door.", "QA door"}, {"Run!", "QA run"}});
    add_dictionary("qb", {{"Open the door.", "QB door"}});
    add_dictionary("qc-QX", {{"Run!", "QC-QX run"}});
    add_dictionary("en-QZ", {{"Colour", "Color"}});
  }

  // Registers a dictionary under its code, which is the name a translation looks it up by. The
  // first text of a pair is the English source, the second its translation.
  static void add_dictionary(const std::string& code,
                             std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto dictionary = std::make_shared<Dictionary>();
    dictionary->name = code;
    for (const auto& [english, translated] : entries) dictionary->add(english, translated);
    AssetLibrary::instance().add(Dictionary::kAssetKind, dictionary);
  }

  Localization& loc() { return localization::localization_of(engine); }
};

TEST_F(LocalizationTest, TranslatesBetweenCodes) {
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"Open the door.", "en", "qa", "QA door"},
      {"Open the door.", "en-US", "qa", "QA door"},
      {"QA door", "qa", "en", "Open the door."},
      {"QA door", "qa", "qb", "QB door"},            // by way of English
      {"Open the door.", "en", "qa-QY", "QA door"},  // a region falls back to its language
      {"Run!", "en", "qc-QX", "QC-QX run"},          // a region's own dictionary
      {"Colour", "en", "en-QZ", "Color"},            // regional English spellings
      {"Colour", "en", "en-US", "Colour"},           // plain regional English is the source
      {"Open the door.", "en-US", "en", "Open the door."},
      {"Run!", "en", "qb", "Run!"},      // no entry: unchanged
      {"QA run", "qa", "qb", "QA run"},  // no entry on the way out: unchanged
      {"Not a word", "qa", "en", "Not a word"},
      {"Open the door.", "en", "qd", "Open the door."},  // no dictionary at all
      {"", "en", "qa", ""},
      {"Open the door.", "en", "../qa", "Open the door."},
  };
  // When the second half of a translation fails, the original text is returned and not the English
  // in between: "QA run" from qa to qb finds "Run!", gets no QB entry, and stays "QA run".
  for (const auto& c : cases)
    EXPECT_EQ(loc().translate(c.text, c.from, c.to), c.expected)
        << c.text << " " << c.from << "->" << c.to;
}

TEST_F(LocalizationTest, AMissingDictionaryIsReportedOncePerLanguage) {
  loc().translate("Run!", "en", "qe");
  // A different text with the same missing language: the warning is counted by language, not by
  // text.
  loc().translate("Open the door.", "en", "qe");
  EXPECT_EQ(logged(LogLevel::kWarning, "no dictionary for qe"), 1);
  EXPECT_EQ(logged(LogLevel::kError, "qe"), 0);
}

TEST_F(LocalizationTest, TheLanguageIsSettableAndRefusesWhatIsNoCode) {
  EXPECT_TRUE(loc().set_language("en-us"));
  // The code is stored in normalised case, so "en-us" reads back as "en-US".
  EXPECT_EQ(loc().language(), "en-US");
  EXPECT_FALSE(loc().set_language("de/../../etc"));
  EXPECT_EQ(loc().language(), "en-US");
  // One warning for two calls: only the refused code is logged.
  EXPECT_EQ(logged(LogLevel::kWarning, "is not a language code"), 1);
}

TEST_F(LocalizationTest, TheCommandLineWinsOverTheScenarioButNotOverTheGame) {
  // The override is set first, so the scenario's later call would replace it if the order of calls
  // decided.
  localization::set_language_override(engine, "qa");
  localization::set_scenario_language(engine, "qb");
  EXPECT_EQ(loc().language(), "qa");
  // The game itself may still change it, as the mission set-up does with "en-US".
  loc().set_language("en");
  EXPECT_EQ(loc().language(), "en");
}

TEST_F(LocalizationTest, WithoutTheCommandLineTheScenarioSetsTheLanguage) {
  localization::set_scenario_language(engine, "qb");
  EXPECT_EQ(loc().language(), "qb");
  // A malformed override is dropped entirely: it neither marks the language as overridden nor
  // disturbs the scenario's choice.
  localization::set_language_override(engine, "not a code");
  EXPECT_FALSE(loc().overridden());
  EXPECT_EQ(loc().language(), "qb");
}

TEST_F(LocalizationTest, EveryEngineHasOneThatStartsFromTheSystemLocale) {
  // No test code adds the subsystem; it has to be there as soon as the engine exists.
  Localization* installed = engine.subsystem<Localization>();
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(Localization::current(), installed);
  EXPECT_EQ(installed->language(), localization::system_language_code());
}

}  // namespace
}  // namespace gallows::testing
