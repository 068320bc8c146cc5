#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gallows {

// A named entry of an asset catalog (materials, sprites, sounds, clips, timelines, ...).
class Asset {
 public:
  virtual ~Asset() = default;
  std::string name;
};

// The catalogs, by kind. Each kind registers a loader that reads one named entry from the
// assets folder; entries are loaded on first use and shared from then on.
class AssetLibrary {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& assets_dir,
                                                      const std::string& name)>;
  static AssetLibrary& instance();

  void set_root(const std::filesystem::path& assets_dir) { root_ = assets_dir; }
  const std::filesystem::path& root() const { return root_; }
  void register_loader(const std::string& kind, Loader loader);
  // Adds an entry made in code (tests, synthesised assets); it replaces one of that name.
  void add(const std::string& kind, std::shared_ptr<Asset> asset);
  // The entry, loading it if needed; nullptr when there is none (the loader logs why).
  Asset* find(const std::string& kind, const std::string& name);
  template <class T>
  T* find(const std::string& name) {
    return dynamic_cast<T*>(find(T::kAssetKind, name));
  }
  void clear();
  // Changes whenever a name may come to stand for another entry than before (an entry
  // added in code, the catalogs cleared, a new loader): what was found before still holds
  // while it stays the same.
  uint64_t generation() const { return generation_; }

 private:
  uint64_t generation_ = 1;
  std::filesystem::path root_;
  std::map<std::string, Loader> loaders_;
  std::map<std::string, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> entries_;
};

// A field that names an asset of kind T::kAssetKind. The entry found is kept beside the
// name, so that a component asking for its clip or material every frame looks it up once.
template <class T>
class AssetRef {
 public:
  using element_type = T;
  AssetRef() = default;
  explicit AssetRef(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  T* get() const {
    if (name_.empty()) return nullptr;
    AssetLibrary& library = AssetLibrary::instance();
    if (found_generation_ != library.generation()) {
      found_ = library.find<T>(name_);
      found_generation_ = library.generation();
    }
    return found_;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const AssetRef& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  mutable T* found_ = nullptr;
  mutable uint64_t found_generation_ = 0;  // 0: not looked up
};

}  // namespace gallows
