#pragma once

// JSON text from outside (scene files, scenarios) read safely: a nesting limit, checked
// before parsing, keeps deep documents from exhausting the stack in code that walks values
// recursively (copies, comparisons, printing), and messages quote values by short excerpts
// only, so a huge bad value never becomes a huge line on the console and in the log.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/value.h"

namespace gallows {

// The deepest nesting of lists and objects that the game's readers accept.
inline constexpr int kMaxJsonDepth = 256;

// The byte offset of the bracket that opens a list or object deeper than `max_depth`
// levels, outside strings; nullopt when the text stays within the limit. Malformed text
// is left for the parser to report.
std::optional<size_t> json_too_deep_at(std::string_view text, int max_depth = kMaxJsonDepth);

// `value` as JSON text of at most about `limit` characters: longer texts, lists and
// objects are cut with "...", and nesting past a few levels is elided.
std::string json_excerpt(const Value& value, size_t limit = 120);

// A parser's message cut to about `limit` characters: it quotes the token it stopped on,
// which may be a whole long text.
std::string short_parser_message(std::string_view what, size_t limit = 200);

}  // namespace gallows
