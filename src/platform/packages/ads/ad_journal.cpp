/*
 * Records SDK calls and events in one bounded queue, in order of arrival, until take_recent drains
 * it.
 */
#include "platform/packages/ads/ad_journal.h"

#include <iterator>
#include <string>

namespace gallows::ads {

void AdJournal::call(std::string_view sdk, std::string_view name, Value details) {
  add(sdk, "call", name, std::move(details));
}

void AdJournal::event(std::string_view sdk, std::string_view name, Value details) {
  add(sdk, "event", name, std::move(details));
}

void AdJournal::add(std::string_view sdk, const char* kind, std::string_view name, Value details) {
  // Details that are not an object are replaced by an empty one, so the keys below can be set;
  // those keys overwrite any of the same name in the details.
  Value entry = details.is_object() ? std::move(details) : Value::object();
  entry["sdk"] = std::string(sdk);
  entry[kind] = std::string(name);
  recent_.push_back(std::move(entry));
  while (recent_.size() > kMaxRecent) recent_.pop_front();
}

std::vector<Value> AdJournal::take_recent() {
  std::vector<Value> out(std::make_move_iterator(recent_.begin()),
                         std::make_move_iterator(recent_.end()));
  // Moving the elements out leaves emptied values in the deque, so it still has to be cleared.
  recent_.clear();
  return out;
}

}  // namespace gallows::ads
