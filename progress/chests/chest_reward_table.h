#pragma once

#include "engine/core/random.h"
#include "progress/catalogue/db.h"
#include "progress/chests/chest_reward.h"
#include "progress/chests/chest_type.h"

// The reward table of the chests, rolled when a chest opens.
class ChestRewardTable {
public:
    struct Row {
        int minCoins;          // inclusive
        int maxCoins;          // inclusive
        int boosterBelowRoll;  // a booster when the roll (0..100 inclusive) is below this
    };
    // The roll's outcomes, 0..kRollMax inclusive (101 of them).
    static constexpr int kRollMax = 100;

    static Row RowOf(ChestType type);

    // Draws, in this order, the roll, the coins and (when the roll gives one) the item of a single
    // booster token, uniformly from the catalogue. An empty catalogue gives coins only.
    static ChestReward Roll(ChestType type, const DB& db, Engine::Random& random);
};
