#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/data/assets.h"

namespace gallows {

class AssetNode;

// A shared material: named colours, floats, integers and textures, shader keywords, a
// render queue and override tags. Renderers point at the catalog entry, so a change made
// through one of them shows on every renderer that shares it.
class Material : public Asset {
 public:
  static constexpr const char* kAssetKind = "materials";
  // The queue a shader draws in when the material does not say (opaque geometry).
  static constexpr int kGeometryQueue = 2000;
  static constexpr const char* kMainColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  Material();

  const std::string& shader() const { return shader_; }
  void set_shader(std::string shader);

  // The main colour, "_Color".
  Color color() const { return get_color(kMainColor); }
  void set_color(const Color& color) { set_color(kMainColor, color); }

  bool has_color(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  // Properties the material does not have read as clear, 0 or empty.
  Color get_color(std::string_view name) const;
  void set_color(std::string_view name, const Color& color);
  float get_float(std::string_view name) const;
  void set_float(std::string_view name, float value);
  int get_int(std::string_view name) const;
  void set_int(std::string_view name, int value);
  std::string get_texture(std::string_view name) const;
  // An empty name removes the texture.
  void set_texture(std::string_view name, std::string texture);
  std::string main_texture() const { return get_texture(kMainTexture); }
  void set_main_texture(std::string texture) { set_texture(kMainTexture, std::move(texture)); }

  void enable_keyword(std::string_view keyword);
  void disable_keyword(std::string_view keyword);
  bool is_keyword_enabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  // The queue the material draws in: its own, or the shader's when set to -1.
  int render_queue() const { return render_queue_ >= 0 ? render_queue_ : kGeometryQueue; }
  int raw_render_queue() const { return render_queue_; }
  // -1 goes back to the shader's queue; other negative values are kept out.
  void set_render_queue(int queue);

  std::string get_tag(std::string_view tag, std::string fallback = "") const;
  // An empty value removes the override.
  void set_override_tag(std::string_view tag, std::string value);

  // Bumped on every change, so the front end re-sends only materials that changed.
  uint64_t version() const { return version_; }

  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, int, std::less<>>& ints() const { return ints_; }
  const std::map<std::string, std::string, std::less<>>& textures() const { return textures_; }
  const std::map<std::string, std::string, std::less<>>& tags() const { return tags_; }

  // A copy with a new name (per-renderer instances).
  std::shared_ptr<Material> clone(std::string new_name) const;

  // Reads a catalog entry (format in docs/assets.md). Throws AssetFormatError.
  static std::shared_ptr<Material> from_json(const AssetNode& root);

 private:
  void changed() { ++version_; }

  std::string shader_ = "Standard";
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
  int render_queue_ = -1;
  uint64_t version_ = 0;
};

}  // namespace gallows
