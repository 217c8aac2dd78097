#pragma once

#include "gameplay/race/level_request.h"
#include "gameplay/session/end_game_type.h"

// What the end screen decides from how the game ended and which race it was.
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
    static Buttons RevealedButtons(EndGameType endGameType, const LevelRequest& played);
    // Replaying the level just played, as a won level after a win or after losing a replay of a win,
    // else as a lost one.
    static LevelRequest ReplayParameters(EndGameType endGameType, const LevelRequest& played);
    // The next fresh game: the profile's level, already advanced by a counted win.
    static LevelRequest NextLevelParameters(int profileLevel);
};
