#pragma once

// How a race ended.
enum class EndGameType { PlayerWins = 0, BotWins = 1, TimeIsUp = 2 };

// How the level being replayed had ended; None for a fresh game.
enum class RestartType { None = 0, Win = 1, Lose = 2 };

// The three scenes of the app.
enum class Scenes { Start = 0, Menu = 5, Game = 10 };

// The profile earns streak, stars, coins and levels from a fresh game or a replay of a lost one; a
// replay of a won level earns only score.
inline bool EarnsProgress(bool restarted, RestartType restartType) {
    return !restarted || restartType == RestartType::Lose;
}
