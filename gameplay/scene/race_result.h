#pragma once

#include <string>

#include "gameplay/session/game_stats.h"

// One finished race as the app reports it.
struct RaceResult {
    int level = 0;
    EndGameType end = EndGameType::PlayerWins;
    int score = 0;
    int stars = 0;
    int botScore = 0;
    double seconds = 0.0;  // race time on the clock, from the start signal to the end
};

// "PlayerWins", "BotWins" or "TimeIsUp".
const char* EndName(EndGameType end);

// The one-line JSON record of a race (no newline):
// {"level":N,"end":"...","score":S,"stars":T,"botScore":B,"seconds":X}
std::string RaceResultLine(const RaceResult& result);
