#pragma once

#include "gameplay/session/end_game_type.h"

// What a game is started with: built by the session flow for the first game of the scene and by the
// end screen for replays and next levels.
struct GameParameters {
    int levelIndex = 0;  // 0-based row of the levels table
    bool restarted = false;
    RestartType restartType = RestartType::None;
};
