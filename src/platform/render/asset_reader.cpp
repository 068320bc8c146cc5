/*
 * Reads JSON catalog files and checks each value as it is taken out, so that bad data ends in an
 * AssetFormatError naming the file and the place. AssetDocument::open loads the text and hands it
 * to parse, which keeps the parsed tree. From root() on, operator[], at and members each make a
 * new AssetNode that points into that tree and carries a longer path. Nodes share the file name
 * but do not own their value, so the document must outlive them and stay where it is.
 */
#include "platform/render/asset_reader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/data/json_text.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

// The root's path is empty, so its members get no leading dot: "" and "curves" give "curves", then
// "curves" and "keys" give "curves.keys".
std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Colours are spelt as in scene files; the codec needs a resolver it never uses.
class NoReferences : public RefResolver {
 public:
  GameObject* resolve_object(const Value&) override {
    // Were the codec to ask for an object after all, color() would catch this and report it with
    // the file and path.
    throw BindingError("references are not allowed here");
  }
};

}  // namespace

// A member set to null counts as absent, so the *_or readers give their fallback for it, while
// operator[] still returns it as a node. The contains test has to come before the lookup, which on
// a const object requires the key to exist.
bool AssetNode::has(std::string_view key) const {
  return value_->is_object() && value_->contains(key) && !(*value_)[std::string(key)].is_null();
}

AssetNode AssetNode::operator[](std::string_view key) const {
  if (!value_->is_object()) fail("expected an object");
  auto it = value_->find(key);
  if (it == value_->end()) fail("'" + std::string(key) + "' is missing");
  return AssetNode(file_, &*it, join(path_, key));
}

// Counts from 0, and the index goes into the path: entry 1 of "curves" is reported as "curves[1]".
AssetNode AssetNode::at(size_t index) const {
  if (!value_->is_array()) fail("expected a list");
  if (index >= value_->size()) fail("has no entry " + std::to_string(index));
  return AssetNode(file_, &(*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

size_t AssetNode::size() const {
  if (!value_->is_array()) fail("expected a list, got " + json_excerpt(*value_));
  return value_->size();
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::members() const {
  if (!value_->is_object()) fail("expected an object, got " + json_excerpt(*value_));
  std::vector<std::pair<std::string, AssetNode>> out;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    out.emplace_back(it.key(), AssetNode(file_, &it.value(), join(path_, it.key())));
  return out;
}

void AssetNode::allow_only(std::initializer_list<std::string_view> allowed) const {
  if (!value_->is_object()) fail("expected an object, got " + json_excerpt(*value_));
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == it.key();
    // Stops at the first unknown key, listing the allowed ones in the order the caller gave them.
    if (!known) {
      std::string list;
      for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      fail("unknown key '" + it.key() + "' (expected one of: " + list + ")");
    }
  }
}

double AssetNode::number() const {
  if (!value_->is_number()) fail("expected a number, got " + json_excerpt(*value_));
  const double v = value_->get<double>();
  if (!std::isfinite(v)) fail("expected a finite number");
  return v;
}

int AssetNode::integer() const {
  const double v = number();
  // Judged by value, not spelling: 3.0 is taken as 3, 2.5 is refused. The range is tested before
  // the cast because converting a double that does not fit an int is undefined; a double holds
  // both limits exactly.
  if (std::floor(v) != v || v < -2147483648.0 || v > 2147483647.0)
    fail("expected a whole number, got " + json_excerpt(*value_));
  return static_cast<int>(v);
}

bool AssetNode::boolean() const {
  if (!value_->is_boolean()) fail("expected true or false, got " + json_excerpt(*value_));
  return value_->get<bool>();
}

std::string AssetNode::text() const {
  if (!value_->is_string()) fail("expected a text, got " + json_excerpt(*value_));
  return value_->get<std::string>();
}

Color AssetNode::color() const {
  Color c;
  NoReferences none;
  // The codec knows nothing of files, so its complaint is caught and thrown again by fail() with
  // the file and path in front.
  try {
    FieldCodec<Color>::decode(c, *value_, none);
  } catch (const BindingError& e) {
    fail(e.what());
  }
  return c;
}

std::vector<float> AssetNode::floats() const {
  // A lone number 2 becomes the list {2}. Anything else must be a list, which size() checks on the
  // loop's first test; an empty list gives an empty result.
  if (value_->is_number()) return {real()};
  std::vector<float> out;
  for (size_t i = 0; i < size(); ++i) out.push_back(at(i).real());
  return out;
}

// The fallback stands in only for an absent or null member. One that is there with the wrong type
// still fails, here and in the other *_or readers.
float AssetNode::real_or(std::string_view key, float fallback) const {
  return has(key) ? (*this)[key].real() : fallback;
}

int AssetNode::integer_or(std::string_view key, int fallback) const {
  return has(key) ? (*this)[key].integer() : fallback;
}

bool AssetNode::boolean_or(std::string_view key, bool fallback) const {
  return has(key) ? (*this)[key].boolean() : fallback;
}

std::string AssetNode::text_or(std::string_view key, std::string fallback) const {
  return has(key) ? (*this)[key].text() : fallback;
}

// Matches the whole text, case included. With the names {"Skybox", "SolidColor"}, "SolidColor"
// gives 1 and "solidcolor" fails, so the order of names must agree with whatever the caller maps
// the index to.
int AssetNode::choice(const std::vector<std::string>& names) const {
  const std::string value = text();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == value) return static_cast<int>(i);
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
  fail("'" + value + "' is not one of: " + list);
}

int AssetNode::choice_or(std::string_view key, const std::vector<std::string>& names,
                         int fallback) const {
  return has(key) ? (*this)[key].choice(names) : fallback;
}

void AssetNode::fail(const std::string& why) const {
  // At the root the path is left out along with its colon, so the message reads "file: why"
  // instead of "file: path: why".
  throw AssetFormatError(*file_ + ": " + (path_.empty() ? std::string() : path_ + ": ") + why);
}

AssetDocument AssetDocument::open(const std::filesystem::path& assets_dir, const std::string& kind,
                                  const std::string& name) {
  const std::filesystem::path file = assets_dir / kind / (name + ".json");
  // Binary mode hands the bytes to the parser without line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetFormatError(file.string() + ": the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

AssetDocument AssetDocument::parse(const std::string& text, const std::string& file) {
  AssetDocument doc;
  // Held by shared_ptr so that the many nodes made from this document can name the file without
  // copying the text.
  doc.file_ = std::make_shared<const std::string>(file);
  // The depth is tested on the raw text, before the parser builds a tree from it.
  if (json_too_deep_at(text))
    throw AssetFormatError(file + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                           " levels");
  try {
    doc.value_ = Value::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number too large for a double ("1e400").
    throw AssetFormatError(file + ": not valid JSON: " + short_parser_message(e.what()));
  }
  return doc;
}

}  // namespace gallows
