/*
 * Checks how locale names and hand-written language codes are brought to one spelling, and how the
 * system's language is chosen. Table rows pair an input with the expected code, or with no value
 * when the input names no language. The system lookup is given its environment through a callback,
 * so these cases do not depend on the machine they run on.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/engine_fixture.h"
#include "platform/packages/localization/language_code.h"

namespace gallows::testing {
namespace {

using localization::canonical_language_code;
using localization::code_from_locale;
using localization::system_language_code;

TEST(LanguageCode, LocaleNamesMapToCodes) {
  // The encoding after the dot and the modifier after the at sign are dropped, so
  // "de_AT.ISO-8859-1@euro" becomes "de-AT". "C" and "POSIX" count as English.
  const struct {
    const char* locale;
    std::optional<std::string> code;
  } cases[] = {
      {"en_US.UTF-8", "en-US"}, {"C", "en"},
      {"POSIX", "en"},          {"C.UTF-8", "en"},
      {"de_DE@euro", "de-DE"},  {"de_AT.ISO-8859-1@euro", "de-AT"},
      {"pt_BR", "pt-BR"},       {"es", "es"},
      {"", std::nullopt},       {".UTF-8", std::nullopt},
      {"x", std::nullopt},      {"../../etc/passwd", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(code_from_locale(c.locale), c.code) << c.locale;
}

TEST(LanguageCode, CodesAreSpeltTheUsualWayAndNothingElseCounts) {
  // Language in lower case, script with a capital, region in upper case, joined by hyphens. Input
  // with path characters is refused outright, not trimmed to its usable part.
  const struct {
    const char* text;
    std::optional<std::string> code;
  } cases[] = {
      {"en", "en"},
      {"EN-us", "en-US"},
      {"de_at", "de-AT"},
      {"zh-hant-tw", "zh-Hant-TW"},
      {"es-419", "es-419"},
      {"en-", std::nullopt},
      {"-en", std::nullopt},
      {"e", std::nullopt},
      {"de/../../x", std::nullopt},
      {"de\\x", std::nullopt},
      {"de.json", std::nullopt},
      {"de x", std::nullopt},
      {"a-b-c-d-e-f", std::nullopt},
      {"english-toolongsubtag", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(canonical_language_code(c.text), c.code) << c.text;
}

TEST(LanguageCode, BaseLanguageAndEnglishVariants) {
  EXPECT_EQ(localization::base_language("en-US"), "en");
  EXPECT_EQ(localization::base_language("de"), "de");
  EXPECT_TRUE(localization::is_source_language("en-GB"));
  EXPECT_TRUE(localization::is_source_language("en"));
  // The whole base language is compared, so beginning with "en" is not enough.
  EXPECT_FALSE(localization::is_source_language("eng"));
  EXPECT_FALSE(localization::is_source_language("de"));
}

// The first of LC_ALL, LC_MESSAGES and LANG that names a language decides.
TEST(LanguageCode, SystemLocaleIsReadInOrder) {
  using Env = std::map<std::string, std::string>;
  // A value that is empty or unreadable, such as "!!", passes the decision on to the next
  // variable. "C" does name a language, so LC_ALL=C gives "en" even when the others are set.
  const struct {
    Env env;
    std::string code;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "en_US.UTF-8"}}, "en-US"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es-ES"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LC_ALL", "C"}}, "en"},
      {{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr-FR"},
      {{{"LC_ALL", "!!"}, {"LANG", "de_DE"}}, "de-DE"},
  };
  for (const auto& c : cases) {
    // A null pointer stands for an unset variable, as with getenv. The returned text belongs to
    // the row's map, which outlives the call.
    const std::string code = system_language_code([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(code, c.code);
  }
}

}  // namespace
}  // namespace gallows::testing
