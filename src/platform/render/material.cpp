/*
 * Stores a material's named properties in one map per value type and reads missing names as
 * neutral defaults. The public setters end in changed(), which bumps the version that tells the
 * front end to send the material again. Loading takes another path: from_json fills the members
 * directly, so a freshly loaded material still has version 0. The loader registered at the end
 * connects from_json to the asset library, which then builds materials by name from their
 * documents.
 */
#include "platform/render/material.h"

#include "platform/core/log.h"
#include "platform/render/asset_reader.h"

namespace gallows {

// The main colour exists from the start. Without it color() would read clear, the value for a
// missing name, on a material that sets no colour.
Material::Material() {
  colors_[kMainColor] = Color::white();
}

void Material::set_shader(std::string shader) {
  shader_ = std::move(shader);
  changed();
}

Color Material::get_color(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::clear() : it->second;
}

void Material::set_color(std::string_view name, const Color& color) {
  // The maps use a transparent comparator, so looking up a string_view builds no string; one is
  // made only when a new entry is inserted.
  auto it = colors_.find(name);
  if (it == colors_.end()) {
    colors_.emplace(std::string(name), color);
  } else {
    it->second = color;
  }
  changed();
}

float Material::get_float(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::set_float(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
  changed();
}

int Material::get_int(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Material::set_int(std::string_view name, int value) {
  ints_.insert_or_assign(std::string(name), value);
  changed();
}

std::string Material::get_texture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? std::string() : it->second;
}

void Material::set_texture(std::string_view name, std::string texture) {
  // An empty name is never stored, so a missing entry is the only form "no texture" takes in the
  // map. Erasing a name that is absent is harmless.
  if (texture.empty()) {
    if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
  } else {
    textures_.insert_or_assign(std::string(name), std::move(texture));
  }
  changed();
}

void Material::enable_keyword(std::string_view keyword) {
  keywords_.emplace(keyword);
  changed();
}

void Material::disable_keyword(std::string_view keyword) {
  // The version goes up even when the keyword was not set, so a call that changes nothing still
  // counts as a change.
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
  changed();
}

bool Material::is_keyword_enabled(std::string_view keyword) const {
  return keywords_.find(keyword) != keywords_.end();
}

void Material::set_render_queue(int queue) {
  // Only -1 and values from 0 up are stored. For example, -5 logs a warning and becomes -1, which
  // render_queue() then reports as kGeometryQueue, 2000.
  if (queue < -1) {
    log::warn("material '{}': render queue {} is not valid; using the shader's own", name, queue);
    queue = -1;
  }
  render_queue_ = queue;
  changed();
}

std::string Material::get_tag(std::string_view tag, std::string fallback) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? fallback : it->second;
}

void Material::set_override_tag(std::string_view tag, std::string value) {
  if (value.empty()) {
    if (auto it = tags_.find(tag); it != tags_.end()) tags_.erase(it);
  } else {
    tags_.insert_or_assign(std::string(tag), std::move(value));
  }
  changed();
}

std::shared_ptr<Material> Material::clone(std::string new_name) const {
  auto copy = std::make_shared<Material>(*this);
  copy->name = std::move(new_name);
  // The copy constructor brought the source's count along; the copy starts its own at 0. Versions
  // therefore compare only within one material, not between a material and its clone.
  copy->version_ = 0;
  return copy;
}

std::shared_ptr<Material> Material::from_json(const AssetNode& root) {
  root.allow_only(
      {"shader", "colors", "floats", "ints", "textures", "keywords", "renderQueue", "tags"});
  // Starting from a constructed material keeps the white main colour when the document's colors do
  // not name it.
  auto m = std::make_shared<Material>();
  m->shader_ = root.text_or("shader", "Standard");
  if (root.has("colors"))
    for (const auto& [key, value] : root["colors"].members()) m->colors_[key] = value.color();
  if (root.has("floats"))
    for (const auto& [key, value] : root["floats"].members()) m->floats_[key] = value.real();
  if (root.has("ints"))
    for (const auto& [key, value] : root["ints"].members()) m->ints_[key] = value.integer();
  if (root.has("textures"))
    for (const auto& [key, value] : root["textures"].members()) m->textures_[key] = value.text();
  if (root.has("tags"))
    for (const auto& [key, value] : root["tags"].members()) m->tags_[key] = value.text();
  if (root.has("keywords")) {
    const AssetNode list = root["keywords"];
    for (size_t i = 0; i < list.size(); ++i) m->keywords_.insert(list.at(i).text());
  }
  if (root.has("renderQueue")) {
    const AssetNode queue = root["renderQueue"];
    m->render_queue_ = queue.integer();
    // Stricter than set_render_queue: a value below -1 in a document is reported as an error at
    // its node instead of being replaced by -1.
    if (m->render_queue_ < -1) queue.fail("expected -1 (the shader's own) or a queue of 0 or more");
  }
  return m;
}

namespace {

// Initialising this constant runs the lambda, so the loader is registered during static
// initialisation without an explicit call. The returned value only gives the constant something to
// hold.
[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      Material::kAssetKind, [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, Material::kAssetKind, name);
        return std::shared_ptr<Asset>(Material::from_json(doc.root()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows
