#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/assets.h"

namespace gallows {
class AssetNode;
}

namespace gallows::localization {

// The translations of the game's English texts into one language: the catalog entry
// `assets/i18n/<code>.json` (format in docs/dialogue-localization.md).
class Dictionary : public Asset {
 public:
  static constexpr const char* kAssetKind = "i18n";

  // The language's own name ("Deutsch").
  std::string language_name;

  // The translation of an English text, if the dictionary has one.
  std::optional<std::string> from_english(const std::string& english) const;
  // The English text that a translation stands for. When two English texts share one
  // translation, the one that sorts first answers.
  std::optional<std::string> to_english(const std::string& translated) const;

  void add(const std::string& english, const std::string& translated);
  size_t size() const { return forward_.size(); }
  const std::map<std::string, std::string>& entries() const { return forward_; }

  // Reads a catalog entry. Throws AssetFormatError naming the file and the place in it.
  static std::shared_ptr<Dictionary> from_json(const AssetNode& root);

 private:
  std::map<std::string, std::string> forward_;
  std::map<std::string, std::string> backward_;
};

}  // namespace gallows::localization
