#pragma once

#include <algorithm>

#include "gameplay/session/end_game_type.h"

// The next race as one value: which level and how it is played. Built once (the first race of the
// game scene from the profile, later races by the end screen) and handed unchanged through booster
// selection and the matchmaking screen to the level manager, which plays it.
struct LevelRequest {
    // 1-based, as the levels table's Id and the profile's level.
    int levelNumber = 1;
    // None: a fresh game; Win or Lose: a replay of a level the player had just won or lost.
    RestartType restartType = RestartType::None;

    static LevelRequest Fresh(int levelNumber) { return {std::max(levelNumber, 1), RestartType::None}; }
    static LevelRequest Replay(int levelNumber, RestartType how) { return {std::max(levelNumber, 1), how}; }

    bool Restarted() const { return restartType != RestartType::None; }
    // The row of the levels table.
    int LevelIndex() const { return levelNumber - 1; }
    // Streak, stars, coins and levels come from a fresh game or a replay of a lost one.
    bool EarnsProgress() const { return ::EarnsProgress(Restarted(), restartType); }

    bool operator==(const LevelRequest&) const = default;
};
