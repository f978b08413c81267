// The app's two scenes: the loading scene, which reads the string tables, and the game.
#pragma once

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGameScene = "Game";

void RegisterLoadingScene();
void RegisterGameScene();
