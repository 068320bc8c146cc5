#include "platform/packages/localization/dictionary.h"

#include <filesystem>

#include "platform/render/asset_reader.h"

namespace gallows::localization {

std::optional<std::string> Dictionary::from_english(const std::string& english) const {
  if (auto it = forward_.find(english); it != forward_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> Dictionary::to_english(const std::string& translated) const {
  if (auto it = backward_.find(translated); it != backward_.end()) return it->second;
  return std::nullopt;
}

void Dictionary::add(const std::string& english, const std::string& translated) {
  forward_[english] = translated;
  // Entries arrive in key order from files; the first English text keeps the way back.
  backward_.emplace(translated, english);
}

std::shared_ptr<Dictionary> Dictionary::from_json(const AssetNode& root) {
  root.allow_only({"name", "entries"});
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->language_name = root.text_or("name", "");
  const AssetNode entries = root["entries"];
  if (!entries.is_object()) entries.fail("expected an object of \"English text\": \"translation\"");
  for (const auto& [english, node] : entries.members()) {
    if (english.empty()) node.fail("an entry needs the English text as its key");
    const std::string translated = node.text();
    // An empty translation would blank the text on the player's screen.
    if (translated.empty()) node.fail("the translation is empty");
    dictionary->add(english, translated);
  }
  return dictionary;
}

namespace {

[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      Dictionary::kAssetKind,
      [](const std::filesystem::path& dir, const std::string& name) -> std::shared_ptr<Asset> {
        // A language without a dictionary is not a fault: its texts stay in English, and
        // the localization says so once.
        if (!std::filesystem::exists(dir / Dictionary::kAssetKind / (name + ".json")))
          return nullptr;
        const AssetDocument doc = AssetDocument::open(dir, Dictionary::kAssetKind, name);
        return Dictionary::from_json(doc.root());
      });
  return true;
}();

}  // namespace
}  // namespace gallows::localization
