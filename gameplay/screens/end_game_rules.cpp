#include "gameplay/screens/end_game_rules.h"

#include <algorithm>

EndGameRules::Badges EndGameRules::BadgeLevels(EndGameType endGameType, int playedLevel) {
    switch (endGameType) {
        case EndGameType::PlayerWins:
            return {playedLevel + 1, playedLevel};
        case EndGameType::BotWins:
            return {playedLevel, playedLevel + 1};
        case EndGameType::TimeIsUp:
        default:
            return {playedLevel, playedLevel};
    }
}

EndGameRules::Buttons EndGameRules::RevealedButtons(EndGameType endGameType, bool restarted,
                                                    RestartType restartType) {
    if (endGameType == EndGameType::PlayerWins) {
        // A won level can be played again for a better score (it grants no stars the second time);
        // the end screen shows its replay button from the start, so the reveal keeps it.
        return {true, true, true};
    }
    return {true, true, restarted && restartType == RestartType::Win};
}

GameParameters EndGameRules::ReplayParameters(EndGameType endGameType, int level, RestartType playedAs) {
    GameParameters parameters;
    parameters.restarted = true;
    // A replay of a won level never moves the profile's level, so losing it leaves L one above the
    // level just played, as after the win itself: replay that level again, still as a won one.
    if (endGameType == EndGameType::PlayerWins || playedAs == RestartType::Win) {
        parameters.restartType = RestartType::Win;
        parameters.levelIndex = level - 2;
    } else {
        parameters.restartType = RestartType::Lose;
        parameters.levelIndex = level - 1;
    }
    // A replay of a won first level (only possible with a hand-edited profile) still names a row.
    parameters.levelIndex = std::max(parameters.levelIndex, 0);
    return parameters;
}

GameParameters EndGameRules::NextLevelParameters(int level) {
    GameParameters parameters;
    parameters.levelIndex = std::max(level - 1, 0);
    return parameters;
}
