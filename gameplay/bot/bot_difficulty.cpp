#include "gameplay/bot/bot_difficulty.h"

#include "gameplay/level/race_balance.h"
#include "gameplay/level/race_tables.h"

BotDifficulty DifficultyForLevel(int level, const RandomRange& random) {
    // 0..100 inclusive, as the tables' rolls are.
    return RaceTables::Balance().DifficultyFor(level, [&] { return random(0, 101); });
}
