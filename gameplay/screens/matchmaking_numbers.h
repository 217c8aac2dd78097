#pragma once

#include <functional>
#include <string>

#include "gameplay/data/random_range.h"

struct GameSettings;

// The numbers the matchmaking screen shows about both sides. The bot's are made up for the show and
// never kept.
struct MatchmakingNumbers {
    // A float in [min, max] (the seeded source by default).
    using RandomFloat = std::function<float(float min, float max)>;
    static RandomFloat DefaultRandomFloat();

    // The bot's streak next to a player streak S: w from S up to S + S/2 (exclusive), then the bot's
    // from 1 up to min(w, 11) (exclusive); empty ranges give their lower end.
    static int BotStreak(int playerStreak, const RandomRange& random);
    // u × botStreak + playerScore + o, with u in [20, 30] and o in [-score/2, score/2), rounded to
    // the nearest integer with halves to even.
    static int BotScore(int botStreak, int playerScore, const RandomRange& random,
                        const RandomFloat& randomFloat);
    // The player's streak line: "NewPlayer" for 0 or less, else "Win0Streak" with the count.
    static std::string PlayerStreakCountText(int streak);
    // The bot's streak line: "Win0Streak" above 1, else "NewPlayer".
    static std::string BotStreakCountText(int streak);
    // The localised title whose range holds the streak; empty when none does.
    static std::string StreakTitleText(const GameSettings& settings, int streak);
};
