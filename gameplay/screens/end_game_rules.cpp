#include "gameplay/screens/end_game_rules.h"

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

EndGameRules::Buttons EndGameRules::RevealedButtons(EndGameType endGameType, const LevelRequest& played) {
    if (endGameType == EndGameType::PlayerWins) {
        // A won level can be played again for a better score (it grants no stars the second time);
        // the end screen shows its replay button from the start, so the reveal keeps it.
        return {true, true, true};
    }
    return {true, true, played.restartType == RestartType::Win};
}

LevelRequest EndGameRules::ReplayParameters(EndGameType endGameType, const LevelRequest& played) {
    // A replay of a won level never moves the profile's level, so losing it leaves the level won
    // still: it is replayed as a won one again.
    const bool won = endGameType == EndGameType::PlayerWins || played.restartType == RestartType::Win;
    return LevelRequest::Replay(played.levelNumber, won ? RestartType::Win : RestartType::Lose);
}

LevelRequest EndGameRules::NextLevelParameters(int profileLevel) {
    return LevelRequest::Fresh(profileLevel);
}
