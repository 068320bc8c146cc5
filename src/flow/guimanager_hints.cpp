#include <algorithm>
#include <utility>

#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "progress/coin_ledger.h"

// What the HUD tells the player: the objective, notes that slow the game down, major
// hints, the conversation panel and the paged hint panel that costs coins.

namespace {

constexpr int kHudPanel = 12;
constexpr int kNotePanel = 16;
// A note slows the game down to a crawl while the player reads it.
constexpr float kReadingTimeScale = 0.01f;
constexpr int kLastHintPage = 2;
constexpr const char* kCoinFeedbackClip = "notenoughcoins";

}  // namespace

void Guimanager::hinttheplayer(std::string hint_text) {
  Hint_Text->text = hint_text;
  Hint_TextObjective->text = std::move(hint_text);
}

void Guimanager::Note(std::string CurrentNoteText) {
  setuipanel(kNotePanel);
  NoteText->text = std::move(CurrentNoteText);
  gallows::engine().set_time_scale(kReadingTimeScale);
}

void Guimanager::Skipnote() {
  gallows::engine().set_time_scale(1);
  setuipanel(kHudPanel);
}

void Guimanager::GiveMajorhints(std::string Major_hint_text) {
  // Off and on again, so the box's appearance replays even for the same text.
  MajorHint->set_active(false);
  MajorHint->set_active(true);
  MajorText->text = std::move(Major_hint_text);
}

void Guimanager::DialogeSystem() {
  Convesation_panel->set_active(true);
}

void Guimanager::Switch_Dialogoff() {
  Convesation_panel->set_active(false);
}

void Guimanager::HintPanelTextFnc(std::string Hint1, std::string Hint2, std::string Hint3) {
  HintPanelText[0]->text = std::move(Hint1);
  HintPanelText[1]->text = std::move(Hint2);
  HintPanelText[2]->text = std::move(Hint3);
}

void Guimanager::HintSelect(int HintIndex) {
  HintPanelText[currentHIntINdex]->game_object().set_active(false);
  currentHIntINdex = std::clamp(currentHIntINdex + HintIndex, 0, kLastHintPage);
  HintPanelText[currentHIntINdex]->game_object().set_active(true);
}

void Guimanager::HintPanelActiveTrue() {
  if (game::coins::balance() > game::coins::kHintCost) {
    // The panel first: a scene without one takes no coins.
    HintCanvasPanel->set_active(true);
    game::coins::spend_if_above(game::coins::kHintCost);
    return;
  }
  Hintreward->set_active(true);
  // From its start, even when the last refusal is still on screen.
  if (NotEnoughCoins->IsPlaying(kCoinFeedbackClip)) NotEnoughCoins->Stop(kCoinFeedbackClip);
  NotEnoughCoins->Play(kCoinFeedbackClip);
}

void Guimanager::HintPanelActiveFalse() {
  HintCanvasPanel->set_active(false);
  CoinsSubtracted->Play(kCoinFeedbackClip);
}

void Guimanager::GiveCash() {
  game::coins::add(game::coins::kHintReward);
  Hintreward->set_active(false);
}
