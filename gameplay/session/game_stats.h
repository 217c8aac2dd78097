#pragma once

#include "gameplay/race/level_request.h"
#include "gameplay/session/end_game_type.h"

// What the end screen shows about the game that just ended.
struct GameStats {
    EndGameType endGameType = EndGameType::PlayerWins;
    float remainingTime = 0.0f;  // seconds left on the clock at its last stop
    int star = 0;                // stars granted to the profile by this game
    int score = 0;               // the player's race score
    int coins = 0;               // coins granted to the profile by this game
    // the race that ended: its level and how it was played (the end screen's replay starts from it)
    LevelRequest played;
};
