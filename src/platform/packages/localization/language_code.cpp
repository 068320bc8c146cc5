/*
 * Checks language codes, brings them to one spelling and finds the player's language from the
 * environment. A locale value is cut down to its language and territory, split into subtags,
 * checked and respelt, so "pt_br.UTF-8" becomes "pt-BR". Text that does not fit gives no code, and
 * the system lookup then falls back to the source language.
 */
#include "platform/packages/localization/language_code.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/core/log.h"

namespace gallows::localization {
namespace {

constexpr size_t kMaxSubtags = 5;
constexpr size_t kMaxSubtagLength = 8;

// True for empty text, so callers check the length themselves. The cast matters: the ctype
// functions are undefined for negative char values.
bool all_of(std::string_view text, int (*test)(int)) {
  for (char c : text)
    if (!test(static_cast<unsigned char>(c))) return false;
  return true;
}

// Empty parts are kept, so "en--US" yields an empty subtag that the caller refuses. The result has
// at least one element even for empty text, which makes parts.front() valid.
std::vector<std::string> split_subtags(std::string_view text) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == '-' || c == '_') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Regions are written in capitals ("US", "419"), scripts with a capital ("Hant"), the
// rest in small letters, as the dictionaries' file names are.
std::string spell_subtag(const std::string& subtag) {
  if (subtag.size() == 2 && all_of(subtag, std::isalpha)) return upper(subtag);
  if (subtag.size() == 3 && all_of(subtag, std::isdigit)) return subtag;
  if (subtag.size() == 4 && all_of(subtag, std::isalpha)) {
    std::string spelt = lower(subtag);
    spelt[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelt[0])));
    return spelt;
  }
  return lower(subtag);
}

}  // namespace

std::optional<std::string> canonical_language_code(std::string_view text) {
  const std::vector<std::string> parts = split_subtags(text);
  // The limit counts the language itself, so at most four subtags may follow it.
  if (parts.size() > kMaxSubtags) return std::nullopt;
  const std::string& language = parts.front();
  if (language.size() < 2 || language.size() > kMaxSubtagLength || !all_of(language, std::isalpha))
    return std::nullopt;
  std::string code = lower(language);
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& subtag = parts[i];
    if (subtag.empty() || subtag.size() > kMaxSubtagLength || !all_of(subtag, std::isalnum))
      return std::nullopt;
    code += '-';
    code += spell_subtag(subtag);
  }
  return code;
}

bool is_language_code(std::string_view text) {
  return canonical_language_code(text).has_value();
}

// Does no checking: "de-AT" gives "de", and a code without a separator is taken whole.
std::string base_language(std::string_view code) {
  return lower(std::string(code.substr(0, code.find_first_of("-_"))));
}

bool is_source_language(std::string_view code) {
  return base_language(code) == kSourceLanguage;
}

std::optional<std::string> code_from_locale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]: the codeset and modifier say nothing about
  // the language.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  // Has to come before the general check, which would refuse "C" as too short and accept "POSIX"
  // as a five-letter language.
  if (name == "C" || name == "POSIX") return std::string(kSourceLanguage);
  if (name.empty()) return std::nullopt;
  return canonical_language_code(name);
}

// The first variable that names a language wins: LC_ALL=C gives the source language even when LANG
// is de_DE. Unset and empty variables are passed over silently, malformed ones with a warning.
std::string system_language_code(const EnvironmentReader& read_env) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = read_env(variable);
    if (!value || !*value) continue;
    if (auto code = code_from_locale(value)) return *code;
    log::warn("the locale {}=\"{}\" names no language; looking further", variable, value);
  }
  return kSourceLanguage;
}

std::string system_language_code() {
  return system_language_code([](const char* name) { return std::getenv(name); });
}

}  // namespace gallows::localization
