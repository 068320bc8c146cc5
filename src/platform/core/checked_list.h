#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace gallows {

// The list type of component fields: indexing outside the list throws IndexOutOfRange
// (caught and logged per hook) instead of reading stray memory.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  explicit List(std::vector<T> items) : items_(std::move(items)) {}

  T& operator[](long index) { return items_[checked(index)]; }
  const T& operator[](long index) const { return items_[checked(index)]; }
  T& at(long index) { return (*this)[index]; }
  const T& at(long index) const { return (*this)[index]; }

  int size() const { return static_cast<int>(items_.size()); }
  int count() const { return size(); }
  bool empty() const { return items_.empty(); }
  void push_back(T item) { items_.push_back(std::move(item)); }
  void clear() { items_.clear(); }
  void resize(int size) { items_.resize(static_cast<size_t>(size < 0 ? 0 : size)); }
  void remove_at(long index) { items_.erase(items_.begin() + static_cast<long>(checked(index))); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

 private:
  size_t checked(long index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) {
      throw IndexOutOfRange("index " + std::to_string(index) + " is outside a list of " +
                            std::to_string(items_.size()));
    }
    return static_cast<size_t>(index);
  }
  std::vector<T> items_;
};

// Parses a whole text as an integer; throws FormatError otherwise ("12" yes, "12a" no).
int parse_int(const std::string& text);

}  // namespace gallows
