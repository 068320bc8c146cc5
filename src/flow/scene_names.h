#pragma once

// The game's scenes as the build list holds them.
namespace game::scenes {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGamePlay = "GamePlay1";
inline constexpr const char* kTutorial = "Tutorial";

inline constexpr int kMainMenuIndex = 0;
inline constexpr int kGamePlayIndex = 1;
inline constexpr int kTutorialIndex = 2;

}  // namespace game::scenes
