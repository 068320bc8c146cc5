#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/scene_loader.h"
#include "platform/data/value.h"

namespace gallows {

// Reads one JSON document. A missing file, an unreadable one or malformed JSON is
// reported against the file; malformed JSON names the line and column.
std::optional<Value> read_json_file(const std::filesystem::path& file,
                                    std::vector<LoadProblem>& problems);

// The 1-based line and column of a 0-based byte offset into `text`.
struct TextPosition {
  size_t line = 1;
  size_t column = 1;
};
TextPosition position_of(const std::string& text, size_t offset);

// "an object", "a string", ... for messages about values of the wrong shape.
std::string json_kind(const Value& value);

}  // namespace gallows
