#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/value.h"

namespace gallows {

// A catalog entry that cannot be read: the text names the file and the place in it.
class AssetFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value inside a catalog file, with the file name and its JSON path, so that every
// complaint about bad data tells the level designer exactly where to look:
//   "assets/clips/door.json: curves[1].keys[0]: expected [time, value]"
class AssetNode {
 public:
  AssetNode(std::shared_ptr<const std::string> file, const Value* value, std::string path)
      : file_(std::move(file)), value_(value), path_(std::move(path)) {}

  const Value& raw() const { return *value_; }
  const std::string& file() const { return *file_; }
  const std::string& path() const { return path_; }

  bool is_null() const { return value_->is_null(); }
  bool is_object() const { return value_->is_object(); }
  bool is_array() const { return value_->is_array(); }
  bool is_string() const { return value_->is_string(); }
  bool has(std::string_view key) const;
  // A member that must be there.
  AssetNode operator[](std::string_view key) const;
  AssetNode at(size_t index) const;
  size_t size() const;  // of a list; complains about anything else
  std::vector<std::pair<std::string, AssetNode>> members() const;  // of an object
  // Complains about keys that are not in `allowed` (a typo would otherwise go unnoticed).
  void allow_only(std::initializer_list<std::string_view> allowed) const;

  double number() const;
  float real() const { return static_cast<float>(number()); }
  int integer() const;
  bool boolean() const;
  std::string text() const;
  Color color() const;
  std::vector<float> floats() const;  // a number or a list of numbers

  float real_or(std::string_view key, float fallback) const;
  int integer_or(std::string_view key, int fallback) const;
  bool boolean_or(std::string_view key, bool fallback) const;
  std::string text_or(std::string_view key, std::string fallback) const;
  // This text as one of `names` (its index).
  int choice(const std::vector<std::string>& names) const;
  // One of `names` (its index); `fallback` when the key is absent.
  int choice_or(std::string_view key, const std::vector<std::string>& names, int fallback) const;

  [[noreturn]] void fail(const std::string& why) const;

 private:
  std::shared_ptr<const std::string> file_;
  const Value* value_;
  std::string path_;
};

// A parsed catalog file. Keep it alive while its nodes are used.
class AssetDocument {
 public:
  // Reads <assets_dir>/<kind>/<name>.json. Throws AssetFormatError when the file is
  // missing or is not valid JSON.
  static AssetDocument open(const std::filesystem::path& assets_dir, const std::string& kind,
                            const std::string& name);
  // From text already in memory (tests, generated entries); `file` names it in errors.
  static AssetDocument parse(const std::string& text, const std::string& file);

  AssetNode root() const { return AssetNode(file_, &value_, ""); }
  const std::string& file() const { return *file_; }

 private:
  std::shared_ptr<const std::string> file_;
  Value value_;
};

}  // namespace gallows
