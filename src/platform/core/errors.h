#pragma once

#include <stdexcept>
#include <string>

namespace gallows {

// Every error the engine raises into game code derives from this. The engine catches
// it at each hook, action, sequence step and event, logs it and goes on.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Ref whose target was destroyed (or never set) was dereferenced.
class MissingReference : public EngineError {
 public:
  using EngineError::EngineError;
};

// A checked list was indexed outside its bounds.
class IndexOutOfRange : public EngineError {
 public:
  using EngineError::EngineError;
};

// A text that should have held a number did not.
class FormatError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace gallows
