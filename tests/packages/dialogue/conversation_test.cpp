/*
 * Reads small conversation files from JSON text and checks both what comes out and what is
 * refused. Good text goes through parse() into a Conversation, whose resolve() turns the "next" of
 * a line or choice into a line index or kEndOfTalk. Bad text goes through parse_failure(), which
 * hands back the error message so that a table of faults can be checked in one loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/packages/dialogue/conversation.h"
#include "platform/render/asset_reader.h"

namespace gallows::testing {
namespace {

using dialogue::Conversation;
using dialogue::kEndOfTalk;

// The path is only a label for error messages, since the text is given directly; the fault table
// expects to find it there.
std::shared_ptr<Conversation> parse(const std::string& text) {
  return Conversation::from_json(AssetDocument::parse(text, "assets/dialogue/Talk.json").root());
}

// Text that parses without a fault gives an empty string, which contains none of the expected
// reasons, so a wrongly accepted case fails its check.
std::string parse_failure(const std::string& text) {
  try {
    parse(text);
  } catch (const AssetFormatError& e) {
    return e.what();
  }
  return "";
}

TEST(ConversationFile, LinesChoicesAndJumpsAreRead) {
  const auto talk = parse(R"({"lines": [
    {"speaker": "Guard", "text": "Halt!"},
    {"text": "Who are you?", "choices": [{"text": "A cook.", "next": "cook"}, "Nobody."]},
    {"text": "Then go.", "next": "end"},
    {"id": "cook", "text": "Then cook.", "next": "ask"},
    {"id": "ask", "text": "Hungry?", "question": 7, "choices": ["Yes", "No"]}]})");
  ASSERT_EQ(talk->lines.size(), 5u);
  EXPECT_EQ(talk->lines[0].speaker, "Guard");
  EXPECT_FALSE(talk->lines[0].is_question());
  const auto& who = talk->lines[1];
  ASSERT_TRUE(who.is_question());
  EXPECT_EQ(who.question, 0);
  EXPECT_EQ(who.choices[0].text, "A cook.");
  // The choice jumps to "cook", the fourth line, so index 3.
  EXPECT_EQ(talk->resolve(1, who.choices[0].next), 3);
  EXPECT_EQ(talk->resolve(1, who.choices[1].next), 2);  // no "next": the line after
  EXPECT_EQ(talk->resolve(2, talk->lines[2].next), kEndOfTalk);
  EXPECT_EQ(talk->resolve(3, talk->lines[3].next), 4);
  EXPECT_EQ(talk->lines[4].question, 7);
  EXPECT_EQ(talk->resolve(4, talk->lines[4].choices[1].next), kEndOfTalk);  // past the last line
}

TEST(ConversationFile, FaultsNameTheFileAndThePlace) {
  // Each reason is a fragment of the message, so wording around it may change. In the case with
  // two questions, the first has no "question" and counts as number 0, which is why an explicit 0
  // on the second collides.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {R"({"lines": []})", "lines: a conversation needs at least one line"},
      {R"({"lines": [{"speaker": "A"}]})", "lines[0]"},
      {R"({"lines": [{"text": "a", "mood": "x"}]})", "mood"},
      {R"({"lines": [{"text": "a", "next": "nowhere"}]})",
       "assets/dialogue/Talk.json: lines[0].next: no line has the id \"nowhere\""},
      {R"({"lines": [{"text": "a", "choices": [{"text": "b", "next": "x"}]}]})",
       "lines[0].choices[0].next"},
      {R"({"lines": [{"id": "a", "text": "a"}, {"id": "a", "text": "b"}]})", "lines[1].id"},
      {R"({"lines": [{"id": "end", "text": "a"}]})", "kept for the end"},
      {R"({"lines": [{"text": "a", "choices": []}]})", "at least one choice"},
      {R"({"lines": [{"text": "a", "choices": ["b"], "next": "end"}]})", "through its choices"},
      {R"({"lines": [{"text": "a", "question": 1}]})", "only a line with \"choices\""},
      {R"({"lines": [{"text": "a", "choices": ["b"]}, {"text": "c", "question": 0, "choices": ["d"]}]})",
       "lines[1]: another question already has the number 0"},
      {R"({"lines": [{"text": "a", "next": ""}]})", "lines[0].next"},
  };
  for (const auto& c : cases) {
    const std::string failure = parse_failure(c.text);
    EXPECT_NE(failure.find(c.reason), std::string::npos) << c.text << " gave: " << failure;
  }
}

}  // namespace
}  // namespace gallows::testing
