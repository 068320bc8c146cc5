/*
 * Checks the translation files, both their format and their coverage. Small JSON texts show which
 * entries are refused and how lookups work in each direction. The shipped files are then loaded by
 * language code and compared with a fixed list of texts, with each other, and with the mission
 * descriptions found in the gameplay scene. A text added to one language or to the scene therefore
 * has to be added to the other languages as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/value.h"
#include "platform/packages/localization/dictionary.h"
#include "platform/render/asset_reader.h"

namespace gallows::testing {
namespace {

namespace fs = std::filesystem;
using localization::Dictionary;

// A non-empty GALLOWS_ASSETS wins over the source tree, so the same cases can run against another
// assets folder.
fs::path assets_dir() {
  if (const char* env = std::getenv("GALLOWS_ASSETS"); env && *env) return env;
  return fs::path(GALLOWS_SOURCE_DIR) / "assets";
}

// Keyed by file name without its extension, which serves as the language code. A file that does
// not parse throws out of here and fails the calling test.
std::map<std::string, std::shared_ptr<Dictionary>> shipped_dictionaries() {
  std::map<std::string, std::shared_ptr<Dictionary>> found;
  for (const auto& entry : fs::directory_iterator(assets_dir() / Dictionary::kAssetKind)) {
    if (entry.path().extension() != ".json") continue;
    const std::string code = entry.path().stem().string();
    const AssetDocument doc = AssetDocument::open(assets_dir(), Dictionary::kAssetKind, code);
    found[code] = Dictionary::from_json(doc.root());
  }
  return found;
}

// An empty result means the text was accepted; none of the expected reasons can be found in it, so
// the case fails.
std::string parse_failure(const std::string& text) {
  try {
    Dictionary::from_json(AssetDocument::parse(text, "assets/i18n/xx.json").root());
  } catch (const AssetFormatError& e) {
    return e.what();
  }
  return "";
}

TEST(DictionaryFiles, BadEntriesNameTheFileAndThePlace) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"entries": {"Run!": ""}})",
       "assets/i18n/xx.json: entries.Run!: the translation is empty"},
      {R"({"entries": {"Run!": 3}})", "entries.Run!"},
      {R"({"entries": ["Run!"]})", "entries: expected an object"},
      {R"({"entries": {"": "x"}})", "the English text as its key"},
      {R"({"name": "X"})", "entries"},
      {R"({"entries": {}, "language": "X"})", "language"},
  };
  for (const auto& c : cases) {
    const std::string failure = parse_failure(c.text);
    EXPECT_NE(failure.find(c.reason), std::string::npos) << c.text << " gave: " << failure;
  }
}

TEST(DictionaryFiles, ReadBothWays) {
  const auto dictionary = Dictionary::from_json(
      AssetDocument::parse(R"({"name": "Q", "entries": {"b": "y", "a": "y", "c": "z"}})", "q.json")
          .root());
  EXPECT_EQ(dictionary->language_name, "Q");
  // Each text has one translation, but several texts may share one, so only the way back to
  // English can be ambiguous: "a" and "b" both give "y".
  EXPECT_EQ(dictionary->from_english("c"), "z");
  EXPECT_EQ(dictionary->to_english("z"), "c");
  // Two texts with one translation: the way back is the one that sorts first.
  EXPECT_EQ(dictionary->to_english("y"), "a");
  // An unknown text gives no value, not the text itself; falling back to English is left to the
  // caller.
  EXPECT_EQ(dictionary->from_english("d"), std::nullopt);
}

// The day-1 missions, the HUD's default hint pages and the camera switch-off hints are
// shown in every language the game ships.
TEST(DictionaryFiles, EveryShippedLanguageCoversTheSameTexts) {
  const auto dictionaries = shipped_dictionaries();
  ASSERT_GE(dictionaries.size(), 1u) << "no language besides English in assets/i18n";
  // These are lookup keys and must match the entries to the letter, including spaces and capitals.
  // Changing a text in the game means changing it here and in each dictionary.
  const std::vector<std::string> required = {
      "Reach the gate house without being seen.",
      "Loot the yard chests and find the guard's note.",
      "Open the locked door by solving the skull rings.",
      "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their throat",
      "Camera Turned Off , Path Way Cleared",
  };
  // The union over the languages: a text that only one of two dictionaries holds is reported as
  // lacking in the other.
  std::set<std::string> all_texts;
  for (const auto& [code, dictionary] : dictionaries)
    for (const auto& [english, translated] : dictionary->entries()) all_texts.insert(english);
  for (const auto& [code, dictionary] : dictionaries) {
    EXPECT_FALSE(dictionary->language_name.empty()) << code;
    for (const std::string& text : required)
      EXPECT_TRUE(dictionary->from_english(text)) << code << " lacks: " << text;
    for (const std::string& text : all_texts)
      EXPECT_TRUE(dictionary->from_english(text)) << code << " lacks: " << text;
  }
}

// Every mission description written into the gameplay scene has its translations, or the
// player would read it in English.
TEST(DictionaryFiles, TheGameplaySceneDescriptionsAreTranslated) {
  std::ifstream in(assets_dir() / "scenes" / "GamePlay1.json");
  ASSERT_TRUE(in) << "GamePlay1.json cannot be read";
  const Value scene = Value::parse(in);
  std::vector<std::string> descriptions;
  // Walks the scene with an explicit stack, so managers are found at any depth without recursion.
  // The pointers lead into scene, which must stay alive and unchanged until the walk is done.
  std::vector<const Value*> pending = {&scene};
  while (!pending.empty()) {
    const Value* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      if (node->value("type", "") == "SubLevelMissionManager" && node->contains("fields")) {
        const Value& fields = (*node)["fields"];
        if (fields.contains("LevelCompleteFailDescription"))
          for (const Value& text : fields["LevelCompleteFailDescription"])
            if (text.is_string() && !text.get<std::string>().empty())
              descriptions.push_back(text.get<std::string>());
      }
      // The children of a matching node are visited too, since another manager may be nested below
      // it.
      for (const auto& [key, value] : node->items()) pending.push_back(&value);
    } else if (node->is_array()) {
      for (const Value& value : *node) pending.push_back(&value);
    }
  }
  // With no descriptions the loop below would pass without checking anything, so the case is
  // marked as skipped instead.
  if (descriptions.empty()) GTEST_SKIP() << "GamePlay1 has no mission descriptions yet";
  for (const auto& [code, dictionary] : shipped_dictionaries())
    for (const std::string& text : descriptions)
      EXPECT_TRUE(dictionary->from_english(text)) << code << " lacks the description: " << text;
}

}  // namespace
}  // namespace gallows::testing
