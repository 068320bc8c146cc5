/*
 * Walks a player and a guard in and out of trigger volumes and checks what each tutorial component
 * does on entering and on leaving, then checks how answers in a conversation are logged. The first
 * fixture builds its level in SetUp, and its tests follow one pattern: place a volume, move a
 * character, read the HUD, the log or the checkpoint. The guard serves as the counter-check, since
 * his passes must change nothing. The second fixture registers a conversation asset first and then
 * opens panels that look it up by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/trigger_walk_fixture.h"
#include "platform/data/assets.h"
#include "platform/packages/dialogue/conversation.h"
#include "platform/packages/dialogue/rpg_talk.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "progress/pattren_match.h"
#include "tutorial/checkpoint_triggers.h"
#include "tutorial/dialogue_choice_log.h"
#include "tutorial/guard_note.h"
#include "tutorial/hint_update_trigger.h"

namespace gallows::testing {
namespace {

class HintTriggersTest : public TriggerWalkTest {
 protected:
  void SetUp() override { build_walk_level(true); }

  // Reads a static member, so the value belongs to no single object in the scene. A test that
  // needs to see a fresh write has to clear it first.
  Transform* checkpoint() const { return Pattren_match::LastcheckPosition.get(); }
};

TEST_F(HintTriggersTest, ACheckpointCountsWhenThePlayerLeavesIt) {
  auto& point = trigger<HINTMANGER>("Checkpoint", {10, 0, 0});
  walk_in(*player, {10, 0, 0});
  EXPECT_EQ(checkpoint(), nullptr);
  walk_out(*player);
  EXPECT_EQ(checkpoint(), &point.transform());

  // With the player's checkpoint cleared, a write during the guard's pass would show up as a
  // non-null pointer.
  Pattren_match::LastcheckPosition = nullptr;
  walk_through(*guard, {10, 0, 0});
  EXPECT_EQ(checkpoint(), nullptr);
}

TEST_F(HintTriggersTest, AMajorHintShowsItsOwnNameAndBecomesTheBribesReturnPoint) {
  auto& hint = trigger<major_script>("Cameras turn: wait for the gap", {20, 0, 0});
  walk_in(*player, {20, 0, 0});
  // Still empty while the player stands inside: the hint has to wait for the leave.
  EXPECT_EQ(gui->MajorText->text, "");
  walk_out(*player);
  EXPECT_EQ(gui->MajorText->text, "Cameras turn: wait for the gap");
  EXPECT_TRUE(gui->MajorHint->active_self());
  EXPECT_EQ(checkpoint(), &hint.transform());

  // The player has already walked out, so finding him at (20, 0, 0) again shows that BribeGuard
  // moved him to the hint he left last.
  engine.prefs().set_int("TotalCoin", 600);
  gui->BribeGuard();
  EXPECT_EQ(player->transform().position(), Vec3(20, 0, 0));
}

TEST_F(HintTriggersTest, TheLatestCheckpointOrMajorHintLeftWins) {
  auto& first = trigger<HINTMANGER>("First", {10, 0, 0});
  auto& hint = trigger<major_script>("Second", {20, 0, 0});
  walk_through(*player, {10, 0, 0});
  walk_through(*player, {20, 0, 0});
  EXPECT_EQ(checkpoint(), &hint.transform());
  // Going back to the first volume must replace the second, so what counts is the order of leaving
  // and not how far along the level a volume lies.
  walk_through(*player, {10, 0, 0});
  EXPECT_EQ(checkpoint(), &first.transform());
  walk_through(*guard, {20, 0, 0});
  EXPECT_EQ(checkpoint(), &first.transform());
}

TEST_F(HintTriggersTest, AHintUpdateRewritesThePagesAsThePlayerLeaves) {
  auto& update = trigger<hintUpdateTrigger>("HintUpdate", {30, 0, 0});
  update.Hint1 = "Keys open fence doors";
  update.Hint2 = "Free the prisoner in the cage";
  update.Hint3 = "Number stop: ten slots";
  // The text is compared with what the page held before, so the test does not depend on the page's
  // starting words. One comparison then covers both the guard's whole pass and the player's entry.
  const std::string before = gui->HintPanelText[0]->text;
  walk_through(*guard, {30, 0, 0});
  walk_in(*player, {30, 0, 0});
  EXPECT_EQ(gui->HintPanelText[0]->text, before);
  walk_out(*player);
  EXPECT_EQ(gui->HintPanelText[0]->text, "Keys open fence doors");
  EXPECT_EQ(gui->HintPanelText[1]->text, "Free the prisoner in the cage");
  EXPECT_EQ(gui->HintPanelText[2]->text, "Number stop: ten slots");
}

TEST_F(HintTriggersTest, TheGuardNoteIsTheDeathSentenceUnlessTheSceneWritesAnother) {
  auto& note = trigger<guardnote>("GuardNote", {40, 0, 0});
  // The default text is checked through the log after one frame. The two fragments come from
  // different parts of the note, and each must turn up in one entry.
  frames(1);
  EXPECT_EQ(logged(LogLevel::kInfo, "Prisoner Death Pleantly Note \n The Managment of Prison"), 1);
  EXPECT_EQ(logged(LogLevel::kInfo, "\n Your Respectedly , \n Prison Managment"), 1);

  // Set after the first frame, so the panel has to take the text as it stands when the player
  // walks in.
  note.GuardNoteTExt = "Lights out at ten";
  walk_in(*player, {40, 0, 0});
  EXPECT_EQ(shown_panels(), std::vector<int>{16});
  EXPECT_EQ(gui->NoteText->text, "Lights out at ten");
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0.01f);
}

TEST_F(HintTriggersTest, EveryVisitToTheNoteShowsItAgain) {
  trigger<guardnote>("GuardNote", {40, 0, 0});
  frames(1);
  walk_in(*player, {40, 0, 0});
  gui->Skipnote();
  // Leaving does nothing; the game is back at full speed.
  walk_out(*player);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  walk_in(*player, {40, 0, 0});
  EXPECT_EQ(shown_panels(), std::vector<int>{16});
  // One entry in the log for each of the player's two visits; the guard's pass below must leave
  // the count at 2.
  EXPECT_EQ(panel_logs(16), 2);
  walk_out(*player);
  walk_through(*guard, {40, 0, 0});
  EXPECT_EQ(panel_logs(16), 2);
}

class DialogueChoiceTest : public HudTest {
 protected:
  // The talk is registered under the name that open_talk refers to, so it must be in the library
  // before a panel opens. Its single line carries question number 7 and four answers, each of
  // which ends the talk.
  void SetUp() override {
    auto talk = std::make_shared<dialogue::Conversation>();
    talk->name = "DialogueChoiceTestTalk";
    dialogue::DialogueLine question;
    question.speaker = "Cook";
    question.text = "Hungry?";
    question.question = 7;
    for (const char* answer : {"Yes", "No", "Later", "Never"})
      question.choices.push_back({answer, dialogue::kEndOfTalk});
    talk->lines.push_back(question);
    AssetLibrary::instance().add(dialogue::Conversation::kAssetKind, talk);
  }

  // A fresh conversation panel, opened, with a listener logging the choices.
  RPGTalk& open_talk() {
    GameObject* panel = engine.create_object("ConversationPanel");
    // The panel stays off while its texts, buttons and listener are put in place, so the talk does
    // not open half built.
    panel->set_active(false);
    auto* talk = panel->add_component<RPGTalk>();
    talk->conversation = AssetRef<dialogue::Conversation>("DialogueChoiceTestTalk");
    talk->speakerText = engine.create_object("Speaker", &panel->transform())->add_component<Text>();
    talk->lineText = engine.create_object("Line", &panel->transform())->add_component<Text>();
    for (int i = 0; i < 4; ++i) {
      GameObject* b = engine.create_object("Choice" + std::to_string(i), &panel->transform());
      engine.create_object("Label", &b->transform())->add_component<Text>();
      talk->choiceButtons.push_back(b->add_component<Button>());
    }
    engine.create_object("ChoiceLog")->add_component<fuckaloo>()->rpgTalk = talk;
    // Runs with the panel still off, so the listener, which sits on an active object of its own,
    // has had a frame before the talk opens.
    frames(1);
    panel->set_active(true);
    return *talk;
  }
};

TEST_F(DialogueChoiceTest, TheFirstAnswerIsChoiceOneAndEveryOtherChoiceTwo) {
  struct Case {
    int choice;
    const char* line;
  };
  for (const Case c : {Case{0, "Choosed 1"}, Case{1, "Choosed 2"}, Case{3, "Choosed 2"}}) {
    // Each round expects exactly one entry, so the lines of the round before must go.
    log::clear_capture();
    RPGTalk& talk = open_talk();
    ASSERT_EQ(talk.current_question(), 7);
    talk.choiceButtons[c.choice]->press();
    // The two counts together say that one choice was logged and that it was the right one:
    // pressing button 3 gives a single entry, "Choosed 2".
    EXPECT_EQ(logged(LogLevel::kInfo, "Choosed"), 1) << c.choice;
    EXPECT_EQ(logged(LogLevel::kInfo, c.line), 1) << c.choice;
    // Only the panel goes; the listener object stands outside it and stays in the scene. The count
    // of one in the next round therefore also shows that an earlier listener keeps quiet.
    engine.destroy(&talk.game_object());
    frames(1);
  }
}

}  // namespace
}  // namespace gallows::testing
