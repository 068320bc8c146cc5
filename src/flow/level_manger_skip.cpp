#include "ads/ads_manager.h"
#include "flow/level_manger.h"
#include "flow/level_puzzle_tables.h"
#include "flow/rewarded_video.h"
#include "platform/core/log.h"

// Skipping a puzzle: a rewarded video completes it; without a video, a panel says so and
// holds the puzzle's countdown until the player has read it.

void Level_Manger::skipBtnClikced() {
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->videoState = kSkipVideoState;
    if (game::flow::rewarded_video_ready(*ads)) {
      ads->ShowRewardedVideoAd(
          RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial);
      return;
    }
  }

  const gallows::GameObject* open_root = nullptr;
  int open_index = -1;
  const auto& roots = transform().children();
  for (int i = 0; i < static_cast<int>(roots.size()); ++i) {
    if (!roots[i]->game_object().active_self()) continue;
    open_root = &roots[i]->game_object();
    open_index = i;
  }
  if (!open_root) return;

  game::level::PuzzleTables& tables = game::level::puzzle_tables();
  for (const auto& row : tables.no_video) {
    if (row.root_tag != open_root->tag()) continue;
    if (row.child_index && *row.child_index != open_index) continue;
    game::level::set_puzzle_flag(tables.*row.pause, true);
    (this->*row.panel)->set_active(true);
    return;
  }
}

void Level_Manger::OnSkipAfterRewardVideo() {
  activeIndex = 0;
  bool puzzle_open = false;
  for (int i = 0; i < Puzzle.size(); ++i) {
    const gallows::GameObject* root = Puzzle[i].get();
    if (!root || !root->active_self()) continue;
    activeIndex = i;
    puzzle_open = true;
  }
  // The ad manager hands one video over twice, directly and through `rewardComplete`; by
  // the second time the puzzle has been closed, and a reward must not complete another.
  if (!puzzle_open) {
    gallows::log::info("Level_Manger: no puzzle is open, so the rewarded video completes none");
    return;
  }

  const auto& completions = game::level::puzzle_tables().reward_completion;
  if (activeIndex >= static_cast<int>(completions.size()) || !completions[activeIndex]) return;
  game::level::complete_puzzle(*Puzzle[activeIndex], *completions[activeIndex]);
}

void Level_Manger::PuzzlePanelOkay() {
  game::level::set_puzzle_flag(game::level::puzzle_tables().ring_pause, false);
}

void Level_Manger::StringCountOkay() {
  game::level::set_puzzle_flag(game::level::puzzle_tables().string_count_pause, false);
}

void Level_Manger::LevelCheckOkay() {
  game::level::set_puzzle_flag(game::level::puzzle_tables().level_check_pause, false);
}

void Level_Manger::ClockPuzzleCheckOkay() {
  game::level::set_puzzle_flag(game::level::puzzle_tables().clock_pause, false);
}
