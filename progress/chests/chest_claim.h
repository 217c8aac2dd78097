#pragma once

#include "progress/chests/chest_reward.h"

// The grant of one opened chest's reward into the live profile, at most once however often the
// claim control is pressed. Coins are one save, each booster line one more, so a stop between two
// saves never leaves a line half granted.
class ChestClaim {
public:
    explicit ChestClaim(ChestReward chestReward) : reward(std::move(chestReward)) {}

    // Grants the reward; false (and nothing granted) when it was claimed before.
    bool Claim();
    bool Claimed() const { return claimed; }
    const ChestReward& Reward() const { return reward; }

private:
    ChestReward reward;
    bool claimed = false;
};
