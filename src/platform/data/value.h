#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace gallows {

// Field values, action arguments and snapshots travel as JSON values.
using Value = nlohmann::json;

// A value that does not fit the field or argument it is meant for. Raised before any
// game code runs, so callers (loader, runner, buttons) can report it and carry on.
class BindingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gallows
