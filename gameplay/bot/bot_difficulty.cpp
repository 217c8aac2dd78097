#include "gameplay/bot/bot_difficulty.h"

namespace {

bool InBand(int level, int from, int to) {
    return level >= from && level <= to;
}

// 0..100 inclusive, as the tables' rolls are.
int Roll(const RandomRange& random) {
    return random(0, 101);
}

}  // namespace

std::string_view BotDifficultyName(BotDifficulty difficulty) {
    switch (difficulty) {
        case BotDifficulty::Tutorial:
            return "Tutorial";
        case BotDifficulty::Easy:
            return "Easy";
        case BotDifficulty::Medium:
            return "Medium";
        case BotDifficulty::Hard:
            return "Hard";
        case BotDifficulty::Veteran:
            return "Veteran";
    }
    return "Unknown";
}

BotDifficulty DifficultyForLevel(int level, const RandomRange& random) {
    BotDifficulty base = BotDifficulty::Hard;
    if (level <= 1) {
        base = BotDifficulty::Tutorial;
    } else if (level <= 30) {
        base = BotDifficulty::Easy;
    } else if (level <= 100) {
        base = Roll(random) <= 49 ? BotDifficulty::Easy : BotDifficulty::Medium;
    } else if (level <= 128) {
        base = Roll(random) <= 49 ? BotDifficulty::Medium : BotDifficulty::Hard;
    }
    // Bands of harder races break up the steady climb.
    if (InBand(level, 10, 15) || InBand(level, 19, 25) || InBand(level, 30, 45) || InBand(level, 50, 70) ||
        InBand(level, 75, 155)) {
        return BotDifficulty::Veteran;
    }
    if (InBand(level, 156, 200)) {
        return BotDifficulty::Hard;
    }
    return base;
}
