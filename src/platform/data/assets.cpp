#include "platform/data/assets.h"

#include "platform/core/log.h"

namespace gallows {

AssetLibrary& AssetLibrary::instance() {
  static AssetLibrary library;
  return library;
}

void AssetLibrary::register_loader(const std::string& kind, Loader loader) {
  loaders_[kind] = std::move(loader);
  ++generation_;
}

void AssetLibrary::add(const std::string& kind, std::shared_ptr<Asset> asset) {
  const std::string name = asset->name;
  entries_[kind][name] = std::move(asset);
  ++generation_;
}

Asset* AssetLibrary::find(const std::string& kind, const std::string& name) {
  auto& catalog = entries_[kind];
  // A name that failed once stays failed (as a null entry), so it is reported only once.
  if (auto it = catalog.find(name); it != catalog.end()) return it->second.get();
  // Names come from scene data and scenarios: they may name an entry, never a path.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    log::error("'{}' is not a valid {} name", name, kind);
    return nullptr;
  }
  auto loader = loaders_.find(kind);
  if (loader == loaders_.end()) return nullptr;
  std::shared_ptr<Asset> loaded;
  try {
    loaded = loader->second(root_, name);
  } catch (const std::exception& e) {
    log::error("the {} entry '{}' cannot be loaded: {}", kind, name, e.what());
  }
  if (!loaded) {
    catalog[name] = nullptr;
    return nullptr;
  }
  loaded->name = name;
  Asset* raw = loaded.get();
  catalog[name] = std::move(loaded);
  return raw;
}

void AssetLibrary::clear() {
  entries_.clear();
  ++generation_;
}

}  // namespace gallows
