#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gallows::localization {

// The language every text of the game is written in, and the code of a player who has
// nothing else set.
inline constexpr const char* kSourceLanguage = "en";

// A language code in its usual spelling: "de", "en-US", "pt-BR", "zh-Hant-TW". Letters and
// digits only, in subtags joined by '-' (an '_' is read as '-'): the language (2 to 8
// letters) first, then up to four subtags of 1 to 8 characters. Returns nothing for any
// other text, so a code can never name anything but a dictionary file.
std::optional<std::string> canonical_language_code(std::string_view text);
bool is_language_code(std::string_view text);

// The language subtag alone: "en-US" gives "en".
std::string base_language(std::string_view code);
// "en" and every regional English.
bool is_source_language(std::string_view code);

// The code of a POSIX locale name: "en_US.UTF-8" gives "en-US", "de_DE@euro" gives
// "de-DE", "C" and "POSIX" (with or without an encoding) give "en". Nothing for an empty
// or unreadable name.
std::optional<std::string> code_from_locale(std::string_view locale);

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The player's language from the system locale: the first of LC_ALL, LC_MESSAGES and LANG
// that is set to a readable locale; "en" when none is.
std::string system_language_code(const EnvironmentReader& read_env);
std::string system_language_code();

}  // namespace gallows::localization
