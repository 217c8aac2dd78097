#pragma once

#include "gameplay/session/game_parameters.h"
#include "gameplay/session/game_stats.h"

// What the end screen decides from how the game ended. `level` is the profile's level, already
// advanced after a counted win.
struct EndGameRules {
    struct Badges {
        int player = 0;
        int bot = 0;
    };
    struct Buttons {
        bool home = true;
        bool replay = false;
        bool next = false;
    };

    // The winner's badge is one level above the loser's, the loser's at the level just played; a
    // time-out shows both at it. Read from the played level rather than the profile's, so a replay of
    // an earlier level shows that level.
    static Badges BadgeLevels(EndGameType endGameType, int playedLevel);
    // After a win: home, replay and next. Otherwise home and replay, plus next when this game replayed a win.
    static Buttons RevealedButtons(EndGameType endGameType, bool restarted, RestartType restartType);
    // Replaying the level just played: a win replays level L - 1 (index L - 2), a loss index L - 1.
    // A lost replay of a won level (`playedAs` Win) is replayed as a won level again, index L - 2.
    static GameParameters ReplayParameters(EndGameType endGameType, int level,
                                           RestartType playedAs = RestartType::None);
    // The next fresh game: index L - 1.
    static GameParameters NextLevelParameters(int level);
};
