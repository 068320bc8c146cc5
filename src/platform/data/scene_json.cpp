/*
 * Loads a JSON file into a Value, turning each way of failing into a LoadProblem. read_json_file
 * checks the file, then the nesting depth, then parses; a failure at any stage adds one problem
 * and returns nothing. position_of and parse_detail turn byte offsets and parser messages into
 * text for people.
 */
#include "platform/data/scene_json.h"

#include <fstream>
#include <sstream>

#include "platform/data/json_text.h"

namespace gallows {

TextPosition position_of(const std::string& text, size_t offset) {
  if (offset > text.size()) offset = text.size();
  TextPosition at;
  size_t line_start = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++at.line;
      line_start = i + 1;
    }
  }
  at.column = offset - line_start + 1;
  return at;
}

std::string json_kind(const Value& value) {
  switch (value.type()) {
    case Value::value_t::object:
      return "an object";
    case Value::value_t::array:
      return "a list";
    case Value::value_t::string:
      return "a string";
    case Value::value_t::boolean:
      return "a boolean";
    case Value::value_t::null:
      return "null";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float:
      return "a number";
    default:
      return "an unusable value";
  }
}

namespace {

// The parser's message without its own "[json.exception...] parse error at line L,
// column C: " prefix, since the position is given separately.
std::string parse_detail(const std::string& what) {
  // Syntax errors carry a position and are cut after it. Messages without one, such as the
  // out-of-range error, lose only the bracketed prefix.
  const size_t column = what.find("column ");
  if (column != std::string::npos) {
    const size_t colon = what.find(": ", column);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  const size_t bracket = what.find("] ");
  return short_parser_message(bracket == std::string::npos ? what : what.substr(bracket + 2));
}

}  // namespace

std::optional<Value> read_json_file(const std::filesystem::path& file,
                                    std::vector<LoadProblem>& problems) {
  std::error_code error;
  // The error_code overload reports failure by returning false instead of throwing. A directory
  // ends up here too.
  if (!std::filesystem::is_regular_file(file, error)) {
    problems.push_back({file.string(), "", "there is no such file"});
    return std::nullopt;
  }
  // Binary mode keeps line endings untranslated, so offsets match the bytes on disk.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back({file.string(), "", "the file cannot be opened"});
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (const auto deep = json_too_deep_at(text)) {
    const TextPosition at = position_of(text, *deep);
    problems.push_back({file.string(), "",
                        "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at line " +
                            std::to_string(at.line) + ", column " + std::to_string(at.column)});
    return std::nullopt;
  }
  // parse_error derives from Value::exception, so its handler must come first or the position
  // would be lost.
  try {
    return Value::parse(text);
  } catch (const Value::parse_error& e) {
    // The parser counts bytes from 1 and points at the byte it stopped on.
    const TextPosition at = position_of(text, e.byte > 0 ? e.byte - 1 : 0);
    problems.push_back({file.string(), "",
                        "malformed JSON at line " + std::to_string(at.line) + ", column " +
                            std::to_string(at.column) + ": " + parse_detail(e.what())});
  } catch (const Value::exception& e) {
    // A number too large for a double ("1e400") is the parser's out-of-range error.
    problems.push_back({file.string(), "", "malformed JSON: " + parse_detail(e.what())});
  }
  return std::nullopt;
}

}  // namespace gallows
