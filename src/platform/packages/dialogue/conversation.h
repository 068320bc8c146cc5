#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace gallows {
class AssetNode;
}

namespace gallows::dialogue {

// Where a conversation goes after a line or a choice: a line by its index, or the end.
inline constexpr int kFollowingLine = -1;
inline constexpr int kEndOfTalk = -2;

struct DialogueChoice {
  std::string text;
  int next = kFollowingLine;  // the line the choice leads to; the one after the question by default
};

struct DialogueLine {
  std::string id;  // for "next" jumps; may be empty
  std::string speaker;
  std::string text;
  // A line with choices is a question: the talk waits there until the player picks one.
  std::vector<DialogueChoice> choices;
  int question = -1;  // the question's number, reported with the choice
  int next = kFollowingLine;
  bool is_question() const { return !choices.empty(); }
};

// A conversation: the catalog entry `assets/dialogue/<name>.json` (format in
// docs/dialogue-localization.md). Its lines are in the game's English; the talk shows them
// in the player's language.
class Conversation : public Asset {
 public:
  static constexpr const char* kAssetKind = "dialogue";

  std::vector<DialogueLine> lines;

  // The line a talk moves to from line `index` when it goes on to `next`: an index, or
  // kEndOfTalk past the last line.
  int resolve(int index, int next) const;

  // Reads a catalog entry. Throws AssetFormatError naming the file and the place in it.
  static std::shared_ptr<Conversation> from_json(const AssetNode& root);
};

}  // namespace gallows::dialogue
