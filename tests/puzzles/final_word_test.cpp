/*
 * Types letters into the final word puzzle on root 7 and checks the word with Matchstring. Two
 * things are followed side by side: the slots on show and EnteredString, which is what gets
 * compared. A wrong check costs one of three tries and empties the slots, but not the string.
 */
#include <gtest/gtest.h>

#include <string>

#include "puzzles/final_word.h"
#include "puzzles/puzzle_fixture.h"

namespace gallows::testing {
namespace {

class FinalWordTest : public PuzzleTest {
 protected:
  void build() {
    open();
    GameObject& r = root(7);
    word = r.add_component<FinalPuzzelManager>();
    // One slot for each letter of ENDGAME.
    for (int i = 0; i < 7; ++i) word->TextToEnter.push_back(text(r, "Slot"));
    word->TriesLeftText = text(r, "Tries");
    open_puzzle_now(8);
  }
  void type(const std::string& letters) {
    // The puzzle takes one letter per call, as a string of length one.
    for (char c : letters) word->AlphabetEntered(std::string(1, c));
  }
  std::string shown() const {
    std::string s;
    for (const auto& slot : word->TextToEnter) s += slot->text;
    return s;
  }

  FinalPuzzelManager* word = nullptr;
};

TEST_F(FinalWordTest, TheRightWordOpensTheLock) {
  build();
  EXPECT_EQ(shown(), "-------");
  EXPECT_EQ(word->TriesLeftText->text, "3");
  type("ENDGAME");
  EXPECT_EQ(shown(), "ENDGAME");
  word->Matchstring();
  EXPECT_FALSE(root(7).active_self());
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(logged(LogLevel::kInfo, "CompleteTheEnd"), 2);  // and "CompleteTheEnd BySkip.."
}

TEST_F(FinalWordTest, AnEighthLetterStartsANewWord) {
  build();
  type("ENDGAMEX");
  EXPECT_EQ(shown(), "X------");
  EXPECT_EQ(word->EnteredString, "X");
}

TEST_F(FinalWordTest, AWrongCheckClearsTheSlotsButKeepsTheLettersTyped) {
  build();
  type("END");
  word->Matchstring();
  EXPECT_EQ(word->TriesLeftText->text, "2");
  EXPECT_EQ(shown(), "-------");
  type("GAME");
  // The position carries on after the wrong check, so G lands in the fourth slot while
  // EnteredString grows from END to ENDGAME.
  EXPECT_EQ(shown(), "---GAME");
  word->Matchstring();
  EXPECT_FALSE(root(7).active_self()) << "all seven letters typed are compared";
}

TEST_F(FinalWordTest, CaseCountsAndThreeWrongChecksFail) {
  build();
  type("endgame");
  word->Matchstring();
  EXPECT_TRUE(root(7).active_self());
  // The typed letters are kept, so the same wrong word can be checked again without retyping;
  // tries go 3, 2, 1, 0.
  word->Matchstring();
  EXPECT_EQ(word->TriesLeft, 1);
  word->Matchstring();
  EXPECT_FALSE(root(7).active_self());
  EXPECT_EQ(failed_panels(), 1);
  EXPECT_EQ(coins(), 0);
}

TEST_F(FinalWordTest, EachOpeningRestoresTriesAndEmptySlots) {
  build();
  type("EN");
  word->Matchstring();
  close_puzzle();
  open_puzzle_now(8);
  EXPECT_EQ(word->TriesLeft, 3);
  // Otherwise the next letter would land in the third slot, after the E and N typed before.
  EXPECT_EQ(word->Counter, 0);
  EXPECT_EQ(shown(), "-------");
}

}  // namespace
}  // namespace gallows::testing
