/*
 * Turns a JSON catalog entry into a conversation and works out which line follows which. Loading
 * takes two passes: the first fills the lines and gathers their ids and "next" labels, the second
 * turns the labels into line indices, so a line may jump forward to one not yet read. The loader
 * is registered with the asset library during static initialization, and a running talk then asks
 * resolve() for each move.
 */
#include "platform/packages/dialogue/conversation.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/render/asset_reader.h"

namespace gallows::dialogue {
namespace {

constexpr const char* kEndLabel = "end";

// The "next" labels, with the node that named each, are resolved once every id is known.
struct PendingJump {
  // Points into a line or choice of the conversation being built. It stays valid only because
  // `lines` and each `choices` are resized to their final length before a slot is taken; growing
  // them afterwards would leave it dangling.
  int* slot;
  std::string label;
  AssetNode node;
};

// Without a "next" the slot keeps its default, kFollowingLine, and no jump is recorded.
void read_next(const AssetNode& owner, int* slot, std::vector<PendingJump>& jumps) {
  if (!owner.has("next")) return;
  const AssetNode node = owner["next"];
  const std::string label = node.text();
  if (label.empty()) node.fail("\"next\" names a line's \"id\", or \"end\"");
  jumps.push_back({slot, label, node});
}

}  // namespace

// Falling off the end finishes the talk: with 3 lines, resolve(2, kFollowingLine) tries index 3
// and gives kEndOfTalk. An explicit index out of range ends it too.
int Conversation::resolve(int index, int next) const {
  if (next == kEndOfTalk) return kEndOfTalk;
  if (next == kFollowingLine) next = index + 1;
  return next >= 0 && next < static_cast<int>(lines.size()) ? next : kEndOfTalk;
}

std::shared_ptr<Conversation> Conversation::from_json(const AssetNode& root) {
  root.allow_only({"lines"});
  auto conversation = std::make_shared<Conversation>();
  const AssetNode list = root["lines"];
  const size_t count = list.size();
  if (count == 0) list.fail("a conversation needs at least one line");
  conversation->lines.resize(count);

  std::map<std::string, int> ids;
  std::set<int> question_numbers;
  std::vector<PendingJump> jumps;
  int questions = 0;
  for (size_t i = 0; i < count; ++i) {
    const AssetNode node = list.at(i);
    node.allow_only({"id", "speaker", "text", "choices", "question", "next"});
    DialogueLine& line = conversation->lines[i];
    line.id = node.text_or("id", "");
    if (!line.id.empty()) {
      if (line.id == kEndLabel) node["id"].fail("\"end\" is kept for the end of the talk");
      if (!ids.emplace(line.id, static_cast<int>(i)).second)
        node["id"].fail("another line already has the id \"" + line.id + "\"");
    }
    line.speaker = node.text_or("speaker", "");
    line.text = node["text"].text();
    if (node.has("choices")) {
      const AssetNode choices = node["choices"];
      if (choices.size() == 0) choices.fail("a question needs at least one choice");
      if (node.has("next"))
        node["next"].fail("a question goes on through its choices; give each choice a \"next\"");
      line.choices.resize(choices.size());
      for (size_t c = 0; c < choices.size(); ++c) {
        const AssetNode choice = choices.at(c);
        // A choice written as a plain string has no "next", so it leads to the line after the
        // question.
        if (choice.is_string()) {
          line.choices[c].text = choice.text();
          continue;
        }
        choice.allow_only({"text", "next"});
        line.choices[c].text = choice["text"].text();
        read_next(choice, &line.choices[c].next, jumps);
      }
      // Questions are numbered in the order they are written unless a line says otherwise.
      line.question = node.integer_or("question", questions);
      if (line.question < 0) node["question"].fail("a question number cannot be negative");
      // Reported on the whole line, because a clashing number may be a default with no "question"
      // field to point at.
      if (!question_numbers.insert(line.question).second)
        node.fail("another question already has the number " + std::to_string(line.question));
      // Questions with a number of their own count too: if the first says 5, the second defaults
      // to 1.
      ++questions;
    } else {
      if (node.has("question")) node["question"].fail("only a line with \"choices\" is a question");
      read_next(node, &line.next, jumps);
    }
  }
  for (const PendingJump& jump : jumps) {
    if (jump.label == kEndLabel) {
      *jump.slot = kEndOfTalk;
      continue;
    }
    // "end" was handled above and is refused as an id, so a label has one meaning at most.
    const auto found = ids.find(jump.label);
    if (found == ids.end()) jump.node.fail("no line has the id \"" + jump.label + "\"");
    *jump.slot = found->second;
  }
  return conversation;
}

namespace {

[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      Conversation::kAssetKind, [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, Conversation::kAssetKind, name);
        return std::shared_ptr<Asset>(Conversation::from_json(doc.root()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows::dialogue
