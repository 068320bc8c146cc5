#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/data/value.h"

namespace gallows::ads {

// The SDK calls the game made and the events the SDKs delivered, for the automation
// runner's snapshots: {"sdk": "primary" | "video", "call": NAME} or {"sdk": ..., "event":
// NAME}, with "unit" or "placement" and whatever else tells the entry apart.
class AdJournal {
 public:
  // Without a runner nobody drains the list, so the oldest entries give way past this.
  static constexpr size_t kMaxRecent = 4096;

  void call(std::string_view sdk, std::string_view name, Value details = Value::object());
  void event(std::string_view sdk, std::string_view name, Value details = Value::object());

  // The entries since the previous call, oldest first.
  std::vector<Value> take_recent();
  const std::deque<Value>& recent() const { return recent_; }

 private:
  void add(std::string_view sdk, const char* kind, std::string_view name, Value details);

  std::deque<Value> recent_;
};

}  // namespace gallows::ads
