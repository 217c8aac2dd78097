#pragma once

#include "framework/core/singleton.h"

// The player's side of one race: score, stars and letters placed. Boosters read and pause through it.
class PlayerManager : public Utilities::Singleton<PlayerManager> {
public:
    // Clears the race tallies; called when a level loads and when it ends.
    void ResetPlayer();

    int gameScore = 0;
    int gameStar = 0;
    int usedLetterCount = 0;
    // The clue is showing the word: the bonus window waits for it to close.
    bool usingHint = false;
};
